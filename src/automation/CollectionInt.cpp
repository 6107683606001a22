#include "automation/CollectionInt.h"

#include "automation/Errors.h"

std::variant<long, String> ConvertIndex(const VARIANT& index)
{
    const bool isName = (Dereference(index).vt & ~VT_BYREF) == VT_BSTR;
    Variant converted;
    if (FAILED(VariantChangeType(converted.put(), const_cast<VARIANT*>(&index), 0, isName ? VT_BSTR : VT_I4)))
        ThrowHResult(DISP_E_TYPEMISMATCH);
    if (isName)
        return BstrToString(converted.bstrVal);
    return ToPosition(converted.lVal);
}

DispatchMember ItemRow(DISPID id, const DispatchTarget& member)
{
    return Method(id, L"Item", member)
        .AsDefault()
        .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_INDEX_TYPE, L"Item")
        .Raises(E_INVALIDARG, IDS_NO_SUCH_ITEM, Argument(0))
        .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY);
}

DispatchMember CountRow(DISPID id, const DispatchTarget& member)
{
    return Getter(id, L"Count", member);
}

DispatchMember NewEnumRow(const DispatchTarget& member)
{
    return Getter(DISPID_NEWENUM, L"_NewEnum", member).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY);
}

DispatchMember ExistsRow(DISPID id, const DispatchTarget& member)
{
    return Method(id, L"Exists", member).AsBoolean();
}

DispatchMember RemoveRow(DISPID id, const DispatchTarget& member, std::optional<HRESULT> failure)
{
    return Method(id, L"Remove", member)
        .ReturnsStatus(failure)
        .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_INDEX_TYPE, L"Remove")
        .Raises(E_INVALIDARG, IDS_NO_SUCH_ITEM, Argument(0))
        .Raises(E_ACCESSDENIED, IDS_READ_ONLY, Argument(0))
        .Raises(E_NOTIMPL, IDS_NOT_LOADED)
        .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY);
}

DispatchMember RemoveAllRow(DISPID id, const DispatchTarget& member)
{
    return Method(id, L"RemoveAll", member)
        .ReturnsStatus(E_UNEXPECTED)
        .Raises(E_NOTIMPL, IDS_NOT_LOADED)
        .Raises(E_ACCESSDENIED, IDS_CHANNELS_IN_USE);
}
