#pragma once

#include "store/Instance.h"

namespace orvcore
{

/// An attribute of `instance`, or of an entity when that is null. Null without a definition.
ComPtr<IRuntimeAttribute> CreateAttribute(const DataCache::AttributeDa* definition, Instance* instance);

} // namespace orvcore
