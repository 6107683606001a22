#pragma once

#include "automation/model/ChannelModelInt.h"

/// What plain and implicit channels have in common.
template <class Dual, class Impl>
class CAbstractEasyChannelInt : public tChannelModelInt<Dual, Impl, IAbstractChannel, IAbstractEasyChannel>
{
public:
    using tChannelModelInt<Dual, Impl, IAbstractChannel, IAbstractEasyChannel>::tChannelModelInt;

    HRESULT STDMETHODCALLTYPE get_Size(long* size) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ChannelGroup(IChannelGroup** group) noexcept override;
    HRESULT STDMETHODCALLTYPE get_DataType(long* type) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

protected:
    /// Fills a placeholder of a message with the data type of the channel that was called.
    static String NameOfDataType(const DispatchCall& call);
};
