/*
 * Carries a caption between COM callers and the list object given to the constructor, converting
 * between `BSTR` and `String` on the way and reporting the outcome of each call as an HRESULT.
 */
#include "browser/control/AttributeListIntEx.h"

#include "browser/control/AttributeListTNBInt.h"

HRESULT CAttributeListIntEx::get_Caption(BSTR* caption) noexcept
{
    return ReturnText(caption, [&] { return m_list->GetCaption(); });
}

HRESULT CAttributeListIntEx::put_Caption(BSTR caption) noexcept
{
    return GuardHResult([&] { m_list->SetCaption(BstrToString(caption)); });
}

const DispatchTable& CAttributeListIntEx::GetDispatchTable() const
{
    static const DispatchTable table{
        Getter(1, L"Caption", &ITNBAttributeList::get_Caption),
        Setter(1, L"Caption", &ITNBAttributeList::put_Caption),
    };
    return table;
}
