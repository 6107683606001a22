#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv::util::conv
{

/// Whether a format that is not a digit picture is meant as a time picture, be it a valid one or not.
bool IsTimePicture(std::wstring_view format) noexcept;

/// Writes seconds since 0000-01-01 as a date and time. Nothing when the picture is not valid or the value is not a time
/// after that day's start.
std::optional<std::wstring> WriteTimePicture(double seconds, std::wstring_view format);

} // namespace hv::util::conv
