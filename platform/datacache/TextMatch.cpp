#include "TextMatch.h"

#include <algorithm>

namespace DataCache
{
namespace
{

/// A surrogate holds this many bits of the character's distance from U+10000.
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

/// The system maps a pair only when it is given both halves.
char32_t ToUpper(char32_t character) noexcept
{
    wchar_t units[2] = {static_cast<wchar_t>(character), 0};
    const bool isPair = character >= kFirstBeyondBasicPlane;
    if (isPair)
    {
        const char32_t offset = character - kFirstBeyondBasicPlane;
        units[0] = static_cast<wchar_t>(HIGH_SURROGATE_START + (offset >> kSurrogateBits));
        units[1] = static_cast<wchar_t>(LOW_SURROGATE_START + (offset & kSurrogateMask));
    }
    const int length = isPair ? 2 : 1;
    wchar_t upper[2] = {};
    if (LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, units, length, upper, length) != length)
        return character;
    std::size_t position = 0;
    return ReadCharacter(std::wstring_view(upper, length), position);
}

char32_t Fold(char32_t character, bool caseSensitive) noexcept
{
    constexpr char32_t kLastAscii = 0x7F;
    if (caseSensitive)
        return character;
    if (character <= kLastAscii)
        return character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character;
    return ToUpper(character);
}

} // namespace

char32_t ReadCharacter(std::wstring_view text, std::size_t& position) noexcept
{
    const wchar_t unit = text[position++];
    if (!IS_HIGH_SURROGATE(unit) || position == text.size() || !IS_LOW_SURROGATE(text[position]))
        return unit;
    const char32_t high = unit - HIGH_SURROGATE_START;
    const char32_t low = text[position++] - LOW_SURROGATE_START;
    return kFirstBeyondBasicPlane + (high << kSurrogateBits) + low;
}

std::strong_ordering CompareText(std::wstring_view left, std::wstring_view right, bool caseSensitive) noexcept
{
    std::size_t l = 0;
    std::size_t r = 0;
    while (l < left.size() && r < right.size())
    {
        const char32_t a = ReadCharacter(left, l);
        const char32_t b = ReadCharacter(right, r);
        if (a == b)
            continue;
        if (const std::strong_ordering order = Fold(a, caseSensitive) <=> Fold(b, caseSensitive); order != 0)
            return order;
    }
    // One of them is at its end: it comes first unless the other is too.
    return left.size() - l <=> right.size() - r;
}

std::size_t HashText(std::wstring_view text, bool caseSensitive) noexcept
{
    // Of the characters as they are compared, so that texts that differ only in case hash alike when case is ignored.
    constexpr std::size_t kMultiplier = 1'000'003;
    std::size_t hash = text.size();
    for (std::size_t position = 0; position < text.size();)
        hash = hash * kMultiplier ^ Fold(ReadCharacter(text, position), caseSensitive);
    return hash;
}

Pattern::Pattern(std::wstring_view pattern, const WildcardsDa& wildcards, bool caseSensitive)
    : m_caseSensitive(caseSensitive)
{
    for (std::size_t i = 0; i < pattern.size();)
    {
        const char32_t character = ReadCharacter(pattern, i);
        if (character == static_cast<char32_t>(wildcards.escape) && i < pattern.size())
            m_characters.push_back(static_cast<int>(Fold(ReadCharacter(pattern, i), caseSensitive)));
        else if (character == static_cast<char32_t>(wildcards.many))
            m_characters.push_back(kMany);
        else if (character == static_cast<char32_t>(wildcards.one))
            m_characters.push_back(kOne);
        else
            m_characters.push_back(static_cast<int>(Fold(character, caseSensitive)));
    }
}

bool Pattern::Matches(std::wstring_view text) const noexcept
{
    auto character = m_characters.begin();
    std::size_t position = 0;

    // On a mismatch only the latest "many" needs to take one more character.
    auto lastMany = m_characters.end();
    std::size_t lastManyEnd = 0;

    while (position < text.size())
    {
        const bool more = character != m_characters.end();
        if (more && *character == kMany)
        {
            lastMany = character++;
            lastManyEnd = position;
            continue;
        }
        std::size_t next = position;
        const int found = static_cast<int>(Fold(ReadCharacter(text, next), m_caseSensitive));
        if (more && (*character == kOne || *character == found))
        {
            ++character;
            position = next;
        }
        else if (lastMany != m_characters.end())
        {
            // The "many" takes one more character, a whole pair where there is one.
            character = lastMany + 1;
            ReadCharacter(text, lastManyEnd);
            position = lastManyEnd;
        }
        else
            return false;
    }
    return std::all_of(character, m_characters.end(), [](int rest) { return rest == kMany; });
}

} // namespace DataCache
