#pragma once

#include <string>
#include <string_view>

/// `text` with its characters of `set`, which is drawn from < > & ", written as entities.
std::wstring EscapeXmlChars(std::wstring_view text, std::wstring_view set);
/// The reverse: each entity of a character of `set` is decoded once; other entities stay.
std::wstring UnescapeXmlChars(std::wstring_view text, std::wstring_view set);
