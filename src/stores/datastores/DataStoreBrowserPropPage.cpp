/*
 * Describes the control's property page to COM and creates it from its dialog template.
 */
#include "stores/datastores/DataStoreBrowserPropPage.h"

#include "resources/stores/Ids.h"

#include <porvctl.h>

// `CDataStoreBrowserCtrl` lists this class id among its property pages.
const ComClass CDataStoreBrowserPropPage::kClass{__uuidof(ORVDataStoreBrowserPropPage),
                                                 L"PORV.DataStoreBrowserPropPage.1", IDS_DATA_STORES_PAGE,
                                                 &CreateInstance<CDataStoreBrowserPropPage>};

CDataStoreBrowserPropPage::CDataStoreBrowserPropPage()
    : COlePropertyPage(IDD_DATA_STORES_PAGE, IDS_DATA_STORES_PAGE_CAPTION)
{
}
