/*
 * Leads from a channel group to its root and its channels, wrapping what the runtime returns.
 */
#include "automation/model/ChannelGroupInt.h"

#include "automation/model/ChannelsInt.h"
#include "automation/model/OptionalRow.h"
#include "automation/model/RootInt.h"

using hv::orv::easyImpl::IChannelGroupImpl;

HRESULT CChannelGroupInt::get_Root(IRoot** root) noexcept
{
    // The class in angle brackets is the wrapper to make; the member pointer says which runtime
    // getter supplies its object.
    return ReturnWrapped<CRootInt>(root, &IChannelGroupImpl::GetRoot);
}

HRESULT CChannelGroupInt::get_Channels(IChannels** channels) noexcept
{
    return ReturnWrapped<CChannelsInt>(channels, &IChannelGroupImpl::GetChannels);
}

const DispatchTable& CChannelGroupInt::GetDispatchTable() const
{
    // Starts from the inherited rows and adds its own, so the ids here must not clash with those
    // of the base.
    static const DispatchTable table{
        tChannelModelInt::GetDispatchTable(),
        {
            OptionalRow(2, L"Root", &IChannelGroup::get_Root),
            OptionalRow(3, L"Channels", &IChannelGroup::get_Channels),
        },
    };
    return table;
}
