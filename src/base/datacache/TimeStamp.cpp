/*
 * Keeps a moment as fixed-point seconds from an epoch of its own and translates it to and from
 * calendar parts, Windows and C time structures, automation dates and a digit text. Calendar input
 * becomes seconds since year 0, from which `kEpochSinceYear0` is taken before storing;
 * `GetComponents` adds it back, and the outgoing structures, dates and texts are built from its
 * parts. The fraction counts forward even before the epoch, so a quarter second before it is
 * stored as second -1 and fraction 0.75.
 */
#include "base/datacache/TimeStamp.h"

#include "base/datacache/Calendar.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace DataCache;

namespace
{

constexpr std::uint64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr int kTmFirstYear = 1900;
constexpr int kLastTextYear = 9999;
// Day zero of an automation `DATE`.
constexpr std::chrono::sys_days kAutomationEpoch = std::chrono::year(1899) / 12 / 30;

/// The whole nanoseconds in a fraction of a second.
int ToNanoseconds(std::uint64_t fraction) noexcept
{
    // A decimal fraction that came through a double may lie a few units in the last place below what it stands for:
    // 0.011 must not read as 0.010999999. This slack of 2^-48 s covers that and is far below a nanosecond.
    constexpr std::uint64_t kSlack = 1 << 16;
    // The limit comes before the addition because a fraction just below one second would otherwise
    // wrap to zero.
    const std::uint64_t raised = std::min(fraction, UINT64_MAX - kSlack) + kSlack;

    // Multiplies the 64-bit fraction by 10^9 in two halves, as the whole product would not fit 64
    // bits. Half a second is 2^63: its high half 2^31 times 10^9, shifted down by 32, gives
    // 500000000. The result stays below 10^9, so no carry into the seconds is needed.
    const std::uint64_t low = (raised & UINT32_MAX) * kNanosecondsPerSecond;
    const std::uint64_t high = (raised >> 32) * kNanosecondsPerSecond;
    return static_cast<int>((high + (low >> 32)) >> 32);
}

/// Reads a group of the text form; `fill` stands for the characters that the text lacks.
int ReadGroup(std::string_view text, std::size_t position, std::size_t width, char fill = '\0') noexcept
{
    // Room for the widest group, the four-digit year, and the terminator that `atoi` needs.
    char group[5] = {};
    std::fill_n(group, width, fill);
    // A group cut short keeps the fill behind its digits: with '0', a lone "5" in the milliseconds
    // reads as 500. With the default fill it ends there and reads as 5, and a group that is wholly
    // absent reads as 0.
    if (position < text.size())
        text.copy(group, width, position);
    return std::atoi(group);
}

} // namespace

// The words follow the memory layout of `Fixed128`: the first two are the fraction, the last two
// the whole seconds.
TimeStamp::TimeStamp(const unsigned int (&words)[4]) noexcept : m_value(std::bit_cast<Fixed128>(words)) {}

// Whole seconds given as a 64-bit integer count from the stamp's own epoch, whereas the overload
// that takes a double counts from year 0. The argument's type alone picks the origin.
TimeStamp::TimeStamp(std::int64_t seconds, double fraction) noexcept
{
    SetSecondsAndFraction(seconds, fraction);
}

TimeStamp::TimeStamp(double secondsSinceYear0, double fraction) noexcept
{
    SetSecondsSinceYear0(secondsSinceYear0, fraction);
}

TimeStamp::TimeStamp(double secondsSinceYear0) noexcept : TimeStamp(secondsSinceYear0, 0.0) {}

TimeStamp::TimeStamp(int year, int month, int day, int hour, int minute, int second, int millisecond, int microsecond,
                     int nanosecond) noexcept
{
    Set(year, month, day, hour, minute, second, millisecond, microsecond, nanosecond);
}

TimeStamp::TimeStamp(const SYSTEMTIME& time) noexcept
{
    Set(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, time.wMilliseconds, 0, 0);
}

TimeStamp::TimeStamp(const std::tm& time) noexcept
{
    // `tm` counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    Set(time.tm_year + kTmFirstYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, 0, 0, 0);
}

TimeStamp::TimeStamp(const char* text) noexcept
{
    Parse(text);
}

