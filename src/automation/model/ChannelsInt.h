/*
 * Declares the collection through which channels are added in three ways and handed out as one
 * common interface, whichever class stands behind them.
 */
#pragma once

#include "automation/model/ModelCollectionInt.h"

/// The channels of a group.
class CChannelsInt final
    : public tModelCollectionInt<IChannels, hv::orv::easyImpl::IChannelCollectionImpl, IAbstractChannel>
{
public:
    using tModelCollectionInt::tModelCollectionInt;

    // `name` must not be null; E_POINTER is the answer if it is.
    HRESULT STDMETHODCALLTYPE Add(BSTR name, long dataType, IAbstractChannel** channel) noexcept override;
    /// E_NOTIMPL unless the factory knows such channels.
    HRESULT STDMETHODCALLTYPE AddDirectAccessChannel(IDispatch* directAccessChannel,
                                                     IAbstractChannel** channel) noexcept override;
    // `size` comes before `dataType` here, while the implementation takes them the other way
    // round.
    HRESULT STDMETHODCALLTYPE AddImplicitChannel(BSTR name, VARIANT startValue, VARIANT increment, long size,
                                                 long dataType, IAbstractChannel** channel) noexcept override;

    // Throws E_UNEXPECTED for an item of none of the three kinds.
    ComPtr<IAbstractChannel> WrapItem(ItemImpl* item) override;
    const DispatchTable& GetDispatchTable() const override;

private:
    // Shared by adding and wrapping; `impl` may be null when only the wrapper is wanted.
    ComPtr<IAbstractChannel> WrapDirectAccessChannel(IUnknown* object, IUnknown** impl);
};
