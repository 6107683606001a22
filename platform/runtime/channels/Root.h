/*
 * Declares the element at the top of the channel model, of kind `kRootKind`, through which callers
 * reach the channel groups.
 */
#pragma once

#include "channels/Element.h"

namespace orvcore
{

class Root final : public Element<IRootImpl>
{
public:
    Root(Store& store, ToInstDa* instance) : Element(store, instance, hv::orv::easyImpl::kRootKind, nullptr) {}

    HRESULT GetChannelGroups(hv::orv::easyImpl::IChannelGroupCollectionImpl** groups) noexcept override;

private:
    ElementCollection::Elements ListChildren() override;
};

} // namespace orvcore
