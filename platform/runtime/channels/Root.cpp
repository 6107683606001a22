/*
 * Lists the channel groups below the root and lets callers add more, each wrapped as a new
 * `ChannelGroup` over its instance.
 */
#include "channels/Root.h"

#include "channels/ChannelGroup.h"
#include "channels/ChildCollection.h"

using namespace hv::orv::easyImpl;

namespace orvcore
{

namespace
{

class GroupCollection final : public ChildCollection<IChannelGroupCollectionImpl>
{
public:
    using ChildCollection::ChildCollection;

    HRESULT Add(const String& name, IChannelGroupImpl** group) noexcept override
    {
        // No attributes beyond the name are filled in. Without a root instance, `AddChild` throws
        // E_NOTIMPL, which comes back as the result.
        return ReturnObject(group, [&] { return Present(&AddChild(name)); });
    }

private:
    ComPtr<IChannelGroupImpl> Present(ToInstDa* const& group) override
    {
        return MakeObject<ChannelGroup>(Owner(), *group);
    }
};

} // namespace

HRESULT Root::GetChannelGroups(IChannelGroupCollectionImpl** groups) noexcept
{
    // `Source()` may be null, unlike `Data()`, so a store without channel data gives an empty
    // collection instead of an error. `ListChildren` relies on the same.
    return ReturnObject(groups, [&] { return MakeObject<GroupCollection>(Owner(), Source(), kGroupRelation); });
}

ElementCollection::Elements Root::ListChildren()
{
    ElementCollection::Elements groups;
    for (const auto& group : Model().GetChildren(Source(), kGroupRelation))
        groups.push_back(MakeObject<ChannelGroup>(Owner(), *group.value));
    return groups;
}

} // namespace orvcore
