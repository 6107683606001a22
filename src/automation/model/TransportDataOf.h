#pragma once

// The member "TransportDataCollection", which an element and a collection of elements have alike.

#include "automation/Errors.h"
#include "module/transfer/TransportDataCollIntEx.h"

template <class Impl>
HRESULT ReturnTransportDataOf(Impl& source, ITransportDataCollection** data) noexcept
{
    return ReturnObject(data, [&] {
        ComPtr<hv::transportData::ITransportDataCollImpl> collection;
        ThrowIfFailed(source.GetTransportDataCollection(collection.put()));
        return MakeObject<CTransportDataCollIntExOrv>(collection);
    });
}

inline DispatchMember TransportDataRow(DISPID id, const DispatchTarget& member)
{
    return Getter(id, L"TransportDataCollection", member)
        .Raises(E_NOTIMPL, IDS_NOT_LOADED)
        .Raises(E_ACCESSDENIED, IDS_LOADING_NOT_ALLOWED)
        .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY);
}
