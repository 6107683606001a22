#pragma once

#include "base/datacache/ValueType.h"

#include <datacache/Export.h>

/// Storage for `count` values that are ready to be assigned: zeros, invalid times, empty strings or null instances.
/// Null for a type without elements, for a count below 1 and when memory runs out.
[[nodiscard]] DATACACHE_API void* DaNew(DataCache::cValTypDa type, int count) noexcept;

/// Destroys the values that `DaNew` made for the same type, and frees their storage. Instances are not released.
DATACACHE_API void DaDelete(DataCache::cValTypDa type, void* data) noexcept;
