#pragma once

#include "automation/model/ChannelModelInt.h"

/// The top of a store's channel model.
class CRootInt final : public tChannelModelInt<IRoot, IRootImpl>
{
public:
    using tChannelModelInt::tChannelModelInt;

    HRESULT STDMETHODCALLTYPE get_ChannelGroups(IChannelGroups** groups) noexcept override;

    const DispatchTable& GetDispatchTable() const override;
};
