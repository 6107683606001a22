/*
 * Writes operands as one text and reads them back, with `ReadsAsList` as the shared test that
 * tells a list from a lone value. `JoinOperands` quotes what that test or the trimming of blanks
 * would alter, and `SplitOperands` walks the text with a position that the reading helpers move
 * forward. The two directions must change together, or written texts no longer read back.
 */
#include "browser/query/OperandList.h"

#include <string_view>

namespace
{

constexpr wchar_t kQuote = L'"';
constexpr wchar_t kComma = L',';
constexpr std::wstring_view kSeparator = L", ";

bool IsBlank(wchar_t character) noexcept
{
    return character == L' ' || character == L'\t';
}

/// The comma of the first separator from `start` on.
std::size_t FindSeparator(std::wstring_view text, std::size_t start) noexcept
{
    // In "1,5, 2" the comma at 1 is passed over and the one at 3 is returned. A comma at the very
    // end separates nothing.
    for (std::size_t at = text.find(kComma, start); at != std::wstring_view::npos; at = text.find(kComma, at + 1))
    {
        if (at + 1 < text.size() && IsBlank(text[at + 1]))
            return at;
    }
    return std::wstring_view::npos;
}

bool ReadsAsList(std::wstring_view text) noexcept
{
    return text.starts_with(kQuote) || FindSeparator(text, 0) != std::wstring_view::npos;
}

/// Stands in a list as it is.
bool IsBare(std::wstring_view value) noexcept
{
    // Within a list, blanks at the ends would be trimmed and an empty value would read as one left
    // out, so both need quotes.
    return !value.empty() && !IsBlank(value.front()) && !IsBlank(value.back()) && !ReadsAsList(value);
}

String Quoted(std::wstring_view value)
{
    std::wstring text(1, kQuote);
    for (const wchar_t character : value)
    {
        text += character;
        if (character == kQuote)
            text += kQuote;
    }
    text += kQuote;
    return String(text);
}

void SkipBlanks(std::wstring_view text, std::size_t& at) noexcept
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
}

/// From the opening quote at `at` to past the closing one.
std::optional<String> ReadQuoted(std::wstring_view text, std::size_t& at)
{
    std::wstring value;
    for (++at; at < text.size(); ++at)
    {
        // A doubled quote is stored once and skipped as a pair, while a single one ends the value:
        // "a""b" gives a"b.
        if (text[at] != kQuote)
            value += text[at];
        else if (at + 1 < text.size() && text[at + 1] == kQuote)
            value += text[++at];
        else
        {
            ++at;
            return String(value);
        }
    }
    return std::nullopt;
}

/// To the next separator, without the blanks before it. Past the separator's comma, or at the end.
String ReadBare(std::wstring_view text, std::size_t& at)
{
    // Without a separator the search gives npos, which `min` turns into the end of the text. In
    // "1,5 , 2" the separator is at 4, the value is "1,5" without its blank, and `at` becomes 5.
    const std::size_t end = std::min(FindSeparator(text, at), text.size());
    std::size_t last = end;
    while (last > at && IsBlank(text[last - 1]))
        --last;
    const String value(text.substr(at, last - at));
    at = end < text.size() ? end + 1 : end;
    return value;
}

} // namespace

String JoinOperands(std::span<const String> operands)
{
    // A lone value may be empty or have blanks at its ends without quotes, since a text that is no
    // list is returned whole.
    if (operands.size() == 1)
        return ReadsAsList(operands.front().view()) ? Quoted(operands.front().view()) : operands.front();

    std::wstring text;
    for (const String& operand : operands)
    {
        // An empty text marks the first operand, as even an empty operand is written as two
        // quotes.
        if (!text.empty())
            text += kSeparator;
        // The temporary from `Quoted` lives until the append is done, so its view is still valid.
        text += IsBare(operand.view()) ? operand.view() : Quoted(operand.view()).view();
    }
    return String(text);
}

std::optional<std::vector<String>> SplitOperands(const String& text)
{
    const std::wstring_view rest = text.view();
    if (!ReadsAsList(rest))
        return std::vector<String>{text};

    std::vector<String> values;
    std::size_t at = 0;
    while (true)
    {
        SkipBlanks(rest, at);
        if (at < rest.size() && rest[at] == kQuote)
        {
            std::optional<String> value = ReadQuoted(rest, at);
            SkipBlanks(rest, at);
            // After a closing quote a comma is enough, with or without a blank: "a",b gives a and
            // b.
            if (!value || (at < rest.size() && rest[at] != kComma))
                return std::nullopt;
            values.push_back(std::move(*value));
            if (at == rest.size())
                return values;
            ++at;
        }
        else
        {
            // Asked before `ReadBare` moves `at`: in "a, b" a search from 2 would find no
            // separator, and b would be lost.
            const bool last = FindSeparator(rest, at) == std::wstring_view::npos;
            String value = ReadBare(rest, at);
            // Reached by "a, , b", and by a list that ends after a separator.
            if (value.empty())
                return std::nullopt;
            values.push_back(std::move(value));
            if (last)
                return values;
        }
    }
}
