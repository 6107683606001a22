/*
 * Rewrites text in two independent ways, each with its reverse. Characters with a meaning in XML
 * become references from one table, limited to the set that the caller names. Units that XML
 * cannot hold at all become `kUnitEscape` and four digits. All four functions go through the text
 * once from the front and do not look again at what they have written.
 */
#include "framework/xml/XmlEscape.h"

#include "base/hv/qar/StorableText.h"

#include <algorithm>
#include <optional>

namespace
{

struct Entity
{
    wchar_t character;
    std::wstring_view text;
};

// A carriage return needs its reference: read as it is, it would become a line feed. In an attribute a reader makes
// a blank of a tab or line feed that stands as it is.
constexpr Entity kEntities[] = {{L'<', L"&lt;"},   {L'>', L"&gt;"},   {L'&', L"&amp;"}, {L'"', L"&quot;"},
                                {L'\r', L"&#xD;"}, {L'\n', L"&#xA;"}, {L'\t', L"&#x9;"}};

constexpr std::size_t kEscapeDigits = 4;

int HexValue(wchar_t digit) noexcept
{
    if (digit >= L'0' && digit <= L'9')
        return digit - L'0';
    if (digit >= L'A' && digit <= L'F')
        return digit - L'A' + 10;
    if (digit >= L'a' && digit <= L'f')
        return digit - L'a' + 10;
    return -1;
}

std::wstring EscapeOf(wchar_t unit)
{
    constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring escape(1, kUnitEscape);
    // The highest digit comes first and zeros are kept, since the reverse reads exactly four: 0x1F
    // gives 0, 0, 1, F.
    for (int shift = 12; shift >= 0; shift -= 4)
        escape += kDigits[(unit >> shift) & 0xF];
    return escape;
}

/// The unit that an escape at the start of `text` stands for, if it is one.
std::optional<wchar_t> EscapedUnit(std::wstring_view text) noexcept
{
    // The marker and its digits take five units, so a shorter rest cannot be an escape.
    if (text.size() <= kEscapeDigits || text.front() != kUnitEscape)
        return std::nullopt;
    unsigned unit = 0;
    for (const wchar_t digit : text.substr(1, kEscapeDigits))
    {
        const int value = HexValue(digit);
        if (value < 0)
            return std::nullopt;
        unit = unit * 16 + static_cast<unsigned>(value);
    }
    return static_cast<wchar_t>(unit);
}

// No entity text is the beginning of another, so the first match is the only one. An entity whose
// character is outside `set` counts as not found.
template <class Test>
const Entity* FindEntity(std::wstring_view set, Test matches)
{
    const Entity* entity = std::ranges::find_if(kEntities, matches);
    return entity != std::end(kEntities) && set.find(entity->character) != set.npos ? entity : nullptr;
}

} // namespace

std::wstring EscapeXmlChars(std::wstring_view text, std::wstring_view set)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t character : text)
    {
        if (const Entity* entity = FindEntity(set, [&](const Entity& known) { return known.character == character; }))
            escaped += entity->text;
        else
            escaped += character;
    }
    return escaped;
}

std::wstring UnescapeXmlChars(std::wstring_view text, std::wstring_view set)
{
    std::wstring plain;
    while (!text.empty())
    {
        // Only the table's exact spelling is recognised, so &#13; stays as it is. With the
        // ampersand in `set`, &amp;lt; loses its first five units to one ampersand and ends as
        // &lt;, which is not decoded further.
        const Entity* entity = FindEntity(set, [&](const Entity& known) { return text.starts_with(known.text); });
        plain += entity ? entity->character : text.front();
        text.remove_prefix(entity ? entity->text.size() : 1);
    }
    return plain;
}

std::wstring EscapeUnholdable(std::wstring_view text)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    while (!text.empty())
    {
        const wchar_t unit = text.front();
        const std::size_t holdable = StorableLength(text);
        if (unit != kUnitEscape && holdable > 0)
            escaped += text.substr(0, holdable);
        else
            escaped += EscapeOf(unit);
        // A holdable length of zero still has to use up the one unit that was escaped, or the loop
        // would not end.
        text.remove_prefix(std::max<std::size_t>(holdable, 1));
    }
    return escaped;
}

std::wstring UnescapeUnholdable(std::wstring_view text)
{
    std::wstring plain;
    plain.reserve(text.size());
    while (!text.empty())
    {
        const std::optional<wchar_t> unit = EscapedUnit(text);
        // The decoded unit is not read as a new marker: U+E000 followed by E0000041 gives U+E000
        // and the text 0041, not the letter A.
        plain += unit.value_or(text.front());
        text.remove_prefix(unit ? 1 + kEscapeDigits : 1);
    }
    return plain;
}
