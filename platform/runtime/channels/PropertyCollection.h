#pragma once

#include "store/Store.h"

#include <runtime/Properties.h>

namespace orvcore
{

/// The listed attributes of an element's instance; none without an instance. Those of the entity are the default
/// properties, which cannot be removed; "id" and "name" are read-only.
ComPtr<hv::orv::easyImpl::IPropertyCollectionImpl> CreatePropertyCollection(Store& store, ToInstDa* instance);

} // namespace orvcore
