#pragma once

// The calendar of the data cache: Gregorian, continued backward through a year 0 that is not a leap year.

#include <cstdint>

namespace DataCache
{

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct CalendarTime
{
    std::int64_t year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime&) const = default;
};

/// Seconds since 0000-01-01. A month outside 1 to 12 counts as January and day 0 as the first; every other excess
/// simply adds on.
std::int64_t DateToSeconds(int year, int month, int day, int hour, int minute, int second) noexcept;

/// Splits seconds since 0000-01-01.
CalendarTime SecondsToDate(std::int64_t seconds) noexcept;

/// The length of a span of time; its parts may exceed their usual ranges.
constexpr std::int64_t SpanToSeconds(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                     std::int64_t seconds) noexcept
{
    return days * kSecondsPerDay + hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
}

} // namespace DataCache
