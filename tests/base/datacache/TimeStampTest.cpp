/*
 * Exercises a time stamp kept as a binary fraction and a signed count of seconds since 1904,
 * together with the calendar arithmetic beneath it. Values enter as raw words, components, text,
 * doubles, system times or automation dates, and mostly leave as 23 digits of text, which the
 * tests compare. The calendar is checked against std::chrono and the automation dates against the
 * Windows conversion, while other expectations are written out by hand.
 */
#include "base/datacache/TimeStamp.h"

#include "base/datacache/Calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace DataCache;

namespace
{

// Format writes a terminator after the requested width, hence the extra character.
std::string TextOf(const TimeStamp& time)
{
    char text[TimeStamp::kTextLength + 1];
    time.Format(TimeStamp::kTextLength, text);
    return text;
}

TimeStamp FromDate(DATE date)
{
    TimeStamp time;
    time.SetDate(date);
    return time;
}

TEST(Calendar, AgreesWithTheStandardLibraryExceptForTheLeapDayOfYear0)
{
    using namespace std::chrono;
    constexpr sys_days kFirstDay = year(0) / January / 1;
    // std::chrono treats year 0 as a leap year, but the tested calendar gives it 365 days. This
    // day therefore has no counterpart, and every later day has a number one lower.
    constexpr sys_days kLeapDay = year(0) / February / 29;

    for (sys_days day = year(-1300) / January / 1; day < year(10000) / January / 1; day += days(1))
    {
        if (day == kLeapDay)
            continue;
        const year_month_day date(day);
        const CalendarTime expected{static_cast<int>(date.year()),
                                    static_cast<int>(unsigned(date.month())),
                                    static_cast<int>(unsigned(date.day())),
                                    23,
                                    59,
                                    58};
        // 86398 is 23:59:58 in seconds. Being so close to midnight, it would land on another day
        // if negative counts were rounded toward zero instead of down.
        const std::int64_t seconds = ((day - kFirstDay).count() - (day > kLeapDay ? 1 : 0)) * 86400ll + 86398;

        ASSERT_EQ(DateToSeconds(static_cast<int>(expected.year), expected.month, expected.day, 23, 59, 58), seconds);
        ASSERT_EQ(SecondsToDate(seconds), expected) << seconds;
    }
}

TEST(TimeStamp, IsStoredAsFractionThenSecondsSince1904)
{
    // The words run from the low half of the fraction to the high half of the seconds. Only the
    // top bit set means the lowest possible count of seconds, which is also what a default
    // TimeStamp holds.
    const unsigned int invalid[4] = {0, 0, 0, 0x80000000};
    const unsigned int minuteAndHalfSecond[4] = {0, 0x80000000, 60, 0};
    // The seconds are -1 and the fraction is 0.75, so this is a quarter of a second before 1904.
    const unsigned int justBefore[4] = {0, 0xC0000000, 0xFFFFFFFF, 0xFFFFFFFF};

    EXPECT_EQ(TimeStamp(invalid), TimeStamp());
    EXPECT_EQ(TimeStamp(minuteAndHalfSecond), TimeStamp(1904, 1, 1, 0, 1, 0, 500, 0, 0));
    EXPECT_EQ(TextOf(TimeStamp(justBefore)), "19031231235959750000000");
    EXPECT_EQ(TimeStamp(justBefore).ToDouble(), -0.25);
    EXPECT_LT(TimeStamp(), TimeStamp(-1e15));
    EXPECT_LT(TimeStamp(justBefore), TimeStamp(minuteAndHalfSecond));
}

TEST(TimeStamp, EveryPartOfASecondSurvives)
{
    for (short first = 0; first < 1000; ++first)
    {
        for (short second = 0; second < 1000; second += 37)
        {
            // The last three components are milliseconds, microseconds and nanoseconds. Few
            // decimal fractions are exact in binary, so each must come back unchanged after
            // storage, and again after a trip through text. The 1850 row covers negative seconds.
            for (const TimeStamp::Components parts : {TimeStamp::Components{2007, 1, 15, 9, 30, 5, first, second, 0},
                                                      TimeStamp::Components{1850, 1, 15, 9, 30, 5, 0, first, second},
                                                      TimeStamp::Components{2007, 1, 15, 9, 30, 5, second, 999, first}})
            {
                TimeStamp time;
                time.Set(parts);
                ASSERT_EQ(time.GetComponents(), parts) << first << ' ' << second;
                ASSERT_EQ(TimeStamp(TextOf(time).c_str()), time);
            }
        }
    }
}

TEST(TimeStamp, TruncatesFractionsToTheNanosecondTheyStandFor)
{
    // The double just below 0.011 still prints as 11 ms, yet 1.9 ns is cut to 1 ns and the largest
    // double below 1 does not carry into the next second.
    const std::pair<double, const char*> cases[] = {
        {0.011, "011000000"},        {std::nextafter(0.011, 0), "011000000"},
        {0.0000000019, "000000001"}, {std::nextafter(1.0, 0), "999999999"},
        {2.5, "500000000"},          {-0.25, "750000000"},
    };
    // The type of the first argument selects the starting point: an std::int64_t counts from 1904,
    // a double from year 0.
    for (const auto& [fraction, digits] : cases)
        EXPECT_EQ(TextOf(TimeStamp(std::int64_t{0}, fraction)), std::string("19040101000000") + digits);

    const unsigned int allBits[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0, 0};
    EXPECT_EQ(TextOf(TimeStamp(allBits)), "19040101000000999999999");
}

TEST(TimeStamp, AbsorbsComponentsOutOfRange)
{
    // Month 13 and day 0 both become 1, and 1500 ms keep only their 500.
    EXPECT_EQ(TextOf(TimeStamp(2007, 13, 0, 0, 0, 0, 1500, 0, 0)), "20070101000000500000000");
    // Day, hour and second do carry: 32 January is 1 February, 25 hours lead to 01:00 on the 2nd,
    // and -1 second steps back to 00:59:59.
    EXPECT_EQ(TextOf(TimeStamp(2007, 1, 32, 25, 0, -1, 0, 0, 0)), "20070202005959000000000");
    EXPECT_EQ(TextOf(TimeStamp(0, 2, 29, 0, 0, 0, 0, 0, 0)), "00000301000000000000000");
    // The components can hold year -1, but the text has four unsigned digits for the year and
    // shows 0000 instead. Year 12000 is likewise written as 9999.
    EXPECT_EQ(TimeStamp(-1.0).GetComponents(), (TimeStamp::Components{-1, 12, 31, 23, 59, 59}));
    EXPECT_EQ(TextOf(TimeStamp(-1.0)), "00001231235959000000000");
    EXPECT_EQ(TextOf(TimeStamp(12000, 3, 4, 0, 0, 0, 0, 0, 0)), "99990304000000000000000");
    EXPECT_EQ(TextOf(TimeStamp(INT64_MAX, 0.0)).size(), 23u);
}

TEST(TimeStamp, CountsSecondsAndSpansFromYear0)
{
    // 60084288000 is 695420 days of 86400 seconds, the distance from year 0 to 1904. The fraction
    // may exceed 1 and then carries.
    EXPECT_EQ(TextOf(TimeStamp(60084288000.0, 1.5)), "19040101000001500000000");

    TimeStamp time;
    // With year and month both 0 the day is a plain number of days, so 30000 gives 30000 whole
    // days. With month 1 it is a date, and day 2 lies one day after the start.
    time.SetWithFraction(0, 0, 30000, 1, 2, 3, 0.5);
    EXPECT_EQ(time.ToSecondsSinceYear0(), 30000 * 86400.0 + 3723.5);
    time.SetWithFraction(0, 1, 2, 1, 2, 3, 0.5);
    EXPECT_EQ(time.ToSecondsSinceYear0(), 86400 + 3723.5);
}

TEST(TimeStamp, ParsesTheBeginningOfItsTextForm)
{
    // Digits after the seconds are read as decimals of a second: a lone 5 means 500 ms and 01145
    // means 11.45 ms. Missing months and days count as 1, and reading ends at the first character
    // that does not belong.
    const std::pair<const char*, const char*> cases[] = {
        {"20070115093005123456789xyz", "20070115093005123456789"},
        {"2007", "20070101000000000000000"},
        {"2007031", "20070301000000000000000"},
        {"200701150930055", "20070115093005500000000"},
        {"2007011509300501145", "20070115093005011450000"},
        {"-1230115", "00000101000000000000000"},
        {"", "00000101000000000000000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextOf(TimeStamp(text)), expected) << text;
}

TEST(TimeStamp, FormatsIntoExactlyTheGivenWidth)
{
    // The buffer is prefilled with question marks, so any character written beyond the width would
    // show. Underscores stand for the zeros, which pad the text when the width exceeds its 23
    // digits.
    const auto format = [](int width) {
        std::string buffer(27, '?');
        TimeStamp("20070115093005123456789").Format(width, buffer.data());
        std::ranges::replace(buffer, '\0', '_');
        return buffer;
    };
    EXPECT_EQ(format(-1), "???????????????????????????");
    EXPECT_EQ(format(0), "_??????????????????????????");
    EXPECT_EQ(format(8), "20070115_??????????????????");
    EXPECT_EQ(format(25), "20070115093005123456789___?");
}

TEST(TimeStamp, ExchangesSystemTimesAndTm)
{
    // SYSTEMTIME has the day of the week between month and day, so the second 2 is Tuesday.
    const TimeStamp time(SYSTEMTIME{2000, 2, 2, 29, 13, 14, 15, 11});
    EXPECT_EQ(TextOf(time), "20000229131415011000000");
    EXPECT_EQ(TimeStamp(time.GetSystemTime()), time);

    // A tm counts years from 1900 and months from 0, and has no milliseconds, so the 11 ms are
    // gone on the way back.
    const std::tm fields = time.GetTm();
    EXPECT_EQ(fields.tm_year, 100);
    EXPECT_EQ(fields.tm_mon, 1);
    EXPECT_EQ(TextOf(TimeStamp(fields)), "20000229131415000000000");
}

TEST(TimeStamp, AutomationDatesAgreeWithTheSystem)
{
    for (int day = -100'000; day < 200'000; day += 97)
    {
        // In a negative automation date the fraction still runs forward from midnight: -1.25 is
        // 06:00 on day -1. The time is therefore subtracted from a negative day to move it away
        // from zero.
        const double timeOfDay = std::abs(day) % 86400 / 86400.0;
        const DATE date = day < 0 ? day - timeOfDay : day + timeOfDay;
        SYSTEMTIME expected;
        ASSERT_TRUE(VariantTimeToSystemTime(date, &expected));
        ASSERT_EQ(TextOf(FromDate(date)), TextOf(TimeStamp(expected))) << date;
        ASSERT_NEAR(TimeStamp(expected).ToDate(), date, 1e-9);
    }
}

TEST(TimeStamp, AutomationDatesRoundIntoTheFollowingDay)
{
    EXPECT_EQ(TextOf(FromDate(1.9999999)), "19000101000000000000000");
    EXPECT_EQ(TextOf(FromDate(-1.25)), "18991229060000000000000");
    // Rounding the number itself would give -2, which is 28 December. The time of day has to be
    // rounded first and then carried forward, from the 29th to the 30th.
    EXPECT_EQ(TextOf(FromDate(-1.9999999)), "18991230000000000000000");
    EXPECT_EQ(FromDate(1e300), TimeStamp());
    EXPECT_EQ(FromDate(std::nan("")), TimeStamp());
}

} // namespace
