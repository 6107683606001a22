#pragma once

// Conversion between UTF-16 and 8-bit code pages. A code-page name other than the three below throws `InvalidLocale`,
// even for an empty text.

#include "base/hv/qar/StringBase.h"

#include <string>
#include <string_view>

namespace hv::qar::osdep
{

inline constexpr std::string_view kAnsiCodePage = "";
inline constexpr std::string_view kAsciiCodePage = "US-ASCII";
inline constexpr std::string_view kShiftJisCodePage = "cp932";

/// The number that Windows gives the code page.
unsigned _GetCodePageID(std::string_view codePage);

std::wstring AnsiToWide(TextArgument<char> text, std::string_view codePage = kAnsiCodePage);
/// Converts up to the first 0 byte, and at most `maxCount` bytes.
std::wstring AnsiToWide(const char* text, std::size_t maxCount, std::string_view codePage);
/// What the code page lacks becomes its default character.
std::string WideToAnsi(TextArgument<wchar_t> text, std::string_view codePage = kAnsiCodePage);

/// Each byte becomes the unit of the same value. Only for the two single-byte names.
std::wstring AnsiToWideDirect(TextArgument<char> text, std::string_view codePage = kAnsiCodePage);
/// Each unit below 256 becomes the byte of the same value, any other a "?". Only for the two single-byte names.
std::string WideToAnsiDirect(TextArgument<wchar_t> text, std::string_view codePage = kAnsiCodePage);

} // namespace hv::qar::osdep
