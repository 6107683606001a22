/*
 * Adapts the view's element lists to COM callers, who count from 1, while the lists behind count
 * from 0.
 */
#include "browser/control/ElementsIntEx.h"

#include "browser/control/ElementIntEx.h"
#include "resources/automation/Ids.h"

HRESULT CElementsIntEx::Item(long index, IORVElement** element) noexcept
{
    return ReturnObject(element, [&] {
        // Index 1 asks for element 0. Anything below 1 is turned away before the subtraction,
        // which also keeps the lowest `long` from overflowing.
        std::optional<CElementTNBInt> found = index >= 1 ? m_elements->Item(index - 1) : std::nullopt;
        if (!found)
            ThrowHResult(E_FAIL);
        return MakeObject<CElementIntEx>(std::move(*found));
    });
}

HRESULT CElementsIntEx::Remove(long index) noexcept
{
    // The inner HRESULT is returned from the lambda, so a refusal by the view is not lost.
    return index >= 1 ? GuardHResult([&] { return m_elements->Remove(index - 1); }) : E_FAIL;
}

HRESULT CElementsIntEx::get_Count(long* count) noexcept
{
    return ReturnValue(count, [&] { return m_elements->Count(); });
}

const DispatchTable& CElementsIntEx::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(2, L"Item", &IORVElements::Item).Raises(E_FAIL, IDS_NO_SUCH_ITEM, Argument(0)),
        Method(3, L"Remove", &IORVElements::Remove).PassesFailures(),
        Getter(4, L"Count", &IORVElements::get_Count),
    };
    return table;
}
