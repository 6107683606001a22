#include "base/hv/util/conv/FixedDateTime.h"

#include "base/hv/util/conv/Digits.h"

#include <algorithm>
#include <array>

namespace hv::util::conv
{
namespace
{

using Components = TimeStamp::Components;

struct Field
{
    short Components::*component;
    std::size_t position;
    std::size_t width;
};

struct Layout
{
    std::size_t dateLength;
    std::array<Field, 6> fields;
};

constexpr Layout kDotted{10,
                         {{{&Components::year, 6, 4},
                           {&Components::month, 3, 2},
                           {&Components::day, 0, 2},
                           {&Components::hour, 11, 2},
                           {&Components::minute, 14, 2},
                           {&Components::second, 17, 2}}}};
constexpr Layout kPacked{8,
                         {{{&Components::year, 0, 4},
                           {&Components::month, 4, 2},
                           {&Components::day, 6, 2},
                           {&Components::hour, 8, 2},
                           {&Components::minute, 10, 2},
                           {&Components::second, 12, 2}}}};
constexpr std::size_t kDecimalsPosition = 20;
constexpr std::size_t kDecimalsPerGroup = 3;

/// The number that the first `width` digits make; missing ones count as zeros.
short ReadDigits(std::wstring_view digits, std::size_t width) noexcept
{
    int number = 0;
    for (std::size_t index = 0; index < width; ++index)
        number = number * 10 + (index < digits.size() ? digits[index] - L'0' : 0);
    return static_cast<short>(number);
}

std::wstring_view DigitsAt(std::wstring_view text, std::size_t position) noexcept
{
    text.remove_prefix(std::min(position, text.size()));
    return TakeRun(text, kDigits);
}

int ReadDecimals(std::wstring_view decimals, Components& time) noexcept
{
    int filled = 0;
    for (short* group : {&time.millisecond, &time.microsecond, &time.nanosecond})
    {
        if (decimals.empty())
            break;
        *group = ReadDigits(decimals, kDecimalsPerGroup);
        decimals.remove_prefix(std::min(kDecimalsPerGroup, decimals.size()));
        ++filled;
    }
    return filled;
}

} // namespace

int ParseFixedDateTime(std::wstring_view text, Components& time) noexcept
{
    time = {};
    const bool dotted = text.find(L'.') != text.npos;
    const Layout& layout = dotted ? kDotted : kPacked;
    if (text.size() < layout.dateLength)
        return 0;

    int filled = 0;
    for (const Field& field : layout.fields)
    {
        const std::wstring_view digits = DigitsAt(text, field.position);
        if (digits.size() < field.width)
            return filled;
        time.*field.component = ReadDigits(digits, field.width);
        ++filled;
    }
    return dotted ? filled + ReadDecimals(DigitsAt(text, kDecimalsPosition), time) : filled;
}

} // namespace hv::util::conv
