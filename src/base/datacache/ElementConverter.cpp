/*
 * Converts between times and texts, and reads the numbers and special texts that the header's
 * templates then range-check and store. Text headed for a time is tried as a special text first
 * and goes to the time format only after that, while text headed for a number is tried as a number
 * first. The formats are borrowed and nothing is kept from one call to the next.
 */
#include "base/datacache/ElementConverter.h"

#include "base/hv/util/conv/Digits.h"

namespace DataCache
{

using hv::util::conv::TimeComponents;

bool ElementConverter::Assign(TimeStamp& to, const TimeStamp& from) noexcept
{
    // Both bounds are themselves accepted; a time beyond them leaves the destination as it was.
    if (from < ToConvertDa::GetEarliestTime() || from > ToConvertDa::GetLatestTime())
        return false;
    to = from;
    return true;
}

bool ElementConverter::Assign(TimeStamp& to, const String& from) const
{
    if (ReadSpecialText(from))
    {
        // NaN and both infinities end as the same no-value time, so the sign of an infinity is
        // lost here.
        to = ToConvertDa::GetNoValue<TimeStamp>();
        return true;
    }
    TimeComponents time;
    m_timeFormat.Parse(from, time);
    to.SetWithFraction(time.year, time.month, time.day, time.hour, time.minute, time.second, time.fraction);
    return true;
}

bool ElementConverter::Assign(String& to, const TimeStamp& from) const
{
    if (HasPercentFormat())
    {
        // The older notation is still written, but counts as a failure: it cannot be read back.
        to = PrintTime(from, m_sourceFormat);
        return false;
    }
    const TimeStamp::Components parts = from.GetComponents();
    m_timeFormat.Format(
        {parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second, from.GetFractionDouble()}, to);
    return true;
}

bool ElementConverter::Assign(String& to, const String& from)
{
    to = from;
    return true;
}

bool ElementConverter::WriteSpecialText(String& to, double value)
{
    // NaN has to be tested first: it compares false with zero and would otherwise be written as
    // negative infinity.
    if (std::isnan(value))
        to = ToConvertDa::kNanText;
    else
        to = value > 0 ? ToConvertDa::kInfinityText : ToConvertDa::kNegativeInfinityText;
    return true;
}

// A NaN result still counts as found, so callers must test the optional and not the number in it.
std::optional<double> ElementConverter::ReadSpecialText(const String& text) noexcept
{
    if (text == ToConvertDa::kNanText)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == ToConvertDa::kInfinityText)
        return ToConvertDa::Limits<double>::kInfinity;
    if (text == ToConvertDa::kNegativeInfinityText)
        return -ToConvertDa::Limits<double>::kInfinity;
    return std::nullopt;
}

std::optional<double> ElementConverter::ReadNumber(const String& text)
{
    constexpr String::size_type kLongestText = 254;
    constexpr wchar_t kLastAscii = 0x7F;
    if (text.empty() || text.length() > kLongestText)
        return std::nullopt;

    std::string narrow;
    for (const wchar_t character : text)
    {
        if (character > kLastAscii)
            return std::nullopt;
        // A comma is a decimal point and not a thousands separator: "1,234" reads as 1.234.
        narrow.push_back(character == L',' ? '.' : static_cast<char>(character));
    }
    const auto [value, length] = hv::util::conv::ReadDecimal(narrow);
    // For "12x" the length read falls short of the text's 3 characters, so the text is no number.
    return length == narrow.size() ? std::optional(value) : std::nullopt;
}

} // namespace DataCache
