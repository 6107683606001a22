#include "base/hv/qar/SortKey.h"

#include "base/Win32.h"
#include "base/hv/qar/osdep/OSException.h"

#include <functional>

namespace hv::qar
{

namespace
{

/// The length of the key; 0 when `room` is too small.
int MapToKey(std::wstring_view text, char* key, std::size_t room) noexcept
{
    // The system refuses a length of 0, but takes the empty text when left to measure it.
    const wchar_t* units = text.empty() ? L"" : text.data();
    const int count = text.empty() ? -1 : static_cast<int>(text.size());
    return LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE, units, count,
                        reinterpret_cast<wchar_t*>(key), static_cast<int>(room));
}

} // namespace

std::string NoCaseSortKey(String::Text text)
{
    alignas(wchar_t) char shortKey[512];
    if (const int length = MapToKey(text, shortKey, sizeof shortKey))
        return std::string(shortKey, length);

    std::string key(MapToKey(text, nullptr, 0), '\0');
    if (!MapToKey(text, key.data(), key.size()))
        Throw(osdep::WinError());
    return key;
}

std::size_t NoCaseHash::operator()(const String& text) const
{
    return std::hash<std::string>()(NoCaseSortKey(text));
}

} // namespace hv::qar
