/*
 * Joins the shared members of a named collection with the three that depend on the item type:
 * adding by name, wrapping an item and the dispatch table.
 */
#pragma once

#include "automation/model/ModelCollectionInt.h"

/// The channel groups of a root.
class CChannelGroupsInt final
    : public tModelCollectionInt<IChannelGroups, hv::orv::easyImpl::IChannelGroupCollectionImpl, IAbstractChannelGroup>
{
public:
    using tModelCollectionInt::tModelCollectionInt;

    HRESULT STDMETHODCALLTYPE Add(BSTR name, IAbstractChannelGroup** group) noexcept override;

    ComPtr<IAbstractChannelGroup> WrapItem(ItemImpl* item) override;
    const DispatchTable& GetDispatchTable() const override;
};
