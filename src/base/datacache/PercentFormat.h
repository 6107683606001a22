#pragma once

// The converter's formats that contain a "%". They come from outside, so none is trusted.

#include "base/datacache/TimeStamp.h"
#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <optional>

namespace DataCache
{

/// Prints with a `printf` format; nothing when its conversions do not fit the one value. An integer is narrowed to the
/// short or char that "h" or "hh" names, and otherwise printed at its own width, whatever length the format names.
std::optional<String> PrintNumber(std::int32_t value, const String& format);
std::optional<String> PrintNumber(std::int64_t value, const String& format);
/// Every comma becomes a point.
std::optional<String> PrintNumber(double value, const String& format);

/// Prints with a format in the manner of `strftime`: "%Y" ("%2Y": two digits), "%m", "%d", "%H", "%I", "%p", "%M",
/// "%S", and "%3s" for so many decimals of the second.
String PrintTime(const TimeStamp& time, const String& format);

} // namespace DataCache
