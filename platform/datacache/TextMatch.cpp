#include "TextMatch.h"

#include <algorithm>

namespace DataCache
{
namespace
{

wchar_t Fold(wchar_t unit, bool caseSensitive) noexcept
{
    constexpr wchar_t kLastAscii = 0x7F;
    if (caseSensitive)
        return unit;
    if (unit <= kLastAscii)
        return unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - L'a' + L'A') : unit;

    wchar_t upper = unit;
    LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, &unit, 1, &upper, 1);
    return upper;
}

} // namespace

std::strong_ordering CompareText(std::wstring_view left, std::wstring_view right, bool caseSensitive) noexcept
{
    const auto compareUnits = [caseSensitive](wchar_t a, wchar_t b) {
        return a == b ? std::strong_ordering::equal : Fold(a, caseSensitive) <=> Fold(b, caseSensitive);
    };
    return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(), compareUnits);
}

Pattern::Pattern(std::wstring_view pattern, const WildcardsDa& wildcards, bool caseSensitive)
    : m_caseSensitive(caseSensitive)
{
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] == wildcards.escape && i + 1 < pattern.size())
            m_units.push_back(Fold(pattern[++i], caseSensitive));
        else if (pattern[i] == wildcards.many)
            m_units.push_back(kMany);
        else if (pattern[i] == wildcards.one)
            m_units.push_back(kOne);
        else
            m_units.push_back(Fold(pattern[i], caseSensitive));
    }
}

bool Pattern::Matches(std::wstring_view text) const noexcept
{
    auto unit = m_units.begin();
    std::size_t position = 0;

    // On a mismatch only the latest "many" needs to take one more character.
    auto lastMany = m_units.end();
    std::size_t lastManyEnd = 0;

    while (position < text.size())
    {
        const bool more = unit != m_units.end();
        if (more && *unit == kMany)
        {
            lastMany = unit++;
            lastManyEnd = position;
        }
        else if (more && (*unit == kOne || *unit == Fold(text[position], m_caseSensitive)))
        {
            ++unit;
            ++position;
        }
        else if (lastMany != m_units.end())
        {
            unit = lastMany + 1;
            position = ++lastManyEnd;
        }
        else
            return false;
    }
    return std::all_of(unit, m_units.end(), [](int rest) { return rest == kMany; });
}

} // namespace DataCache
