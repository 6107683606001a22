/*
 * Checks a number parser through its two forms of call. Given a length, it reads with the
 * separators and exponent letter set on the object; given an end pointer, it reads C notation
 * whatever decimal separator is set, and reports where the token ended.
 */
#include "base/hv/util/conv/NumericFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hv::util::conv;

namespace
{

TEST(NumericFormat, FollowsItsSeparatorsAndExponentLetter)
{
    const auto format = CreateNumericFormat();
    EXPECT_EQ(format->ToDouble(L"1.5e2junk", 9), 150);
    EXPECT_EQ(format->ToDouble(L"12345", 3), 123);

    format->SetDecimalSeparator(L',');
    format->SetGroupSeparator(L'.');
    format->SetExponentLetter(L'x');
    EXPECT_EQ(format->ToDouble(L"1.234,5", 7), 1234.5);
    EXPECT_EQ(format->ToDouble(L"1X3", 3), 1000);
    EXPECT_EQ(format->ToLong(L" -1.234,9", 9), -1234);
    // 2^53 + 1 has no exact double, so the integer cannot be read by way of one. The length of 99
    // is past the terminator, which ends the text.
    EXPECT_EQ(format->ToInt64(L"9.007.199.254.740.993", 99), 9007199254740993);
}

TEST(NumericFormat, ReadsOneTokenInTheNotationOfC)
{
    const auto format = CreateNumericFormat();
    format->SetDecimalSeparator(L',');
    const wchar_t* end = nullptr;

    EXPECT_EQ(format->ToDouble(L"12.5 rest", &end), 12.5);
    EXPECT_STREQ(end, L" rest");
    // The token runs to the white space, not to the last digit: the x is skipped and the end is
    // the tab.
    EXPECT_EQ(format->ToLong(L"7x\t8", &end), 7);
    EXPECT_STREQ(end, L"\t8");
    EXPECT_EQ(format->ToInt64(L"-5000000000", &end), -5000000000);

    EXPECT_TRUE(std::isnan(format->ToDouble(L"NaN", &end)));
    EXPECT_EQ(format->ToDouble(L"-INF", &end), -HUGE_VAL);
    EXPECT_EQ(format->ToDouble(L"nan", &end), 0);
    EXPECT_EQ(format->ToDouble(L"-1e999", &end), -HUGE_VAL);
    EXPECT_EQ(format->ToDouble(L"1e-999", &end), 0);
}

TEST(NumericFormat, StopsAfterSixtyCharacters)
{
    const std::wstring text = L"1" + std::wstring(99, L'0');
    const auto format = CreateNumericFormat();
    const wchar_t* end = nullptr;
    EXPECT_EQ(format->ToDouble(text.c_str(), text.size()), 1e59);
    EXPECT_EQ(format->ToDouble(text.c_str(), &end), 1e59);
    EXPECT_EQ(end, text.c_str() + 60);
}

} // namespace
