#include "base/datacache/Calendar.h"

#include <array>

namespace DataCache
{
namespace
{

constexpr int kMonthsPerYear = 12;
constexpr int kYearsPerCycle = 400;
constexpr int kDaysPerCycle = 146097;

bool IsLeapYear(std::int64_t year) noexcept
{
    return year != 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int64_t DaysBeforeYear(std::int64_t year) noexcept
{
    const std::int64_t yearsPassed = year > 0 ? year - 1 : year;
    return 365 * year + yearsPassed / 4 - yearsPassed / 100 + yearsPassed / 400;
}

int DaysBeforeMonth(std::int64_t year, int month) noexcept
{
    static constexpr std::array kCommonYear{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kCommonYear[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

std::int64_t YearOfDay(std::int64_t day) noexcept
{
    // The mean length of a year gives an estimate that is off by at most one.
    std::int64_t year = day * kYearsPerCycle / kDaysPerCycle;
    while (DaysBeforeYear(year) > day)
        --year;
    while (DaysBeforeYear(year + 1) <= day)
        ++year;
    return year;
}

} // namespace

std::int64_t DateToSeconds(int year, int month, int day, int hour, int minute, int second) noexcept
{
    if (month < 1 || month > kMonthsPerYear)
        month = 1;
    if (day == 0)
        day = 1;
    return SpanToSeconds(DaysBeforeYear(year) + DaysBeforeMonth(year, month) + day - 1, hour, minute, second);
}

CalendarTime SecondsToDate(std::int64_t seconds) noexcept
{
    std::int64_t day = seconds / kSecondsPerDay;
    auto secondOfDay = static_cast<int>(seconds % kSecondsPerDay);
    if (secondOfDay < 0)
    {
        --day;
        secondOfDay += kSecondsPerDay;
    }

    const std::int64_t year = YearOfDay(day);
    const auto dayOfYear = static_cast<int>(day - DaysBeforeYear(year));
    int month = kMonthsPerYear;
    while (DaysBeforeMonth(year, month) > dayOfYear)
        --month;

    return {.year = year,
            .month = month,
            .day = dayOfYear - DaysBeforeMonth(year, month) + 1,
            .hour = secondOfDay / kSecondsPerHour,
            .minute = secondOfDay % kSecondsPerHour / kSecondsPerMinute,
            .second = secondOfDay % kSecondsPerMinute};
}

} // namespace DataCache
