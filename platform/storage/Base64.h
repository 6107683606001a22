#pragma once

#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lyt
{

String ToBase64(std::span<const std::uint8_t> bytes);
/// Empty when the text is not Base64.
std::vector<std::uint8_t> FromBase64(const String& text);

} // namespace lyt