void TimeStamp::SetSecondsAndFraction(std::int64_t seconds, double fraction) noexcept
{
    // Only the fraction half is taken: 1.25 stores a quarter second and adds nothing to the
    // seconds.
    m_value = {Fixed128::FromDouble(fraction).fraction, seconds};
}

void TimeStamp::SetSecondsSinceYear0(double seconds, double fraction) noexcept
{
    // Unlike `SetSecondsAndFraction`, this is a full sum, so a fraction of 1.25 also moves the
    // seconds on by one.
    m_value = Fixed128::Sum(seconds - kEpochSinceYear0, fraction);
}

void TimeStamp::Set(int year, int month, int day, int hour, int minute, int second, int millisecond, int microsecond,
                    int nanosecond) noexcept
{
    const auto narrow = [](int value) { return static_cast<short>(value); };
    Set({narrow(year), narrow(month), narrow(day), narrow(hour), narrow(minute), narrow(second), narrow(millisecond),
         narrow(microsecond), narrow(nanosecond)});
}

void TimeStamp::Set(const Components& parts) noexcept
{
    // A negative part becomes its 32-bit unsigned value, so the remainder taken below still lies
    // within one second.
    const auto widen = [](short value) -> std::uint64_t { return static_cast<std::uint32_t>(value); };
    const std::uint64_t nanoseconds =
        (widen(parts.millisecond) * 1000 + widen(parts.microsecond)) * 1000 + widen(parts.nanosecond);
    const std::int64_t seconds =
        DateToSeconds(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
    // Whole seconds among the small parts are dropped, not carried: 1500 milliseconds store half a
    // second.
    SetSecondsAndFraction(seconds - kEpochSinceYear0,
                          static_cast<double>(nanoseconds % kNanosecondsPerSecond) / kNanosecondsPerSecond);
}

void TimeStamp::SetWithFraction(int year, int month, int day, int hour, int minute, int second,
                                double fraction) noexcept
{
    // Without a year and a month the parts are a length of time, whose day is a count of days and
    // no calendar date. It is stored from the same zero as seconds since year 0.
    const bool isSpan = year == 0 && month == 0;
    const std::int64_t seconds =
        isSpan ? SpanToSeconds(day, hour, minute, second) : DateToSeconds(year, month, day, hour, minute, second);
    SetSecondsAndFraction(seconds - kEpochSinceYear0, fraction);
}

void TimeStamp::SetDate(const DATE& date) noexcept
{
    using namespace std::chrono;
    constexpr auto kFirstDay = (sys_days(year::min() / January / 1) - kAutomationEpoch).count();
    constexpr auto kLastDay = (sys_days(year::max() / December / 31) - kAutomationEpoch).count();
    // Written as a negated range test so that NaN, which fails every comparison, is caught as
    // well. The last day is excluded because rounding below may still add a day.
    if (!(date >= kFirstDay && date < kLastDay))
    {
        *this = TimeStamp();
        return;
    }

    // The time of day counts forward on either side of the epoch, so it is rounded apart from the day.
    const double wholeDays = std::trunc(date);
    // -1.25 is day -1 and 0.25 of a day forward, 21600 seconds: 29 December 1899, 06:00. A time of
    // day that rounds up to 86400 seconds moves to the next day at midnight.
    const auto rounded = static_cast<int>(std::lround(std::abs(date - wholeDays) * kSecondsPerDay));
    const year_month_day day(kAutomationEpoch + days(static_cast<int>(wholeDays) + rounded / kSecondsPerDay));
    const int second = rounded % kSecondsPerDay;
    // The hour stays 0 and the minutes carry the whole time of day: 06:00 is passed as minute 360.
    Set(static_cast<int>(day.year()), static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), 0,
        second / kSecondsPerMinute, second % kSecondsPerMinute, 0, 0, 0);
}

