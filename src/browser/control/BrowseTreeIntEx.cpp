/*
 * Maps the automation properties and the stored properties of the browse tree onto the view, which
 * holds the values; this object keeps none of them. The COM methods reach the view through the
 * adapter and run their work inside helpers that produce the HRESULT. `DoPropExchange` saves or
 * loads a subset of the same properties. Two of them take a detour: sorting is a yes or no in the
 * view but an enumeration outside, and changes to the meta information go through the adapter.
 */
#include "browser/control/BrowseTreeIntEx.h"

#include "browser/control/StoredFlag.h"
#include "browser/control/ViewConnectTNBInt.h"

const DispatchTable& CBrowseTreeIntEx::GetDispatchTable() const
{
    // Built once, at the first call, and shared by all objects of the class. A getter and its
    // setter share one number, and late-bound callers may hold on to it, so the numbers must stay
    // as they are, with the gap at 3 and 4.
    static const DispatchTable table{
        Getter(1, L"CanSplit", &ITNBBrowseTree::get_CanSplit),
        Setter(1, L"CanSplit", &ITNBBrowseTree::put_CanSplit),
        Getter(2, L"SplitState", &ITNBBrowseTree::get_SplitState),
        Setter(2, L"SplitState", &ITNBBrowseTree::put_SplitState),
        Getter(5, L"ShowTypeInfo", &ITNBBrowseTree::get_ShowTypeInfo),
        Setter(5, L"ShowTypeInfo", &ITNBBrowseTree::put_ShowTypeInfo),
        Getter(6, L"ShowValueInfo", &ITNBBrowseTree::get_ShowValueInfo),
        Setter(6, L"ShowValueInfo", &ITNBBrowseTree::put_ShowValueInfo),
        Getter(7, L"ShowMetaInfo", &ITNBBrowseTree::get_ShowMetaInfo),
        Setter(7, L"ShowMetaInfo", &ITNBBrowseTree::put_ShowMetaInfo),
        Getter(8, L"RootName", &ITNBBrowseTree::get_RootName),
        Setter(8, L"RootName", &ITNBBrowseTree::put_RootName),
        Getter(9, L"Title", &ITNBBrowseTree::get_Title),
        Setter(9, L"Title", &ITNBBrowseTree::put_Title),
        Getter(10, L"SortBehavior", &ITNBBrowseTree::get_SortBehavior),
        Setter(10, L"SortBehavior", &ITNBBrowseTree::put_SortBehavior),
        Getter(11, L"MaxData", &ITNBBrowseTree::get_MaxData),
        Setter(11, L"MaxData", &ITNBBrowseTree::put_MaxData),
        Getter(12, L"MaxDataActive", &ITNBBrowseTree::get_MaxDataActive),
        Setter(12, L"MaxDataActive", &ITNBBrowseTree::put_MaxDataActive),
    };
    return table;
}

// Serves both directions: the locals start with the view's present values, which saving writes out
// and loading replaces. `RootName`, `Title` and `SplitState` are not exchanged.
void CBrowseTreeIntEx::DoPropExchange(CPropExchange& exchange)
{
    const std::shared_ptr<CViewConnect> view = m_adapter->View();
    // Not declared as the enumeration, so that a load can take in whatever number was stored and
    // leave the judgement to `SetSortBehavior`.
    unsigned long sortBehavior = GetSortBehavior();
    long maxData = view->GetMaxData();

    const bool canSplit = ExchangeFlag(exchange, L"CanSplit", view->GetCanSplit());
    exchange.Exchange(L"SortBehavior", sortBehavior, eSortAlphabetically);
    exchange.Exchange(L"MaxData", maxData, kDefaultMaxData);
    const bool maxDataActive = ExchangeFlag(exchange, L"MaxDataActive", view->GetMaxDataActive());
    const bool showType = ExchangeFlag(exchange, L"ShowTypeInfo", view->GetShowTypeInfo());
    const bool showValue = ExchangeFlag(exchange, L"ShowValueInfo", view->GetShowValueInfo());
    const bool showMeta = ExchangeFlag(exchange, L"ShowMetaInfo", view->GetShowMetaInfo());
    if (!exchange.IsLoading())
        return;

    // Only a load gets here, and only after all values have been read, so an exception from one of
    // the exchanges leaves the view as it was.
    view->SetCanSplit(canSplit);
    SetSortBehavior(sortBehavior);
    view->SetMaxData(maxData);
    view->SetMaxDataActive(maxDataActive);
    view->SetShowTypeInfo(showType);
    view->SetShowValueInfo(showValue);
    // Goes through the adapter, as in `put_ShowMetaInfo`, whereas the other flags go straight to
    // the view.
    m_adapter->SetShowMetaInfo(showMeta);
}

