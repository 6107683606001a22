#include "base/datacache/PercentFormat.h"

#include "base/hv/util/conv/Digits.h"
#include "base/hv/util/conv/TimeFormat.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

using namespace hv::util::conv;

namespace DataCache
{
namespace
{

constexpr std::wstring_view kIntegerConversions = L"diouxX";
constexpr int kLargestSize = 255;

/// Takes a width or a precision, if there is one; false when it is larger than any number needs.
bool TakeSize(std::wstring_view& rest) noexcept
{
    int size = 0;
    for (const wchar_t digit : TakeRun(rest, kDigits))
        size = std::min(size * 10 + (digit - L'0'), kLargestSize + 1);
    return size <= kLargestSize;
}

/// What `printf` may be told about one type of argument.
struct ArgumentRules
{
    std::initializer_list<std::wstring_view> lengthPrefixes;
    std::wstring_view conversions;
};

/// Takes a conversion that follows its "%"; false when the rules do not allow it.
bool TakeConversion(std::wstring_view& rest, const ArgumentRules& rules) noexcept
{
    TakeRun(rest, L"-+ #0");
    if (!TakeSize(rest) || (TakeOne(rest, L".") && !TakeSize(rest)))
        return false;
    const std::wstring_view prefix = TakeRun(rest, L"hlLI2346");
    return std::ranges::count(rules.lengthPrefixes, prefix) != 0 && TakeOne(rest, rules.conversions);
}

bool FitsOneArgument(std::wstring_view rest, const ArgumentRules& rules) noexcept
{
    int conversions = 0;
    for (std::size_t percent = rest.find(L'%'); percent != rest.npos; percent = rest.find(L'%'))
    {
        rest.remove_prefix(percent + 1);
        if (TakeOne(rest, L"%"))
            continue;
        if (++conversions > 1 || !TakeConversion(rest, rules))
            return false;
    }
    return true;
}

/// Not with `FormatString`: Wine's wide `printf` overruns its heap block for an integer of more than 22 places.
template <std::integral T>
std::optional<String> PrintInteger(T value, const String& format, const ArgumentRules& rules)
{
    if (!FitsOneArgument(format.c_str(), rules))
        return std::nullopt;
    // The conversion's own characters leave room for a sign or a "0x".
    std::wstring text(format.length() + kLargestSize + 1, L'\0');
    __mingw_snwprintf(text.data(), text.size(), format.c_str(), value);
    return String(text.c_str());
}

std::wstring PrintTimeField(wchar_t letter, int digit, const TimeStamp::Components& time)
{
    switch (letter)
    {
    case L'Y':
        return digit == 2 ? ZeroPadded(time.year % 100, 2) : ZeroPadded(time.year, 4);
    case L'm':
        return ZeroPadded(time.month, 2);
    case L'd':
        return ZeroPadded(time.day, 2);
    case L'H':
        return ZeroPadded(time.hour, 2);
    case L'I':
        return ZeroPadded(time.hour > kNoon ? time.hour - kNoon : time.hour, 2);
    case L'p':
        return time.hour < kNoon ? L"AM" : L"PM";
    case L'M':
        return ZeroPadded(time.minute, 2);
    case L'S':
        return ZeroPadded(time.second, 2);
    case L's':
        return (ZeroPadded(time.millisecond, 3) + ZeroPadded(time.microsecond, 3) + ZeroPadded(time.nanosecond, 3))
            .substr(0, std::max(digit, 1));
    default:
        return {letter};
    }
}

} // namespace

std::optional<String> PrintNumber(std::int32_t value, const String& format)
{
    return PrintInteger(value, format, {{L"", L"h", L"l", L"I32"}, kIntegerConversions});
}

std::optional<String> PrintNumber(std::int64_t value, const String& format)
{
    return PrintInteger(value, format, {{L"ll", L"I64"}, kIntegerConversions});
}

std::optional<String> PrintNumber(double value, const String& format)
{
    if (!FitsOneArgument(format.c_str(), {{L"", L"l", L"L"}, L"eEfgG"}))
        return std::nullopt;
    String text = FormatString(format.c_str(), value);
    std::ranges::replace(text, L',', L'.');
    return text;
}

String PrintTime(const TimeStamp& time, const String& format)
{
    const TimeStamp::Components parts = time.GetComponents();
    std::wstring text;
    for (std::wstring_view rest = format; !rest.empty(); rest.remove_prefix(1))
    {
        if (!TakeOne(rest, L"%"))
        {
            text += rest.front();
            continue;
        }
        const wchar_t digit = TakeOne(rest, kDigits);
        if (rest.empty())
            return L"Format Error!";
        text += PrintTimeField(rest.front(), digit ? digit - L'0' : 0, parts);
    }
    return String(text);
}

} // namespace DataCache
