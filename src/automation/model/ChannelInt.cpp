/*
 * Reads and writes a channel's stored values and its reserved size by passing each call on to the
 * implementation object. Callers of the dual interface reach `get_Values` and `put_Values`
 * directly, while `IDispatch` callers are led by the table to the `ByNumber` pair, which converts
 * the number and then calls the same two methods. The table also ties error codes to the messages
 * for them.
 */
#include "automation/model/ChannelInt.h"

#include "automation/CollectionInt.h"
#include "automation/Errors.h"

HRESULT CChannelInt::get_Values(long index, VARIANT* value) noexcept
{
    if (!value)
        return E_POINTER;
    // Comes before the call so that a failing `GetValue` does not leave the caller with an
    // uninitialised VARIANT.
    VariantInit(value);
    return GetModelImpl().GetValue(index, value);
}

HRESULT CChannelInt::put_Values(long index, VARIANT value) noexcept
{
    return GetModelImpl().SetValue(index, value);
}

HRESULT CChannelInt::get_ReservedSize(long* size) noexcept
{
    return size ? GetModelImpl().GetReservedSize(size) : E_POINTER;
}

HRESULT CChannelInt::put_ReservedSize(long size) noexcept
{
    return GetModelImpl().SetReservedSize(size);
}

HRESULT CChannelInt::GetValueByNumber(long number, VARIANT* value)
{
    // Number 1 of a script becomes index 0 here.
    return get_Values(ToPosition(number), value);
}

HRESULT CChannelInt::SetValueByNumber(long number, VARIANT value)
{
    return put_Values(ToPosition(number), value);
}

const DispatchTable& CChannelInt::GetDispatchTable() const
{
    // Built on the first call and shared by all channels. `Argument(0)` in the `Values` rows is
    // the number as the script gave it, because the rows point at the `ByNumber` methods and the
    // conversion happens inside them.
    static const DispatchTable table{
        CAbstractEasyChannelInt::GetDispatchTable(),
        {
            Getter(1, L"Values", &CChannelInt::GetValueByNumber)
                .Raises(E_NOTIMPL, IDS_NOT_LOADED)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
                .Raises(E_INVALIDARG, IDS_INDEX_OUT_OF_RANGE, Argument(0), L"Values"),
            Setter(1, L"Values", &CChannelInt::SetValueByNumber)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
                .Raises(E_NOTIMPL, IDS_NOT_LOADED)
                .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_CHANNEL_VALUE_TYPE, &NameOfDataType, &TypeOfArgument<1>)
                .Raises(E_INVALIDARG, IDS_INDEX_OUT_OF_RANGE, Argument(0), L"Values"),
            Getter(20, L"ReservedSize", &IChannel::get_ReservedSize).Raises(E_NOTIMPL, IDS_NOT_LOADED),
            Setter(20, L"ReservedSize", &IChannel::put_ReservedSize)
                .Raises(E_NOTIMPL, IDS_NOT_LOADED)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
                .Raises(E_INVALIDARG, IDS_VALUE_OUT_OF_RANGE, Argument(0), L"ReservedSize"),
        },
    };
    return table;
}
