/*
 * Declares a channel that gives access to its values one at a time, through two pairs of methods
 * that differ in where counting starts.
 */
#pragma once

#include "automation/model/AbstractEasyChannelInt.h"

/// A channel whose values are stored. The dual interface counts them from 0, `IDispatch` from 1.
class CChannelInt final : public CAbstractEasyChannelInt<IChannel, hv::orv::easyImpl::IChannelImpl>
{
public:
    using CAbstractEasyChannelInt::CAbstractEasyChannelInt;

    HRESULT STDMETHODCALLTYPE get_Values(long index, VARIANT* value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Values(long index, VARIANT value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ReservedSize(long* size) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ReservedSize(long size) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    // Reached through the dispatch table, whose rows hold pointers to this pair; neither method is
    // part of `IChannel`.
    HRESULT GetValueByNumber(long number, VARIANT* value);
    HRESULT SetValueByNumber(long number, VARIANT value);
};
