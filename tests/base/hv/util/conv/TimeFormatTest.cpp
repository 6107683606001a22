/*
 * Checks two conversions of time: a formatter that writes and reads components by a pattern of
 * letters, and a parser for fixed layouts. Tables of cases feed the helpers Write and Read, which
 * hand over output that already holds old values, so a field or text that is left untouched shows
 * up as a wrong result.
 */
#include "base/hv/util/conv/TimeFormat.h"

#include "base/hv/util/conv/FixedDateTime.h"
#include "main/Text.h"

using namespace hv::util::conv;

namespace
{

struct Case
{
    const wchar_t* format;
    TimeComponents time;
    const wchar_t* text;
};

std::wstring Write(const ITimeFormat& format, const TimeComponents& time)
{
    String text = L"old";
    return Exact(format.Format(time, text));
}

TimeComponents Read(const ITimeFormat& format, const String& text)
{
    TimeComponents time{9, 9, 9, 9, 9, 9, 0.9};
    return format.Parse(text, time);
}

TEST(TimeFormat, ReadsWhatItWrites)
{
    // Two-digit years cover 1960 to 2059, so 59 is 2059 and 60 is 1960. With a marker, hour 0
    // becomes 12 a, 12 stays 12 p and 13 becomes 1 PM.
    const Case cases[] = {
        {L"YYYYMMDDhhmmss", {2006, 5, 4, 3, 2, 1}, L"20060504030201"},
        {L"YYYYMMDD-hhmmP", {2006, 5, 4, 15, 2}, L"20060504-0302P"},
        {L"DD.MM.YYYY, hh:mm:ss", {2006, 5, 4, 3, 2, 1}, L"04.05.2006, 03:02:01"},
        {L"D.M.YYYY", {2006, 12, 4}, L"4.12.2006"},
        {L"(YYYY)", {2006}, L"2006"},
        {L"YY", {2059}, L"59"},
        {L"YY", {1960}, L"60"},
        {L"hh:mm p", {.hour = 0, .minute = 5}, L"12:05 a"},
        {L"hh:mm p", {.hour = 12}, L"12:00 p"},
        {L"h:mmPP", {.hour = 13, .minute = 5}, L"1:05PM"},
        {L"hh:mm Pppp", {.hour = 9}, L"09:00 A.m."},
        {L"PP h", {.hour = 12}, L"PM 12"},
        {L"PP h", {.hour = 0}, L"AM 12"},
        {L"ss.fff", {.second = 1, .fraction = 0.25}, L"01.250"},
    };
    for (const auto& [format, time, text] : cases)
    {
        const auto formatter = CreateTimeFormat(format);
        EXPECT_EQ(Write(*formatter, time), text) << format;
        EXPECT_EQ(Read(*formatter, text), time) << format;
    }
}

TEST(TimeFormat, CutsFractionsWithoutRounding)
{
    // "fff" yields 2345, one digit beyond its letters, while "ff" on 0.2309 yields 23, because
    // that extra digit is 0. Of twelve letters, ten get real digits and the rest are filled with
    // zeros.
    const Case cases[] = {
        {L"fff", {.fraction = 0.23459}, L"2345"},
        {L"ff", {.fraction = 0.2309}, L"23"},
        {L"ffffffffffff", {.fraction = 1.0 / 3}, L"333333333300"},
        {L"f", {.fraction = 0.99999999999}, L"99"},
    };
    for (const auto& [format, time, text] : cases)
        EXPECT_EQ(Write(*CreateTimeFormat(format), time), text) << format;
}

TEST(TimeFormat, LinesUpTextThatDeviates)
{
    // Missing parts become 0, as the year and seconds of "4.5 3:02" do. An hour above 12 is kept
    // despite a marker: 15:02 PM is 15, not 27.
    const Case cases[] = {
        {L"DD.MM.YYYY hh:mm:ss", {0, 5, 4, 3, 2}, L"4.5 3:02"},
        {L"DD.MM.YYYY", {2006, 5, 4}, L"4/5/2006 17"},
        {L"h:mm:ss P", {.hour = 15, .minute = 2}, L"3:02 PM"},
        {L"h:mm P", {.hour = 15, .minute = 2}, L"3:02pm"},
        {L"h:mm P", {.hour = 15, .minute = 2}, L"15:02 PM"},
        {L"YYYYMMDDhh", {2006, 5, 1}, L"2006051"},
        {L"YY-MM", {}, L"junk"},
        {L"", {}, L"2006"},
    };
    for (const auto& [format, time, text] : cases)
        EXPECT_EQ(Read(*CreateTimeFormat(format), text), time) << format << " on " << text;
}

TEST(TimeFormat, TranslatesLettersAndForgetsTheFormerFormat)
{
    const TimeComponents time{2006, 5, 4, 15, 2, 1};
    const auto formatter = CreateTimeFormat(L"yyyymmDDhhnnP", L"ymdhnsf");
    EXPECT_EQ(Write(*formatter, time), L"200605040302P");

    // The former letters are gone: m is the minute again, 2, where "ymdhnsf" made it the month, 5.
    // Without a marker the hour is 15.
    EXPECT_TRUE(formatter->SetFormat(L"h:m"));
    EXPECT_EQ(Write(*formatter, time), L"15:2");
    EXPECT_EQ(Read(*formatter, L"15:02"), (TimeComponents{.hour = 15, .minute = 2}));
}

TEST(TimeFormat, TheOlderVersionKnowsNoShortYearsAndNoMarker)
{
    const auto formatter = CreateTimeFormat_1_3(L"jj P hh x ss", L"jMDhmsfx");
    EXPECT_EQ(Write(*formatter, {.year = 2006, .hour = 15}), L"2006 P 15 x 00");
    EXPECT_EQ(Read(*formatter, L"06 P 03"), (TimeComponents{.year = 6, .hour = 3}));

    // When a field occurs twice, the newer version adds the values, 3 + 2, and the older one keeps
    // the last.
    EXPECT_EQ(Read(*CreateTimeFormat(L"h+h"), L"3+2").hour, 5);
    EXPECT_EQ(Read(*CreateTimeFormat_1_3(L"h+h"), L"3+2").hour, 2);
}

TEST(FixedDateTime, ReadsUpToTheFirstFieldThatFails)
{
    // The year is read first though it stands after the month, so "04.x5.2006" still fills one
    // field. A short group of fraction digits is filled up with zeros: 1234 gives 123 and 400.
    const struct
    {
        const wchar_t* text;
        int filled;
        TimeStamp::Components time;
    } cases[] = {
        {L"04.05.2006 03:02:01.1234567899", 9, {2006, 5, 4, 3, 2, 1, 123, 456, 789}},
        {L"04.05.2006 03:02:01.1234x6", 8, {2006, 5, 4, 3, 2, 1, 123, 400}},
        {L"04.05.2006 03:0", 4, {2006, 5, 4, 3}},
        {L"04.x5.2006", 1, {2006}},
        {L"04.05.200", 0, {}},
        {L"20060504030201123456789", 6, {2006, 5, 4, 3, 2, 1}},
        {L"2006050", 0, {}},
    };
    for (const auto& [text, filled, expected] : cases)
    {
        TimeStamp::Components time{9, 9, 9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(ParseFixedDateTime(text, time), filled) << text;
        EXPECT_EQ(time, expected) << text;
    }
}

} // namespace
