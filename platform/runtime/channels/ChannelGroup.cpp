/*
 * Gives a channel group its way up to the root and down to its channels. Root and channels are
 * built as new views over instances that the store's channel model finds, so nothing is cached
 * here. The channel collection adds through the model first and then wraps the resulting instance
 * with `CreateChannel`, the same call that listing uses.
 */
#include "channels/ChannelGroup.h"

#include "channels/Channel.h"
#include "channels/ChildCollection.h"
#include "channels/Root.h"

using namespace hv::orv::easyImpl;

namespace orvcore
{

namespace
{

class ChannelCollection final : public ChildCollection<IChannelCollectionImpl>
{
public:
    using ChildCollection::ChildCollection;

    HRESULT Add(const String& name, long dataType, IChannelImpl** channel) noexcept override
    {
        return ReturnObject(channel, [&] {
            return Present(&AddChild(name, [&](ToInstDa& added) { MakePlainChannel(added, dataType); }));
        });
    }

    // Refuses whatever it gets: a null pointer yields E_POINTER, anything else
    // DISP_E_TYPEMISMATCH.
    HRESULT AddDirectAccessChannel(IUnknown* channel) noexcept override
    {
        return channel ? DISP_E_TYPEMISMATCH : E_POINTER;
    }

    HRESULT AddImplicitChannel(const String& name, const VARIANT& startValue, const VARIANT& increment, long dataType,
                               long size, IImplicitChannelImpl** channel) noexcept override
    {
        return ReturnObject(channel, [&] {
            const auto fill = [&](ToInstDa& added) {
                MakeImplicitChannel(added, startValue, increment, dataType, size);
            };
            // `fill` has to run before `Present`, because `CreateChannel` picks the kind of
            // channel from what the instance holds.
            return Query<IImplicitChannelImpl>(Present(&AddChild(name, fill)));
        });
    }

private:
    ComPtr<IChannelImpl> Present(ToInstDa* const& channel) override { return CreateChannel(Owner(), *channel); }
};

} // namespace

HRESULT ChannelGroup::GetRoot(IRootImpl** root) noexcept
{
    return ReturnObject(root, [&] {
        // A missing parent goes through `RequireLive` here, whereas `FindParent` below passes the
        // null on, so that a path can start at the group.
        return MakeObject<Root>(Owner(), &RequireLive(ChannelModel::FindParent(Data(), kGroupRelation)));
    });
}

HRESULT ChannelGroup::GetChannels(IChannelCollectionImpl** channels) noexcept
{
    return ReturnObject(channels, [&] { return MakeObject<ChannelCollection>(Owner(), &Data(), kChannelRelation); });
}

ElementCollection::Elements ChannelGroup::ListChildren()
{
    ElementCollection::Elements channels;
    for (const auto& channel : Model().GetChildren(&Data(), kChannelRelation))
        channels.push_back(CreateChannel(Owner(), *channel.value));
    return channels;
}

ComPtr<IORVElementImpl> ChannelGroup::FindParent()
{
    ToInstDa* root = ChannelModel::FindParent(Data(), kGroupRelation);
    return root ? MakeObject<Root>(Owner(), root) : nullptr;
}

} // namespace orvcore