void TimeStamp::Parse(const char* text) noexcept
{
    // A null pointer reads like an empty text, in which each group is 0.
    const std::string_view form = text ? text : "";
    const int year = ReadGroup(form, 0, 4);
    // A sign can be part of the four year characters: "-001" reads as -1 and gives the start of
    // year 0.
    if (year < 0)
    {
        SetSecondsSinceYear0(0, 0);
        return;
    }
    Set(year, ReadGroup(form, 4, 2), ReadGroup(form, 6, 2), ReadGroup(form, 8, 2), ReadGroup(form, 10, 2),
        ReadGroup(form, 12, 2), ReadGroup(form, 14, 3, '0'), ReadGroup(form, 17, 3, '0'), ReadGroup(form, 20, 3, '0'));
}

double TimeStamp::GetFractionDouble() const noexcept
{
    // With the integer half set to zero, the fraction comes back without a sign, also for times
    // before the epoch.
    return Fixed128{m_value.fraction, 0}.ToDouble();
}

TimeStamp::Components TimeStamp::GetComponents() const noexcept
{
    const std::int64_t seconds = GetSeconds();
    // Near the top of the range, adding the offset would overflow, so such seconds are converted
    // without it.
    const CalendarTime time =
        SecondsToDate(seconds > INT64_MAX - kEpochSinceYear0 ? seconds : seconds + kEpochSinceYear0);
    const int nanoseconds = ToNanoseconds(m_value.fraction);
    return {.year = static_cast<short>(time.year),
            .month = static_cast<short>(time.month),
            .day = static_cast<short>(time.day),
            .hour = static_cast<short>(time.hour),
            .minute = static_cast<short>(time.minute),
            .second = static_cast<short>(time.second),
            .millisecond = static_cast<short>(nanoseconds / 1'000'000),
            .microsecond = static_cast<short>(nanoseconds / 1000 % 1000),
            .nanosecond = static_cast<short>(nanoseconds % 1000)};
}

SYSTEMTIME TimeStamp::GetSystemTime() const noexcept
{
    const Components parts = GetComponents();
    // The weekday is not computed and stays 0; what lies below a millisecond is lost.
    SYSTEMTIME time{};
    time.wYear = parts.year;
    time.wMonth = parts.month;
    time.wDay = parts.day;
    time.wHour = parts.hour;
    time.wMinute = parts.minute;
    time.wSecond = parts.second;
    time.wMilliseconds = parts.millisecond;
    return time;
}

std::tm TimeStamp::GetTm() const noexcept
{
    const Components parts = GetComponents();
    // Weekday, day of the year and the daylight saving flag stay 0.
    std::tm time{};
    time.tm_year = parts.year - kTmFirstYear;
    time.tm_mon = parts.month - 1;
    time.tm_mday = parts.day;
    time.tm_hour = parts.hour;
    time.tm_min = parts.minute;
    time.tm_sec = parts.second;
    return time;
}

DATE TimeStamp::ToDate() const noexcept
{
    using namespace std::chrono;
    const Components parts = GetComponents();
    const sys_days day = year(parts.year) / parts.month / parts.day;
    const auto wholeDays = static_cast<double>((day - kAutomationEpoch).count());
    const double timeOfDay = SpanToSeconds(0, parts.hour, parts.minute, parts.second) * (1.0 / kSecondsPerDay);
    // Mirrors `SetDate`: before the epoch the time of day is taken away from the negative day, so
    // 29 December 1899, 06:00 gives -1 - 0.25 = -1.25. Fractions of a second are not carried over.
    return wholeDays >= 0 ? wholeDays + timeOfDay : wholeDays - timeOfDay;
}

// The buffer must hold `width` + 1 characters. A width of 8 yields the date alone, which `Parse`
// reads back as midnight; a negative width leaves the buffer untouched.
void TimeStamp::Format(int width, char* buffer) const noexcept
{
    if (width < 0)
        return;

    const Components parts = GetComponents();
    char text[64];
    // The year is held to four digits because `Parse` finds each group by its position.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%03d%03d%03d",
                  std::clamp<int>(parts.year, 0, kLastTextYear), parts.month, parts.day, parts.hour, parts.minute,
                  parts.second, parts.millisecond, parts.microsecond, parts.nanosecond);
    // Clearing first supplies the terminator and fills whatever the text does not reach.
    std::memset(buffer, 0, static_cast<std::size_t>(width) + 1);
    std::memcpy(buffer, text, std::min(width, kTextLength));
}
