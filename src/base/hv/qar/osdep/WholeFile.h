#pragma once

// Files that are read and written in one piece. Failures throw `WinError`.

#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hv::qar::osdep
{

std::vector<std::uint8_t> ReadWholeFile(const String& path);

/// Creates or replaces the file. Whatever fails, and whoever reads meanwhile, the file holds either all of its old
/// bytes or all of the new ones: they are written beside it, flushed, and then given its name.
void ReplaceFileContents(const String& path, const void* data, std::size_t size);

/// Without a byte-order mark. Bytes that are not UTF-8 throw ERROR_NO_UNICODE_TRANSLATION.
std::wstring ReadUtf8File(const String& path);
void ReplaceUtf8File(const String& path, std::wstring_view text);

} // namespace hv::qar::osdep
