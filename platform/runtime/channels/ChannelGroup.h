/*
 * Presents an instance of the "groups" list as an element whose parent is the root and whose
 * children are channels.
 */
#pragma once

#include "channels/Element.h"

namespace orvcore
{

class ChannelGroup final : public Element<hv::orv::easyImpl::IChannelGroupImpl>
{
public:
    // The relation is the one that leads up to the root, not the one that holds the group's own
    // channels.
    ChannelGroup(Store& store, ToInstDa& instance)
        : Element(store, &instance, hv::orv::easyImpl::kChannelGroupKind, &kGroupRelation)
    {
    }

    HRESULT GetRoot(IRootImpl** root) noexcept override;
    HRESULT GetChannels(hv::orv::easyImpl::IChannelCollectionImpl** channels) noexcept override;

private:
    ElementCollection::Elements ListChildren() override;
    ComPtr<IORVElementImpl> FindParent() override;
};

} // namespace orvcore
