/*
 * Gathers in one place what the module offers to COM and the start-up hooks of its controls.
 * `CPORVApp` hands the class list to its base when it is constructed and runs the hooks later, in
 * `InitInstance`.
 */
#include "module/ModuleClasses.h"

#include "automation/model/DataModelInt.h"
#include "browser/control/BrowseTreePropPage.h"
#include "browser/control/TreeNodeBrowserCtrl.h"
#include "browser/control/TreeNodeBrowserPropPage.h"
#include "proplist/PropertyListCtrl.h"
#include "proplist/PropertyListPropPage.h"
#include "stores/datastores/DataStoreBrowserCtrl.h"
#include "stores/datastores/DataStoreBrowserPropPage.h"
#include "stores/importlets/ImportletManagerCtrl.h"
#include "stores/importlets/ImportletManagerPropPage.h"

// The pointers refer to static members of the classes, so the caller owns nothing. A class that is
// not listed here does not reach `COleControlModule`.
std::vector<const ComClass*> GetModuleClasses()
{
    // Each control, followed by its property pages.
    return {
        &CTreeNodeBrowserCtrl::kClass,      &CTreeNodeBrowserPropPage::kClass,
        &CBrowseTreePropPage::kClass,       &CPropertyListCtrl::kClass,
        &CPropertyListPropPage::kClass,     &CDataStoreBrowserCtrl::kClass,
        &CDataStoreBrowserPropPage::kClass, &CImportletManagerCtrl::kClass,
        &CImportletManagerPropPage::kClass, &CDataModelInt::kClass,
    };
}

void InitControlModules()
{
    InitTreeNodeBrowserCtrlModule();
    InitPropertyListCtrlModule();
    InitDataStoreBrowserCtrlModule();
    InitImportletManagerCtrlModule();
}
