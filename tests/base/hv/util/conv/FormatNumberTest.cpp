/*
 * Tests the formatting of numbers by picture strings, as decimals, exponents, hexadecimal, binary
 * or times. Each table row goes through ExpectTexts, which puts the user's decimal separator in
 * place of "_". Upper-case pictures may grow beyond their width, whereas lower-case ones answer
 * with asterisks when the value does not fit.
 */
#include "base/hv/util/conv/FormatNumber.h"

#include "base/datacache/TimeStamp.h"
#include "main/Text.h"

#include <cmath>

using namespace hv::util::conv;

namespace
{

struct Case
{
    const wchar_t* format;
    double value;
    /// With "_" for the user's decimal separator.
    std::wstring text;
};

void ExpectTexts(std::initializer_list<Case> cases)
{
    wchar_t separator[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    // Takes copies, because the elements of an initializer list are constant and the text is
    // changed below.
    for (auto [format, value, text] : cases)
    {
        std::ranges::replace(text, L'_', separator[0]);
        EXPECT_EQ(Exact(FormatNumber(value, format)), text) << format << " of " << value;
    }
}

double Seconds(const char* time)
{
    return TimeStamp(time).ToSecondsSinceYear0();
}

TEST(FormatNumber, PadsSignsAndRoundsDigitPictures)
{
    // Halves round away from zero, as 2.5 and -2.5 show. A sign takes one of the places, so -42 in
    // four gives "-042", and 99.999 rounds up to a sixth character. A leading bar drops trailing
    // zeros after the separator but keeps the separator.
    ExpectTexts({
        {L"D", 0, L"0"},
        {L"D", -42, L"-42"},
        {L"D", 2.5, L"3"},
        {L"D", -2.5, L"-3"},
        {L"D", 0x1p70, L"1180591620717411303424"},
        {L"ZZZZ", 42, L"0042"},
        {L"ZZZZ", -42, L"-042"},
        {L"DDDD", -42, L" -42"},
        {L"SDDD", 42, L" +42"},
        {L"MZZZ", 42, L" 042"},
        {L"MZZZ", -42, L"-042"},
        {L"DD.DD", 3.14159, L" 3_14"},
        {L"DD.DD", 99.999, L"100_00"},
        {L"D.ZZ", 0.125, L"0_13"},
        {L"D.DDD", 0.004, L"0_004"},
        {L"D.D", 0.004, L"0_0"},
        {L"D.DDDDDDDDDDDDDDDDDDDD", 0.1, L"0_10000000000000000555"},
        {L"DD.", 7, L" 7_"},
        {L".DD", 0.25, L"_25"},
        {L".DD", -0.25, L"-0_25"},
        {L"|DD.DDDD", 3.1, L" 3_1"},
        {L"|DD.DD", 30, L"30_"},
        {L"|D", 100, L"100"},
    });
}

TEST(FormatNumber, WritesExponents)
{
    // Rounding can raise the exponent: 9.99 becomes 10.0 at one decimal and is written as 1.0 with
    // exponent 1. M leaves a blank where S writes a plus.
    ExpectTexts({
        {kScientificPicture, 1.5, L" 1_500000000e+00"},
        {kScientificPicture, -1234.5, L"-1_234500000e+03"},
        {kScientificPicture, 0, L" 0_000000000e+00"},
        {kScientificPicture, 1e-300, L" 1_000000000e-300"},
        {L"DDD.DEMZZZ", 9.99, L"  1_0E 001"},
        {L"D.DESD", 1e12, L"1_0E+12"},
        {L"DESD", 1234, L"1E+3"},
        {L"DESD", -1234, L"-1_2E+3"},
        {L"|D.DDDESDD", 1.5e10, L"1_5E+10"},
    });
}

TEST(FormatNumber, WritesHexadecimalAndBinary)
{
    // Fractions are cut off, so 255.9 gives FF. Negative numbers take the smallest two's
    // complement of 1, 2 or 4 bytes: -128 is 80, but -129 needs FF7F. Digits start at the left and
    // blanks fill the rest.
    ExpectTexts({
        {L"$$$$", 255.9, L"FF  "},
        {L"$$$$", -128, L"80  "},
        {L"$", -129, L"FF7F"},
        {L"$", -32769, L"FFFF7FFF"},
        {L"$", 4294967295.0, L"FFFFFFFF"},
        {L"$$", 0, L"0 "},
        {L"'0x'$$' h'", 26, L"0x1A h"},
        {L"BBbb", 5, L"101 "},
    });
}

TEST(FormatNumber, WritesTimePictures)
{
    const double may = Seconds("20060504030201");
    // Lower-case fields keep a leading zero and upper-case ones drop it, so the 4th is "04" or
    // "4". A single D or M keeps just the last digit: 25 gives 5 and 12 gives 2. The names of days
    // and months are German.
    ExpectTexts({
        {L"DD.MM.YYYY", Seconds("20061225"), L"25.12.2006"},
        {L"D.M.YYYY", Seconds("20061225"), L"5.2.2006"},
        {L"DD.MM.YYYY", may, L"4.5.2006"},
        {L"dd.mm.yy hh:nn:ss", may, L"04.05.06 03:02:01"},
        {L"W, ww; T/ttttt", may, L"Donnerstag, Do; Mai/Mai"},
        {L"ttt W", Seconds("20240331"), L"Mae Sonntag"},
        {L"'Tag #' D", may, L"Tag # 4"},
        {L"#dd", may, L"04"},
        {L"ss,QqQ", may + 0.1, L"01,100"},
    });
}

TEST(FormatNumber, AnswersFailuresWithAsterisks)
{
    const double may = Seconds("20060504");
    // Usually one asterisk stands for each character of the picture, with the decimal separator
    // kept. 99.999 fails because it rounds to 100.00, one digit too many for "dd", and -42 because
    // its sign needs a third place. Misformed pictures, such as an open quote, fail the same way.
    ExpectTexts({
        {L"dd.dd", 123.4, L"**_**"},
        {L"dd.dd", 99.999, L"**_**"},
        {L"zz", -42, L"**"},
        {L"d.desd", 1e12, L"*_****"},
        {L"d.desd", -1, L"*_****"},
        {L"D", HUGE_VAL, L"*"},
        {L"DZ", 1, L"**"},
        {L"|SD", 1, L"***"},
        {L"S.Z", 1, L"*_*"},
        {L"DED", 1, L"***"},
        {L"ZESZZZZZ", 1, L"********"},
        {L"$'-'$", 1, L"*****"},
        {L"$B", 1, L"**"},
        {L"$$", 5e9, L"**"},
        {L"$'x", 1, L"***"},
        {L"$", std::nan(""), L"*"},
        {L"yy", 0, L"**"},
        {L"yy", 1e300, L"**"},
        {L"hhh", may, L"***"},
        {L"yyyyy", may, L"*****"},
        {L"yy x", may, L"****"},
        {L"#yy#", may, L"****"},
        {L"yy'x", may, L"****"},
    });
}

} // namespace
