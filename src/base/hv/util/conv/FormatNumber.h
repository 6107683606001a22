#pragma once

#include "base/hv/qar/StringBase.h"

#include <string_view>

namespace hv::util::conv
{

/// Integers in as many digits as they need.
inline constexpr wchar_t kIntegerPicture[] = L"D";
/// Any finite number in ten significant digits: although the picture is strict, its exponent may take a third digit.
inline constexpr wchar_t kScientificPicture[] = L"md.dddddddddesdd";

/// Writes a number with a picture, which is the first of these that it can be read as:
///
/// - A digit picture, such as "SDDD.DD" or "md.dddesdd". "D" is a digit or a blank and "Z" a digit or a zero; in lower
///   case before the point they make the picture strict, which means that it does not widen. "S" always writes the
///   sign, "M" a minus or a blank. A leading "|" drops the fraction's trailing zeros. The point is that of the user's
///   locale.
/// - A time picture, such as "dd.mm.YYYY hh:nn:ss", for seconds since 0000-01-01. "T" and "W" are the German names of
///   month and weekday ("t" and "w": their first letters), "Q" a decimal of the second. A leading "#" forces this kind.
/// - One run of "$" (hexadecimal) or "B" (binary).
///
/// The last two copy text between apostrophes. What cannot be written gives asterisks in the shape of the picture.
String FormatNumber(double value, std::wstring_view format);

} // namespace hv::util::conv
