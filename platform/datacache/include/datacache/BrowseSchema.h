#pragma once

#include <datacache/Structure.h>

namespace DataCache
{

inline constexpr wchar_t kBrowseSchemaName[] = L"InstanceBrowserConfigurationVer_0_2";

/// Replaces the contents of a structure by the entities of a browse configuration, so that it can load a
/// configuration file, which holds only instances.
[[nodiscard]] DATACACHE_API cErrCodeDa DefineBrowseSchema(ToStructureDa& structure);

} // namespace DataCache
