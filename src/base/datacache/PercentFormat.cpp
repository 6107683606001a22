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
    /// Written in place of the prefix that the format names, so that `printf` reads the argument at its own width.
    std::optional<std::wstring_view> ownPrefix;
};

/// A format made to fit one argument, with what its conversion names.
struct FittedFormat
{
    std::wstring format;
    std::wstring_view namedPrefix;
    wchar_t conversion = 0;
};

/// Takes a conversion that follows its "%" and writes it with the prefix that the rules want; false when the rules do
/// not allow it.
bool TakeConversion(std::wstring_view& rest, const ArgumentRules& rules, FittedFormat& fitted)
{
    const std::wstring_view start = rest;
    TakeRun(rest, L"-+ #0");
    if (!TakeSize(rest) || (TakeOne(rest, L".") && !TakeSize(rest)))
        return false;
    const std::wstring_view flagsAndSizes = start.substr(0, start.size() - rest.size());
    const std::wstring_view prefix = TakeRun(rest, L"hlLI2346");
    const wchar_t conversion = TakeOne(rest, rules.conversions);
    if (std::ranges::count(rules.lengthPrefixes, prefix) == 0 || !conversion)
        return false;
    fitted.format += std::wstring(flagsAndSizes) + std::wstring(rules.ownPrefix.value_or(prefix)) + conversion;
    fitted.namedPrefix = prefix;
    fitted.conversion = conversion;
    return true;
}

/// Nothing when the format holds more than one conversion or one that does not fit.
std::optional<FittedFormat> FitToOneArgument(std::wstring_view rest, const ArgumentRules& rules)
{
    FittedFormat fitted;
    int conversions = 0;
    for (std::size_t percent = rest.find(L'%'); percent != rest.npos; percent = rest.find(L'%'))
    {
        fitted.format += rest.substr(0, percent + 1);
        rest.remove_prefix(percent + 1);
        if (TakeOne(rest, L"%"))
        {
            fitted.format += L'%';
            continue;
        }
        if (++conversions > 1 || !TakeConversion(rest, rules, fitted))
            return std::nullopt;
    }
    fitted.format += rest;
    return fitted;
}

/// What `printf` makes of a value that the format reads as a short or a char, back at the value's own width.
template <std::integral T>
T NarrowAsNamed(T value, const FittedFormat& fitted) noexcept
{
    const bool isSigned = fitted.conversion == L'd' || fitted.conversion == L'i';
    if (fitted.namedPrefix == L"h")
        return isSigned ? static_cast<T>(static_cast<std::int16_t>(value))
                        : static_cast<T>(static_cast<std::uint16_t>(value));
    if (fitted.namedPrefix == L"hh")
        return isSigned ? static_cast<T>(static_cast<std::int8_t>(value))
                        : static_cast<T>(static_cast<std::uint8_t>(value));
    return value;
}

/// Not with `FormatString`: Wine's wide `printf` overruns its heap block for an integer of more than 22 places.
template <std::integral T>
std::optional<String> PrintInteger(T value, const String& format)
{
    // A short or a char is narrowed as `printf` would; any longer length that the format names is read as the
    // argument's own, which `printf` knows only from its prefix.
    const ArgumentRules rules = {
        {L"", L"hh", L"h", L"l", L"ll", L"I32", L"I64"}, L"diouxX", sizeof(T) == sizeof(std::int64_t) ? L"ll" : L""};
    const std::optional<FittedFormat> fitted = FitToOneArgument(format.c_str(), rules);
    if (!fitted)
        return std::nullopt;
    // The conversion's own characters leave room for a sign or a "0x".
    std::wstring text(fitted->format.length() + kLargestSize + 1, L'\0');
    __mingw_snwprintf(text.data(), text.size(), fitted->format.c_str(), NarrowAsNamed(value, *fitted));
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
    return PrintInteger(value, format);
}

std::optional<String> PrintNumber(std::int64_t value, const String& format)
{
    return PrintInteger(value, format);
}

std::optional<String> PrintNumber(double value, const String& format)
{
    const std::optional<FittedFormat> fitted = FitToOneArgument(format.c_str(), {{L"", L"l", L"L"}, L"eEfgG"});
    if (!fitted)
        return std::nullopt;
    String text = FormatString(fitted->format.c_str(), value);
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
