#pragma once

// How the files spell a value. Unlike the converter's formats, these forms are fixed and lose nothing.

#include <datacache/Values.h>

#include <optional>
#include <string>

namespace DataCache
{

/// The word for a value type in a file.
std::wstring_view TypeKeyword(cValTypDa type) noexcept;
/// `eNoTypeDa` for any other word.
cValTypDa TypeOfKeyword(std::wstring_view keyword) noexcept;

/// Reads one value, of any type but a reference, into a ready-made element. False unless the whole text is one. A text
/// that stood in quotes is a text even where it reads like the no-value text.
bool ParseValue(std::wstring_view text, cValTypDa type, void* value, bool quoted = false);
/// The text of value number `index`, from 0, without quotes.
std::wstring WriteValue(ValuesDa values, int index = 0);
/// Whether value number `index` is missing, which is written without quotes.
bool IsMissingValue(ValuesDa values, int index);

template <Element T>
std::optional<T> ParseValue(std::wstring_view text)
{
    T value{};
    return ParseValue(text, kValueTypeOf<T>, &value) ? std::optional(value) : std::nullopt;
}

} // namespace DataCache
