#pragma once

#include <algorithm>
#include <cwctype>
#include <string_view>

inline wchar_t FoldCase(wchar_t unit) noexcept
{
    if (unit > L'\x7F')
        return std::towlower(unit);
    return unit >= L'A' && unit <= L'Z' ? unit - L'A' + L'a' : unit;
}

/// Orders as `_wcsicmp` does, by the code units in lower case, without its call for each character.
inline int CompareNames(std::wstring_view name, std::wstring_view other) noexcept
{
    const std::size_t common = std::min(name.size(), other.size());
    for (std::size_t index = 0; index < common; ++index)
    {
        if (name[index] != other[index] && FoldCase(name[index]) != FoldCase(other[index]))
            return FoldCase(name[index]) - FoldCase(other[index]);
    }
    return (name.size() > other.size()) - (name.size() < other.size());
}
