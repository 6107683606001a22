/*
 * Defines the class entry of an empty property page and gives it its dialog and caption; the
 * control names this page in its traits.
 */
#include "proplist/PropertyListPropPage.h"

#include "resources/proplist/Ids.h"

#include <porvctl.h>

const ComClass CPropertyListPropPage::kClass{__uuidof(ORVPropertyListPropPage), L"PORV.PropertyListPropPage.1",
                                             IDS_PROPLIST_PAGE, &CreateInstance<CPropertyListPropPage>};

CPropertyListPropPage::CPropertyListPropPage() : COlePropertyPage(IDD_PROPLIST_PAGE, IDS_PROPLIST_PAGE_CAPTION) {}
