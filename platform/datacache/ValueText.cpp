/*
 * Turns single values into text and back, for files. `ParseValue` and `WriteValue` get the C++
 * type from `VisitStoredType` and pick the matching `Parse` or `Write` overload, so the two
 * overloads for a type must change together. Types with a reserved no-value marker are tested for
 * it first, on both ways. Times have two spellings, a calendar form and a raw one for what the
 * calendar form cannot give back exactly.
 */
#include "ValueText.h"

#include "KeptText.h"
#include "TextMatch.h"
#include "ValueBuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cwctype>

namespace DataCache
{
namespace
{

/// By type code.
constexpr std::array<std::wstring_view, eI8Da + 1> kTypeKeywords = {L"",      L"byte",   L"int16",  L"int32",  L"int64",
                                                                    L"float", L"double", L"time",   L"string", L"ref",
                                                                    L"blob",  L"uint64", L"uint32", L"uint16", L"int8"};

// A digit's position is its value and the length is the base, for reading and writing alike.
constexpr std::wstring_view kHexDigits = L"0123456789abcdef";
constexpr std::wstring_view kRawTimePrefix = L"raw-";
constexpr std::size_t kMaxNumberLength = 64;
constexpr std::size_t kFractionDigits = 9;

using TimeBytes = std::array<std::byte, sizeof(TimeStamp)>;

// True for int32, int64, float, double, time and uint64. The other types have no marker, so each
// of their values is an ordinary one.
template <class T>
constexpr bool kHasMarker = kValueTypeOf<T> == eU64Da || (kValueTypeOf<T> >= eI32Da && kValueTypeOf<T> <= eTimeDa);

template <NumericElement T>
bool Parse(std::wstring_view text, T& value)
{
    // The range check must come before the cast to `char`, which could turn a foreign character
    // into a digit: U+0131 would be cut to 0x31, the digit 1. The length check keeps the text
    // within the buffer.
    if (text.size() > kMaxNumberLength || std::ranges::any_of(text, [](wchar_t unit) { return unit > L'z'; }))
        return false;
    std::array<char, kMaxNumberLength> narrow;
    const char* end = std::ranges::transform(text, narrow.data(), [](wchar_t unit) { return char(unit); }).out;
    const std::from_chars_result result = std::from_chars(narrow.data(), end, value);
    // The number must fill the whole text, so "12 " fails, as does a value too large for the type.
    return result.ec == std::errc() && result.ptr == end;
}

template <NumericElement T>
std::wstring Write(T value)
{
    std::array<char, kMaxNumberLength> narrow;
    return {narrow.data(), std::to_chars(narrow.data(), narrow.data() + narrow.size(), value).ptr};
}

std::wstring Write(const String& value)
{
    return std::wstring(GivenText(value));
}

bool Parse(std::wstring_view text, BlobDa& value)
{
    const auto digitOf = [](wchar_t unit) { return kHexDigits.find(static_cast<wchar_t>(std::towlower(unit))); };
    // Two digits make a byte, the high one first: "a7" gives 10 * 16 + 7 = 167. An odd digit is
    // left over and fails the final test; an empty text is an empty block.
    for (; text.size() >= 2; text.remove_prefix(2))
    {
        const std::size_t high = digitOf(text[0]);
        const std::size_t low = digitOf(text[1]);
        if (high == text.npos || low == text.npos)
            return false;
        value.push_back(static_cast<std::byte>(high * kHexDigits.size() + low));
    }
    return text.empty();
}

std::wstring Write(std::span<const std::byte> bytes)
{
    std::wstring text;
    for (const std::byte byte : bytes)
    {
        text += kHexDigits[std::to_integer<std::size_t>(byte) / kHexDigits.size()];
        text += kHexDigits[std::to_integer<std::size_t>(byte) % kHexDigits.size()];
    }
    return text;
}

bool ParseRawTime(std::wstring_view digits, TimeStamp& value)
{
    BlobDa bytes;
    TimeBytes raw;
    // The digits spell the bytes of the object in memory order, so exactly `sizeof(TimeStamp)` of
    // them are needed.
    if (!Parse(digits, bytes) || bytes.size() != raw.size())
        return false;
    std::ranges::copy(bytes, raw.begin());
    value = std::bit_cast<TimeStamp>(raw);
    return true;
}

bool ParseCalendarTime(std::wstring_view text, TimeStamp& value)
{
    // The text may stop after the date, the seconds or any digit of the fraction; the zeros stand for the rest.
    constexpr std::wstring_view kLayout = L"0000-00-00 00:00:00.000000000";
    constexpr std::size_t kDateLength = kLayout.find(L' ');
    constexpr std::size_t kWholeLength = kLayout.find(L'.');
    static_assert(kLayout.size() == kWholeLength + 1 + kFractionDigits);

    const auto fits = [](wchar_t unit, wchar_t layout) {
        return layout == L'0' ? unit >= L'0' && unit <= L'9' : unit == layout;
    };
    // Allowed are 10 characters, or 19 to 29, each matching the layout. This also ensures that the
    // number parsing below cannot fail.
    if ((text.size() != kDateLength && text.size() < kWholeLength) || text.size() > kLayout.size() ||
        !std::ranges::equal(text, kLayout.substr(0, text.size()), fits))
        return false;

    const std::wstring full = std::wstring(text).append(kLayout.substr(text.size()));
    std::size_t position = 0;
    const auto next = [&](std::size_t digits) {
        // Searching the layout for the next zero skips the separators: the year ends at 4, so the
        // month is read from 5 to 7.
        position = kLayout.find(L'0', position) + digits;
        return ParseValue<std::int16_t>(std::wstring_view(full).substr(position - digits, digits)).value();
    };
    // Each call moves `position`, so the order matters; braces guarantee evaluation from left to
    // right.
    const TimeStamp::Components parts{next(4), next(2), next(2), next(2), next(2), next(2), next(3), next(3), next(3)};
    value.Set(parts);

    // A day or an hour that does not exist has run over into the next field.
    const TimeStamp::Components kept = value.GetComponents();
    // 30 February comes back as a day in March and is refused. Seconds need no test of their own,
    // because 60 of them change the minute. By now `value` has been overwritten, even when the
    // result is false.
    return kept.month == parts.month && kept.day == parts.day && kept.hour == parts.hour && kept.minute == parts.minute;
}

bool Parse(std::wstring_view text, TimeStamp& value)
{
    if (text.starts_with(kRawTimePrefix))
        return ParseRawTime(text.substr(kRawTimePrefix.size()), value);
    return ParseCalendarTime(text, value);
}

std::wstring Write(TimeStamp value)
{
    const TimeStamp::Components parts = value.GetComponents();
    std::wstring text(FormatString(L"%04d-%02d-%02d %02d:%02d:%02d.%03d%03d%03d", parts.year, parts.month, parts.day,
                                   parts.hour, parts.minute, parts.second, parts.millisecond, parts.microsecond,
                                   parts.nanosecond));
    // The point stops the erasing, so zeros of the seconds stay: "08:30:00.250000000" becomes
    // "08:30:00.25", and "08:30:00.000000000" becomes "08:30:00." and then loses its point.
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.ends_with(L'.'))
        text.pop_back();