enumSortBehavior CBrowseTreeIntEx::GetSortBehavior() const
{
    return m_adapter->View()->GetSortBehavior() ? eSortAlphabetically : eNoSort;
}

void CBrowseTreeIntEx::SetSortBehavior(unsigned long behavior)
{
    // Without this check, an unknown number such as one from a damaged store would count as no
    // sorting, because it differs from `eSortAlphabetically`. With it, the view keeps the sorting
    // that it had.
    if (behavior == eNoSort || behavior == eSortAlphabetically)
        m_adapter->View()->SetSortBehavior(behavior == eSortAlphabetically);
}

HRESULT CBrowseTreeIntEx::get_CanSplit(long* canSplit) noexcept
{
    return ReturnValue(canSplit, [&] { return m_adapter->View()->GetCanSplit(); });
}

HRESULT CBrowseTreeIntEx::put_CanSplit(long canSplit) noexcept
{
    // Any number but 0 means yes, so 1 and `VARIANT_TRUE`, which is -1, both switch the option on.
    // The setters of the other flags follow the same rule.
    return GuardHResult([&] { m_adapter->View()->SetCanSplit(canSplit != 0); });
}

HRESULT CBrowseTreeIntEx::get_SplitState(long* perMille) noexcept
{
    return ReturnValue(perMille, [&] { return m_adapter->View()->GetSplitState(); });
}

HRESULT CBrowseTreeIntEx::put_SplitState(long perMille) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetSplitState(perMille); });
}

HRESULT CBrowseTreeIntEx::get_ShowTypeInfo(long* show) noexcept
{
    return ReturnValue(show, [&] { return m_adapter->View()->GetShowTypeInfo(); });
}

HRESULT CBrowseTreeIntEx::put_ShowTypeInfo(long show) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetShowTypeInfo(show != 0); });
}

HRESULT CBrowseTreeIntEx::get_ShowValueInfo(long* show) noexcept
{
    return ReturnValue(show, [&] { return m_adapter->View()->GetShowValueInfo(); });
}

HRESULT CBrowseTreeIntEx::put_ShowValueInfo(long show) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetShowValueInfo(show != 0); });
}

HRESULT CBrowseTreeIntEx::get_ShowMetaInfo(long* show) noexcept
{
    return ReturnValue(show, [&] { return m_adapter->View()->GetShowMetaInfo(); });
}

HRESULT CBrowseTreeIntEx::put_ShowMetaInfo(long show) noexcept
{
    return GuardHResult([&] { m_adapter->SetShowMetaInfo(show != 0); });
}

HRESULT CBrowseTreeIntEx::get_RootName(BSTR* name) noexcept
{
    return ReturnText(name, [&] { return m_adapter->View()->GetRootName(); });
}

HRESULT CBrowseTreeIntEx::put_RootName(BSTR name) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetRootName(BstrToString(name)); });
}

HRESULT CBrowseTreeIntEx::get_Title(BSTR* title) noexcept
{
    return ReturnText(title, [&] { return m_adapter->View()->GetTitle(); });
}

HRESULT CBrowseTreeIntEx::put_Title(BSTR title) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetTitle(BstrToString(title)); });
}

HRESULT CBrowseTreeIntEx::get_SortBehavior(enumSortBehavior* behavior) noexcept
{
    return ReturnValue(behavior, [&] { return GetSortBehavior(); });
}

HRESULT CBrowseTreeIntEx::put_SortBehavior(enumSortBehavior behavior) noexcept
{
    // A COM caller can pass any number as the enumeration, so this takes the same checked path as
    // a load. An unknown value is dropped without an exception.
    return GuardHResult([&] { SetSortBehavior(behavior); });
}

HRESULT CBrowseTreeIntEx::get_MaxData(long* pageSize) noexcept
{
    return ReturnValue(pageSize, [&] { return m_adapter->View()->GetMaxData(); });
}

HRESULT CBrowseTreeIntEx::put_MaxData(long pageSize) noexcept
{
    return GuardHResult([&] { m_adapter->View()->SetMaxData(pageSize); });
}

HRESULT CBrowseTreeIntEx::get_MaxDataActive(long* active) noexcept
{
    return ReturnValue(active, [&] { return m_adapter->View()->GetMaxDataActive(); });
}

HRESULT CBrowseTreeIntEx::put_MaxDataActive(long active) noexcept
{
    // Separate from the page size: `put_MaxData` does not touch this switch, and this does not
    // touch the size.
    return GuardHResult([&] { m_adapter->View()->SetMaxDataActive(active != 0); });
}
