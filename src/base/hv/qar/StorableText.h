#pragma once

// Which UTF-16 texts a UTF-8 file and an XML document can hold as they are.

#include <cstddef>
#include <string_view>

/// How many units of `text` the character at its start takes, 1 or 2; 0 when UTF-8 or XML cannot hold it: a control
/// character other than tab, line feed and carriage return, U+FFFE, U+FFFF, or half of a surrogate pair.
std::size_t StorableLength(std::wstring_view text) noexcept;

bool IsStorableText(std::wstring_view text) noexcept;