    // The calendar form is used only if it reads back as the same value. A year of five digits,
    // for one, does not fit the layout and is written raw.
    TimeStamp readBack;
    if (ParseCalendarTime(text, readBack) && readBack == value)
        return text;
    return std::wstring(kRawTimePrefix) + Write(std::bit_cast<TimeBytes>(value));
}

} // namespace

std::wstring_view TypeKeyword(cValTypDa type) noexcept
{
    // The code is used as an index unchecked, so it must lie between 0 and `eI8Da`.
    return kTypeKeywords[type];
}

cValTypDa TypeOfKeyword(std::wstring_view keyword) noexcept
{
    const auto found = std::ranges::find(kTypeKeywords, keyword);
    return found != kTypeKeywords.end() ? static_cast<cValTypDa>(found - kTypeKeywords.begin()) : eNoTypeDa;
}

bool ParseValue(std::wstring_view text, cValTypDa type, void* value, bool quoted)
{
    bool parsed = false;
    VisitStoredType(type, [&]<class T>(std::type_identity<T>) {
        if constexpr (std::is_same_v<T, String>)
        {
            *static_cast<String*>(value) = quoted ? KeepText(text) : KeepGivenText(text);
            parsed = true;
        }
        else if constexpr (kHasMarker<T>)
        {
            // Case is ignored here. Once the marker is stored, `parsed` keeps the parsing below
            // from running on the same text.
            parsed = IsSameText(text, ToConvertDa::kNoValueText, false);
            if (parsed)
                *static_cast<T*>(value) = ToConvertDa::GetNoValue<T>();
        }
        if constexpr (!std::is_pointer_v<T> && !std::is_same_v<T, String>)
            parsed = parsed || Parse(text, *static_cast<T*>(value));
    });
    return parsed;
}

std::wstring WriteValue(ValuesDa values, int index)
{
    std::wstring text;
    VisitStoredType(values.type, [&]<class T>(std::type_identity<T>) {
        const T& value = values.As<T>()[index];
        if constexpr (kHasMarker<T>)
            text = ToConvertDa::IsNoValue(value) ? ToConvertDa::kNoValueText : Write(value);
        else if constexpr (!std::is_pointer_v<T>)
            text = Write(value);
    });
    return text;
}

bool IsMissingValue(ValuesDa values, int index)
{
    bool missing = false;
    VisitStoredType(values.type, [&]<class T>(std::type_identity<T>) {
        // The index is not checked. Types with neither a marker nor a text, such as int16, are
        // never missing.
        const T& value = values.As<T>()[index];
        if constexpr (std::is_same_v<T, String>)
            missing = IsMissingText(value);
        else if constexpr (kHasMarker<T>)
            missing = ToConvertDa::IsNoValue(value);
    });
    return missing;
}

} // namespace DataCache
