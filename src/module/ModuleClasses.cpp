#include "module/ModuleClasses.h"

#include "automation/model/DataModelInt.h"

std::vector<const ComClass*> GetModuleClasses()
{
    // Each control, followed by its property pages.
    return {
        &CDataModelInt::kClass,
    };
}

void InitControlModules()
{
    // In this order: tree node browser, property list, data-store browser, Importlet manager.
}
