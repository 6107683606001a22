#include "base/hv/qar/osdep/CodePage.h"

#include "base/Win32.h"
#include "base/hv/qar/osdep/OSException.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace hv::qar::osdep
{

namespace
{

constexpr unsigned kAsciiId = 20127;
constexpr unsigned kShiftJisId = 932;

void RequireSingleByte(std::string_view codePage)
{
    if (codePage != kAnsiCodePage && codePage != kAsciiCodePage)
        Throw(exception::InvalidLocale());
}

} // namespace

unsigned _GetCodePageID(std::string_view codePage)
{
    if (codePage == kAnsiCodePage)
        return CP_ACP;
    if (codePage == kAsciiCodePage)
        return kAsciiId;
    if (codePage == kShiftJisCodePage)
        return kShiftJisId;
    Throw(exception::InvalidLocale());
}

std::wstring AnsiToWide(TextArgument<char> text, std::string_view codePage)
{
    const unsigned id = _GetCodePageID(codePage);
    if (text.empty())
        return {};

    const auto convert = [&](wchar_t* units, int room) {
        const int count = MultiByteToWideChar(id, 0, text.data(), static_cast<int>(text.size()), units, room);
        if (count == 0)
            Throw(WinError());
        return count;
    };
    std::wstring result(convert(nullptr, 0), L'\0');
    convert(result.data(), static_cast<int>(result.size()));
    return result;
}

std::wstring AnsiToWide(const char* text, std::size_t maxCount, std::string_view codePage)
{
    return AnsiToWide({text, text ? strnlen(text, maxCount) : 0}, codePage);
}

std::string WideToAnsi(TextArgument<wchar_t> text, std::string_view codePage)
{
    const unsigned id = _GetCodePageID(codePage);
    if (text.empty())
        return {};

    const auto convert = [&](char* bytes, int room) {
        return WideCharToMultiByte(id, 0, text.data(), static_cast<int>(text.size()), bytes, room, nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    result.resize(convert(result.data(), static_cast<int>(result.size())));
    return result;
}

std::wstring AnsiToWideDirect(TextArgument<char> text, std::string_view codePage)
{
    RequireSingleByte(codePage);
    std::wstring result(text.size(), L'\0');
    std::ranges::transform(text, result.begin(), [](unsigned char byte) { return static_cast<wchar_t>(byte); });
    return result;
}

std::string WideToAnsiDirect(TextArgument<wchar_t> text, std::string_view codePage)
{
    RequireSingleByte(codePage);
    std::string result(text.size(), '\0');
    std::ranges::transform(text, result.begin(),
                           [](wchar_t unit) { return unit <= UCHAR_MAX ? static_cast<char>(unit) : '?'; });
    return result;
}

} // namespace hv::qar::osdep
