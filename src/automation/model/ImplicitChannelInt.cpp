#include "automation/model/ImplicitChannelInt.h"

#include "automation/Errors.h"

HRESULT CImplicitChannelInt::get_Size(long* size) noexcept
{
    // What `SetSize` writes: an implicit channel stores no values, so its reserved size is its size.
    return size ? GetModelImpl().GetReservedSize(size) : E_POINTER;
}

HRESULT CImplicitChannelInt::put_Size(long size) noexcept
{
    return GetModelImpl().SetSize(size);
}

HRESULT CImplicitChannelInt::get_StartValue(VARIANT* value) noexcept
{
    if (!value)
        return E_POINTER;
    VariantInit(value);
    return GetModelImpl().GetStartValue(value);
}

HRESULT CImplicitChannelInt::put_StartValue(VARIANT value) noexcept
{
    // Only an exception of the implementation counts as a failure, and only two are expected of it.
    const HRESULT result = GuardHResult([&] { GetModelImpl().SetStartValue(value); });
    const bool isExpected = result == S_OK || result == E_OUTOFMEMORY || result == DISP_E_TYPEMISMATCH;
    return isExpected ? result : E_UNEXPECTED;
}

HRESULT CImplicitChannelInt::get_Increment(VARIANT* value) noexcept
{
    if (!value)
        return E_POINTER;
    VariantInit(value);
    return GetModelImpl().GetIncrement(value);
}

HRESULT CImplicitChannelInt::put_Increment(VARIANT value) noexcept
{
    return GetModelImpl().SetIncrement(value);
}

const DispatchTable& CImplicitChannelInt::GetDispatchTable() const
{
    static const DispatchTable table{
        CAbstractEasyChannelInt::GetDispatchTable(),
        {
            // Hides the plain channel's row, whose message about data that is not loaded does not apply here.
            Getter(2, L"Size", &IImplicitChannel::get_Size),
            Setter(2, L"Size", &IImplicitChannel::put_Size)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
                .Raises(E_INVALIDARG, IDS_VALUE_OUT_OF_RANGE, Argument(0), L"Size"),
            Getter(20, L"StartValue", &IImplicitChannel::get_StartValue),
            Setter(20, L"StartValue", &IImplicitChannel::put_StartValue)
                .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_CHANNEL_VALUE_TYPE, &NameOfDataType, &TypeOfArgument<0>),
            Getter(21, L"Increment", &IImplicitChannel::get_Increment),
            Setter(21, L"Increment", &IImplicitChannel::put_Increment)
                .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
                .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_CHANNEL_VALUE_TYPE, &NameOfDataType, &TypeOfArgument<0>),
        },
    };
    return table;
}
