#pragma once

#include "base/datacache/TimeStamp.h"

#include <string_view>

namespace hv::util::conv
{

/// Reads "DD.MM.YYYY hh:mm:ss.fffffffff" or, from a text without a point, "YYYYMMDDhhmmss", up to the first field that
/// is missing or not made of digits. Returns how many components it filled, counted from the year; the others are 0.
int ParseFixedDateTime(std::wstring_view text, TimeStamp::Components& time) noexcept;

} // namespace hv::util::conv
