/*
 * Checks that date and time text is parsed by column position, and that formatting drops the
 * separators of absent fields.
 */
#include "browser/model/DateTimeText.h"
#include "main/Text.h"

namespace
{

TEST(DateTimeText, FieldsAreReadAtTheirPlacesInThePattern)
{
    const DateTimeFields fields{987, 1, 15, 8, 5, 9};
    EXPECT_EQ(Exact(FormatDateTimeText(fields)), L"01/15/0987 08:05:09");
    EXPECT_EQ(ParseDateTimeText(L"01/15/0987 08:05:09"), fields);
    // Columns 0-1 give month 3, "x4" gives no day, columns 6-9 give year 2024; the dots pass for
    // slashes.
    EXPECT_EQ(ParseDateTimeText(L" 3.x4.2024"), (DateTimeFields{2024, 3}));
    EXPECT_EQ(ParseDateTimeText(L""), DateTimeFields());
}

TEST(DateTimeText, SeparatorsStandOnlyBetweenFields)
{
    const std::tm dated{.tm_sec = 9, .tm_min = 5, .tm_hour = 8, .tm_mday = 5, .tm_mon = 0, .tm_year = 107};
    // Year 0 (1900 - 1900) suppresses the date fields although tm_mday is 1.
    const std::tm timeOnly{.tm_hour = 10, .tm_mday = 1, .tm_year = -1900};
    const auto format = [](std::wstring_view pattern, const std::tm& fields) {
        return Exact(FormatTimeFields(SplitIntoLetterRuns(pattern), fields));
    };
    EXPECT_EQ(format(L"[d.m.yy, hhh-n] ", dated), L"5.1.2007, 008-5");
    EXPECT_EQ(format(L"mm/dd/yyyy hh:nn:ss", timeOnly), L"10:00:00");
    EXPECT_EQ(format(L"hh, dd.mm. nn", timeOnly), L"10. 00");
}

} // namespace
