#pragma once

#include "automation/model/ChannelModelInt.h"

/// A group of channels. It is the only kind of `IAbstractChannelGroup` that the module has.
class CChannelGroupInt final
    : public tChannelModelInt<IChannelGroup, hv::orv::easyImpl::IChannelGroupImpl, IAbstractChannelGroup>
{
public:
    using tChannelModelInt::tChannelModelInt;

    HRESULT STDMETHODCALLTYPE get_Root(IRoot** root) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Channels(IChannels** channels) noexcept override;

    const DispatchTable& GetDispatchTable() const override;
};
