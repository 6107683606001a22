#pragma once

#include <storage/Export.h>

class ToStructureDa;

namespace lyt
{

/// Gives an empty structure the entities of a browse configuration. 0, or the data cache's error code.
[[nodiscard]] STORAGE_API int CreateConfiguration(ToStructureDa* structure);

} // namespace lyt
