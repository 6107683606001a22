/*
 * Decides whether a format is a time picture and writes a time with it. `IsTimePicture` only looks
 * at the characters used, so a picture it accepts can still fail when written. `WriteTimePicture`
 * checks the range, splits the seconds into components once and lets `WriteWithQuotedText` call
 * `WriteField` for each part outside quotations. An empty `Field` from a helper makes the whole
 * picture fail.
 */
#include "base/hv/util/conv/TimePicture.h"

#include "base/datacache/Calendar.h"
#include "base/datacache/TimeStamp.h"
#include "base/hv/util/conv/Digits.h"
#include "base/hv/util/conv/QuotedText.h"

#include <array>
#include <climits>

namespace hv::util::conv
{
namespace
{

using Field = std::optional<std::wstring>;

constexpr std::wstring_view kSeparators = L" ,-./:;\\";
// These have to match the letters that `WriteField` handles; a letter missing here would keep its
// pictures from being recognized.
constexpr std::wstring_view kLetters = L"DHMNQSTWYdhmnqstwy";
constexpr std::size_t kLongestNumberField = 2;
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kLongestNameField = 100;

constexpr std::array kWeekdays{L"Sonntag", L"Montag", L"Dienstag", L"Mittwoch", L"Donnerstag", L"Freitag", L"Samstag"};
constexpr std::array kMonths{L"Januar", L"Februar", L"Maerz",     L"April",   L"Mai",      L"Juni",
                             L"Juli",   L"August",  L"September", L"Oktober", L"November", L"Dezember"};

// Only meant for field letters, where every small one comes after the capitals.
bool IsLowerCase(std::wstring_view field) noexcept
{
    return field.front() >= L'a';
}

std::wstring LastDigits(const std::wstring& digits, std::size_t count)
{
    return digits.size() > count ? digits.substr(digits.size() - count) : digits;
}

// Small letters pad with zeros, capitals do not: 5 gives "05" for "dd" and "5" for "DD". A single
// letter keeps only the last digit, so 15 gives "5".
Field WriteNumber(int number, std::wstring_view field)
{
    if (field.size() > kLongestNumberField)
        return std::nullopt;
    return LastDigits(ZeroPadded(number, IsLowerCase(field) ? field.size() : 0), field.size());
}

// Case makes no difference. 2024 gives "24" for "YY", and 812 gives "0812" for "YYYY".
Field WriteYear(int year, std::wstring_view field)
{
    if (field.size() > kYearDigits)
        return std::nullopt;
    return LastDigits(ZeroPadded(year, kYearDigits), field.size());
}

// Capitals give the full name whatever their number. Small letters give as many characters as
// there are letters, so "ttt" writes "Mae" for March, and a short name is not padded.
Field WriteName(const std::wstring& name, std::wstring_view field)
{
    if (!IsLowerCase(field))
        return name;
    if (field.size() > kLongestNameField)
        return std::nullopt;
    return name.substr(0, field.size());
}

/// A double of this size holds about five decimals; the shortest text shows them without the noise behind.
std::wstring WriteDecimals(double seconds, std::size_t count)
{
    std::wstring decimals = ShortestDecimals(seconds);
    // Cuts without rounding, or fills up with zeros.
    decimals.resize(count, L'0');
    return decimals;
}

// Counts whole days, so day 8 has index 1, a Monday. The cast to an unsigned type relies on the
// caller having ruled out negative seconds.
const wchar_t* WeekdayOf(double seconds) noexcept
{
    // In the data cache's calendar, 0000-01-01 is a Sunday.
    return kWeekdays[static_cast<std::uint64_t>(seconds) / DataCache::kSecondsPerDay % kWeekdays.size()];
}

Field WriteField(std::wstring_view& rest, double seconds, const TimeStamp::Components& time)
{
    if (const std::wstring_view separators = TakeRun(rest, kSeparators); !separators.empty())
        return std::wstring(separators);
    if (const std::wstring_view decimals = TakeRun(rest, L"Qq"); !decimals.empty())
        return WriteDecimals(seconds, decimals.size());

    // A run repeats exactly one character, so "Dd" is two fields, whereas "Q" and "q" mix above.
    const std::wstring_view field = TakeRun(rest, rest.substr(0, 1));
    switch (field.front())
    {
    case L'Y':
    case L'y':
        return WriteYear(time.year, field);
    case L'M':
    case L'm':
        return WriteNumber(time.month, field);
    case L'D':
    case L'd':
        return WriteNumber(time.day, field);
    case L'H':
    case L'h':
        return WriteNumber(time.hour, field);
    case L'N':
    case L'n':
        return WriteNumber(time.minute, field);
    case L'S':
    case L's':
        return WriteNumber(time.second, field);
    case L'T':
    case L't':
        // Months count from 1, the table from 0.
        return WriteName(kMonths[time.month - 1], field);
    case L'W':
    case L'w':
        return WriteName(WeekdayOf(seconds), field);
    default:
        return std::nullopt;
    }
}

} // namespace

bool IsTimePicture(std::wstring_view format) noexcept
{
    // The mark settles it: what follows is not looked at, and an unknown letter only fails when
    // written.
    if (format.starts_with(L'#'))
        return true;

    bool quoted = false;
    for (const wchar_t character : format)
    {
        if (character == L'\'')
            quoted = !quoted;
        else if (!quoted && kSeparators.find(character) == format.npos && kLetters.find(character) == format.npos)
            return false;
    }
    // A quotation left open still counts as a time picture.
    return true;
}

std::optional<std::wstring> WriteTimePicture(double seconds, std::wstring_view format)
{
    // The start of year 32768, so 32767 is the last year that can be written.
    const std::int64_t endOfLastYear = DataCache::DateToSeconds(SHRT_MAX + 1, 1, 1, 0, 0, 0);
    // The negated test also turns away NaN.
    if (!(seconds > 0 && seconds < endOfLastYear))
        return std::nullopt;

    const TimeStamp::Components time = TimeStamp(seconds).GetComponents();
    // Drops one mark only; a second one reaches `WriteField` and fails.
    TakeOne(format, L"#");
    return WriteWithQuotedText(format, [&](std::wstring_view& rest) { return WriteField(rest, seconds, time); });
}

} // namespace hv::util::conv
