/*
 * Runs the property page for the browse tree's options. `GetSubObject` redirects the page from the
 * control to its `BrowseTree`, and `DoDataExchange` then moves values between the dialog, the
 * members and the properties of that object. The page size and the sorting need a step in between,
 * which `LoadNumbers` and `ApplyNumbers` take in opposite directions.
 */
#include "browser/control/BrowseTreePropPage.h"

#include "resources/browsercontrol/Ids.h"

const ComClass CBrowseTreePropPage::kClass{__uuidof(ORVBrowseTreePropPage), L"TreeNodeBrowser.BrowseTreePropPage.1",
                                           IDS_TNB_TREE_PAGE, &CreateInstance<CBrowseTreePropPage>};

CBrowseTreePropPage::CBrowseTreePropPage() : COMSubObjectPropertyPage(IDD_TNB_TREE_PAGE, IDS_TNB_TREE_PAGE_CAPTION) {}

ComPtr<IDispatch> CBrowseTreePropPage::GetSubObject(IORVTreeNodeBrowser& control)
{
    ComPtr<ITNBBrowseTree> tree;
    return SUCCEEDED(control.get_BrowseTree(tree.put())) ? Query<IDispatch>(tree) : nullptr;
}

bool CBrowseTreePropPage::OnInitDialog()
{
    const bool defaultFocus = COMSubObjectPropertyPage::OnInitDialog();
    // Comes after the base class call because `m_spin` is tied to its window in `DoDataExchange`.
    // The lower end matches the 1 in `ApplyNumbers`.
    m_spin.SetRange(1, INT_MAX);
    return defaultFocus;
}

void CBrowseTreePropPage::DoDataExchange(CDataExchange& exchange)
{
    exchange.Control(IDC_TNB_MAX_DATA_SPIN, m_spin);
    // The field comes first, so that nothing is applied when it is refused.
    if (exchange.IsSaving())
        ApplyNumbers(exchange);
    else
        LoadNumbers(exchange);

    ExchangeCheck(exchange, IDC_TNB_CAN_SPLIT, m_canSplit, L"CanSplit");
    ExchangeCheck(exchange, IDC_TNB_SHOW_TYPE_INFO, m_showTypeInfo, L"ShowTypeInfo");
    ExchangeCheck(exchange, IDC_TNB_SHOW_VALUE_INFO, m_showValueInfo, L"ShowValueInfo");
    ExchangeCheck(exchange, IDC_TNB_SHOW_META_INFO, m_showMetaInfo, L"ShowMetaInfo");
}

void CBrowseTreePropPage::LoadNumbers(const CDataExchange& exchange)
{
    ExchangeProperty(exchange, m_maxData, L"MaxData");
    ExchangeProperty(exchange, m_sortBehavior, L"SortBehavior");

    // The dialog field works on an `int` and the check box on a `bool`, so the `long` members pass
    // through locals. Any behavior but `eNoSort` ticks the box.
    int maxData = m_maxData;
    bool sorted = m_sortBehavior != eNoSort;
    exchange.Integer(IDC_TNB_MAX_DATA, maxData);
    exchange.Check(IDC_TNB_SORT, sorted);
}

void CBrowseTreePropPage::ApplyNumbers(const CDataExchange& exchange)
{
    int maxData = m_maxData;
    bool sorted = false;
    exchange.Integer(IDC_TNB_MAX_DATA, maxData, 1);
    exchange.Check(IDC_TNB_SORT, sorted);

    // The members change only once both controls have been read, and the properties are written
    // from them last.
    m_maxData = maxData;
    m_sortBehavior = sorted ? eSortAlphabetically : eNoSort;
    ExchangeProperty(exchange, m_maxData, L"MaxData");
    ExchangeProperty(exchange, m_sortBehavior, L"SortBehavior");
}
