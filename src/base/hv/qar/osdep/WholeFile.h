#pragma once

// Files that are read and written in one piece. Failures throw `WinError`.

#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <vector>

namespace hv::qar::osdep
{

std::vector<std::uint8_t> ReadWholeFile(const String& path);

/// Creates or replaces the file. Whatever fails, and whoever reads meanwhile, the file holds either all of its old
/// bytes or all of the new ones: they are written beside it, flushed, and then given its name.
void ReplaceFileContents(const String& path, const void* data, std::size_t size);

} // namespace hv::qar::osdep
