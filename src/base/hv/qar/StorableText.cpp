#include "base/hv/qar/StorableText.h"

namespace
{

bool IsHighSurrogate(wchar_t unit) noexcept
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) noexcept
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::size_t StorableLength(std::wstring_view text) noexcept
{
    const wchar_t unit = text.front();
    if (unit < 0x20)
        return unit == L'\t' || unit == L'\n' || unit == L'\r' ? 1 : 0;
    if (IsHighSurrogate(unit))
        return text.size() > 1 && IsLowSurrogate(text[1]) ? 2 : 0;
    return IsLowSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF ? 0 : 1;
}

bool IsStorableText(std::wstring_view text) noexcept
{
    while (!text.empty())
    {
        const std::size_t length = StorableLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}
