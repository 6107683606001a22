#pragma once

#include <string>
#include <string_view>

/// `text` with its characters of `set`, which is drawn from < > & ", the carriage return, the line feed and the tab,
/// written as references.
std::wstring EscapeXmlChars(std::wstring_view text, std::wstring_view set);
/// The reverse: each entity of a character of `set` is decoded once; other entities stay.
std::wstring UnescapeXmlChars(std::wstring_view text, std::wstring_view set);

/// Starts an escape of our own for a UTF-16 unit that XML cannot hold even as a character reference: this character,
/// then the unit's four hexadecimal digits. It is itself always written so, and so never stands alone for anything.
inline constexpr wchar_t kUnitEscape = L'\uE000';

/// `text` with each unit escaped that XML cannot hold: the control characters other than tab, line feed and carriage
/// return, U+FFFE, U+FFFF, a surrogate without its partner, and the escape character. A valid pair stays as it is.
std::wstring EscapeUnholdable(std::wstring_view text);
/// The reverse. An escape character that four hexadecimal digits do not follow stays as it is.
std::wstring UnescapeUnholdable(std::wstring_view text);
