#include "module/ModuleClasses.h"

#include "automation/model/DataModelInt.h"
#include "proplist/PropertyListCtrl.h"
#include "proplist/PropertyListPropPage.h"

std::vector<const ComClass*> GetModuleClasses()
{
    // Each control, followed by its property pages.
    return {
        &CPropertyListCtrl::kClass,
        &CPropertyListPropPage::kClass,
        &CDataModelInt::kClass,
    };
}

void InitControlModules()
{
    // In this order: tree node browser, property list, data-store browser, Importlet manager.
    InitPropertyListCtrlModule();
}
