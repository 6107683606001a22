#pragma once

#include "base/datacache/PercentFormat.h"
#include "base/datacache/ToConvertDa.h"
#include "base/hv/util/conv/FormatNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace DataCache
{

/// The rules by which `ToConvertDa` converts one element, an overload for each kind of pair. Each answers whether it
/// succeeded, and otherwise leaves the destination alone. It borrows the formats for the length of one run.
class ElementConverter
{
public:
    ElementConverter(const String& sourceFormat, const hv::util::conv::ITimeFormat& timeFormat) noexcept
        : m_sourceFormat(sourceFormat), m_timeFormat(timeFormat)
    {
    }

    template <Element To, Element From>
    bool Convert(To& to, const From& from) const
    {
        if (!ToConvertDa::IsNoValue(from))
            return Assign(to, from);
        to = ToConvertDa::GetNoValue<To>();
        return true;
    }

private:
    template <NumericElement To, std::integral From>
    static bool Assign(To& to, const From& from) noexcept
    {
        // A uint64 at or above 2^63 is the number it is; only between the two 64-bit types are the bits copied.
        if constexpr (std::integral<To> && sizeof(To) < sizeof(From))
        {
            if (!std::in_range<To>(from))
                return false;
        }
        to = static_cast<To>(from);
        return true;
    }

    template <std::integral To, std::floating_point From>
    static bool Assign(To& to, const From& from) noexcept
    {
        return Store(to, from);
    }

    template <std::floating_point To, std::floating_point From>
    static bool Assign(To& to, const From& from) noexcept
    {
        if constexpr (std::is_same_v<To, From>)
            std::memmove(&to, &from, sizeof to);
        else
            to = std::isnan(from) ? ToConvertDa::GetNoValue<To>() : static_cast<To>(from);
        return true;
    }

    template <NumericElement From>
    static bool Assign(TimeStamp& to, const From& from)
    {
        const auto seconds = static_cast<double>(from);
        to = std::isfinite(seconds) ? TimeStamp(seconds) : ToConvertDa::GetNoValue<TimeStamp>();
        return true;
    }

    template <NumericElement To>
    static bool Assign(To& to, const TimeStamp& from) noexcept
    {
        return Store(to, from.ToSecondsSinceYear0());
    }

    template <NumericElement From>
    bool Assign(String& to, const From& from) const
    {
        if constexpr (std::floating_point<From>)
            return std::isfinite(from) ? WriteNumber(to, double{from}) : WriteSpecialText(to, from);
        else if constexpr (sizeof(From) == sizeof(std::int64_t))
            return WriteLargeInteger(to, from);
        else
            return WriteNumber(to, static_cast<std::int32_t>(from));
    }

    template <NumericElement To>
    static bool Assign(To& to, const String& from)
    {
        if (const std::optional<double> number = ReadNumber(from))
        {
            // A double would round the digits of a large 64-bit integer to 53 bits.
            if constexpr (std::integral<To> && sizeof(To) == sizeof(std::int64_t))
            {
                if (const std::optional<bool> read = ReadWholeNumber(to, from))
                    return *read;
            }
            return Store(to, *number);
        }

        const std::optional<double> special = ReadSpecialText(from);
        if (special)
            to = std::floating_point<To> && std::isinf(*special) ? static_cast<To>(*special)
                                                                 : ToConvertDa::GetNoValue<To>();
        return special.has_value();
    }

    static bool Assign(TimeStamp& to, const TimeStamp& from) noexcept;
    bool Assign(TimeStamp& to, const String& from) const;
    bool Assign(String& to, const TimeStamp& from) const;
    static bool Assign(String& to, const String& from);

    /// Stores a value that lies in the range of `To`; an integer is truncated toward zero.
    template <NumericElement To>
    static bool Store(To& to, double value) noexcept
    {
        using Range = std::numeric_limits<To>;
        bool fits = true;
        if constexpr (std::integral<To> && sizeof(To) == sizeof(std::int64_t))
            fits = value >= Range::lowest() && value < 0x1p63;
        else if constexpr (!std::is_same_v<To, double>)
            fits = value >= Range::lowest() && value <= Range::max();
        if (fits)
            to = static_cast<To>(value);
        return fits;
    }

    template <class Number>
    bool WriteNumber(String& to, Number value) const
    {
        std::optional<String> text = HasPercentFormat()
                                         ? PrintNumber(value, m_sourceFormat)
                                         : hv::util::conv::FormatNumber(static_cast<double>(value), m_sourceFormat);
        if (text)
            to = std::move(*text);
        return text.has_value();
    }

    /// A double would round such a number to 53 bits. The default picture writes its own digits; a percent format is
    /// given its bits, and chooses the sign itself; any other picture writes the nearest double.
    template <std::integral Integer>
    bool WriteLargeInteger(String& to, Integer value) const
    {
        if (HasPercentFormat())
            return WriteNumber(to, static_cast<std::int64_t>(value));
        if (m_sourceFormat.compare(hv::util::conv::kIntegerPicture) != 0)
            return WriteNumber(to, static_cast<double>(value));
        to = std::to_wstring(value).c_str();
        return true;
    }

    bool HasPercentFormat() const noexcept { return m_sourceFormat.find(L'%') != String::npos; }

    /// The special texts are those of NaN and the infinities.
    static bool WriteSpecialText(String& to, double value);
    static std::optional<double> ReadSpecialText(const String& text) noexcept;
    /// Nothing unless the whole text is one decimal number.
    static std::optional<double> ReadNumber(const String& text);

    /// Nothing unless the text, after blanks, is a sign and digits alone; then whether `Integer` holds their number,
    /// which is stored.
    template <std::integral Integer>
    static std::optional<bool> ReadWholeNumber(Integer& to, const String& text)
    {
        std::string narrow;
        for (const wchar_t character : text)
        {
            if (character > 0x7F)
                return std::nullopt;
            narrow.push_back(static_cast<char>(character));
        }
        std::string_view digits(narrow);
        digits.remove_prefix(std::min(digits.find_first_not_of(" \t"), digits.size()));
        if (digits.starts_with('+'))
            digits.remove_prefix(1);
        const bool negative = digits.starts_with('-');
        if (digits.find_first_not_of("0123456789", negative ? 1 : 0) != std::string_view::npos ||
            digits.size() == (negative ? 1U : 0U) || (negative && std::is_unsigned_v<Integer>))
            return std::nullopt;
        Integer value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size())
            return false;
        to = value;
        return true;
    }

    const String& m_sourceFormat;
    const hv::util::conv::ITimeFormat& m_timeFormat;
};

} // namespace DataCache
