#include "browser/control/TreeNodeBrowserPropPage.h"

#include "resources/browsercontrol/Ids.h"

#include <porvctl.h>

const ComClass CTreeNodeBrowserPropPage::kClass{__uuidof(ORVTreeNodeBrowserPropPage), L"PORV.TreeNodeBrowserPropPage.1",
                                                IDS_TNB_GENERAL_PAGE, &CreateInstance<CTreeNodeBrowserPropPage>};

CTreeNodeBrowserPropPage::CTreeNodeBrowserPropPage()
    : COlePropertyPage(IDD_TNB_GENERAL_PAGE, IDS_TNB_GENERAL_PAGE_CAPTION)
{
}

void CTreeNodeBrowserPropPage::DoDataExchange(CDataExchange& exchange)
{
    ExchangeCheck(exchange, IDC_TNB_SHOW_ATTRIBUTE_LIST, m_showAttributeList, L"ShowAttributeList");
    ExchangeCheck(exchange, IDC_TNB_SHOW_SEARCH_LIST, m_showSearchList, L"ShowSearchList");
    ExchangeCheck(exchange, IDC_TNB_SHOW_PROPERTY_LIST, m_showPropertyList, L"ShowPropertyList");
    ExchangeCheck(exchange, IDC_TNB_CONTEXT_MENU, m_enableContextMenu, L"EnableContextMenu");
    ExchangeCheck(exchange, IDC_TNB_DRAG_DROP, m_enableDragDrop, L"EnableDragDrop");
    ExchangeCheck(exchange, IDC_TNB_MULTIPLE_SELECTION, m_enableMultipleSelection, L"EnableMultipleSelection");
}
