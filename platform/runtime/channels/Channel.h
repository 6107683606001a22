#pragma once

#include "store/Store.h"

#include <runtime/Channels.h>

namespace orvcore
{

/// A plain or an implicit channel, whichever the instance is.
ComPtr<hv::orv::easyImpl::IChannelImpl> CreateChannel(Store& store, ToInstDa& instance);

// These give a new instance the attributes that make it a channel; they throw the HRESULTs of the collection's `Add`s.
void MakePlainChannel(ToInstDa& instance, long dataType);
void MakeImplicitChannel(ToInstDa& instance, const VARIANT& startValue, const VARIANT& increment, long dataType,
                         long size);

} // namespace orvcore
