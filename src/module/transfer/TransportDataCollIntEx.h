#pragma once

// The automation objects through which hosts see a transport collection.

#include "automation/CollectionInt.h"
#include "module/transfer/TransportData.h"

namespace hv::transportData
{

/// Hands out only text items; file and query-conditions items are for the module's own code.
class CTransportDataCollIntEx
    : public tNamedCollectionInt<ITransportDataCollection, ITransportDataCollImpl, ITransportData>
{
public:
    using tNamedCollectionInt::tNamedCollectionInt;

    HRESULT STDMETHODCALLTYPE Add(long type, BSTR name, ITransportData** item) noexcept override;
    HRESULT STDMETHODCALLTYPE get_DataObject(IUnknown** dataObject) noexcept override;

    ComPtr<ITransportData> WrapItem(ITransportDataImpl* item) override;
    const DispatchTable& GetDispatchTable() const override;

private:
    ComPtr<ITransportDataImpl> AddItem(long type, const String& name);
};

} // namespace hv::transportData

/// The collection of the controls and elements, which also hands out the default item.
class CTransportDataCollIntExOrv final : public hv::transportData::CTransportDataCollIntEx
{
public:
    using CTransportDataCollIntEx::CTransportDataCollIntEx;

    ComPtr<ITransportData> WrapItem(hv::transportData::ITransportDataImpl* item) override;
};
