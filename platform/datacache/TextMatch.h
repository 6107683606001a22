#pragma once

#include <datacache/SelectCriterion.h>

#include <compare>
#include <string_view>

namespace DataCache
{

constexpr char32_t kFirstBeyondBasicPlane = 0x10000;

/// The character at `position`, which it passes: a surrogate pair is one, and so is a surrogate without its partner.
char32_t ReadCharacter(std::wstring_view text, std::size_t& position) noexcept;

/// By code points, so that a surrogate pair is one character and sorts after U+FFFF; a surrogate without its partner
/// is a character of its own. Ignoring case does not depend on the user's locale, so that a file means the same to
/// everyone.
std::strong_ordering CompareText(std::wstring_view left, std::wstring_view right, bool caseSensitive) noexcept;

inline bool IsSameText(std::wstring_view left, std::wstring_view right, bool caseSensitive) noexcept
{
    return left.size() == right.size() && CompareText(left, right, caseSensitive) == 0;
}

/// The same for any two texts that `IsSameText` takes for the same.
std::size_t HashText(std::wstring_view text, bool caseSensitive) noexcept;

/// A text with wildcards, ready to be matched.
class Pattern
{
public:
    Pattern(std::wstring_view pattern, const WildcardsDa& wildcards, bool caseSensitive);

    /// Whether the whole text matches. At worst it costs the product of the two lengths.
    bool Matches(std::wstring_view text) const noexcept;

private:
    /// Code points, or the two values below.
    static constexpr int kOne = -1;
    static constexpr int kMany = -2;

    std::vector<int> m_characters;
    bool m_caseSensitive;
};

} // namespace DataCache
