#pragma once

#include <map>
#include <string>
#include <string_view>

/// Orders unit by unit, ignoring the case of A to Z.
struct CaseInsensitiveLess
{
    using is_transparent = void;
    bool operator()(std::wstring_view left, std::wstring_view right) const noexcept;
};

using TagAttributes = std::map<std::wstring, std::wstring, CaseInsensitiveLess>;

/// Reads `a="one two" b='x' c=1`, as leniently as plug-ins write it. Of two pairs with one name the last counts.
TagAttributes ParseAttributes(std::wstring_view text);
/// Every pair as name="value", unescaped, with a blank between pairs.
std::wstring AttributesToText(const TagAttributes& attributes);

/// `text` without the characters of `set` at both ends.
std::wstring_view TrimTagText(std::wstring_view text, std::wstring_view set) noexcept;
