#pragma once

// The text of a filter file; docs/file-formats.md describes it.

#include <datacache/Structure.h>

#include <map>
#include <string>

namespace DataCache
{

/// The filters, each of which fits its entity. Throws `SyntaxError`.
std::map<const ToEntityDa*, ToFilterDa> ReadFilters(std::wstring_view text, const ToStructureDa& structure);
std::wstring WriteFilters(const ToStructureDa& structure);

} // namespace DataCache
