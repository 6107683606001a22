#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv::util::conv
{

/// Writes the whole part of a value with a hexadecimal or binary picture. Nothing when `format` is not one, or when 32
/// bits do not hold the value.
std::optional<std::wstring> WriteRadixPicture(double value, std::wstring_view format);

} // namespace hv::util::conv
