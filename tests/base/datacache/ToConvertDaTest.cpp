/*
 * Tests the conversion of arrays of values between integers, floating-point numbers, time stamps
 * and strings. The fixture turns a single conversion into an optional, on which the Read and Write
 * helpers for text are built, and one visitor runs a check over every pair of listed types.
 * Formats are stored in the converter for each source or destination type and stay in force until
 * replaced, so later lines of a test can depend on earlier ones. The remaining tests cover
 * missing-value markers, ranges, exact 64-bit digits and the accepted format strings.
 */
#include "base/datacache/ToConvertDa.h"

#include "main/Text.h"

#include <cmath>

using namespace DataCache;

namespace
{

constexpr cValTypDa kConvertibleTypes[] = {eByteDa, eI16Da, eI32Da, eI64Da, eR32Da, eR64Da, eTimeDa, eStringDa, eU64Da};
constexpr auto kFails = std::nullopt;
const TimeStamp kMayFourth(2006, 5, 4, 3, 2, 1, 250, 0, 0);

// GoogleTest builds a new fixture for each test, so formats set in one test do not reach another.
class Converter : public testing::Test
{
protected:
    /// Nothing when the element fails.
    template <class To, class From>
    std::optional<To> Convert(const From& from) const
    {
        // The destination starts out value-initialized, which lets the check below prove that a
        // failed element was left untouched.
        To to{};
        const cErrCodeDa status = m_converter.Convert(&to, kValueTypeOf<To>, &from, kValueTypeOf<From>, 1);
        if (status == eOkDa)
            return to;
        EXPECT_EQ(status, eBadValueDa);
        EXPECT_EQ(to, To());
        return kFails;
    }

    template <class To>
    std::optional<To> Read(const String& text) const
    {
        return Convert<To>(text);
    }

    // A null format keeps the one already set for the type, which may come from an earlier Write
    // in the same test. A failed conversion gives the text "(failed)".
    template <class From>
    std::wstring Write(const From& from, const wchar_t* format = nullptr)
    {
        if (format)
            m_converter.SetFormat(format, kValueTypeOf<From>);
        return Exact(Convert<String>(from).value_or(L"(failed)"));
    }

    /// Calls `visit(To(), From())` for every pair of element types.
    template <class Visitor>
    static void ForEachPair(Visitor visit)
    {
        // Each runtime tag is turned into a compile-time type by VisitElementType, once for the
        // destination and, nested in it, once for the source.
        for (const cValTypDa destination : kConvertibleTypes)
            for (const cValTypDa source : kConvertibleTypes)
                VisitElementType(destination, [&]<class To>(std::type_identity<To>) {
                    VisitElementType(source, [&]<class From>(std::type_identity<From>) {
                        SCOPED_TRACE(testing::Message() << "type " << source << " to " << destination);
                        // This has to be decided at compile time, since otherwise visit would also
                        // be instantiated for types outside the list.
                        if constexpr (kIsConvertible<To> && kIsConvertible<From>)
                            visit(To(), From());
                    });
                });
    }

    template <class T>
    static constexpr bool kIsConvertible = std::ranges::count(kConvertibleTypes, kValueTypeOf<T>) != 0;

    ToConvertDa m_converter;
};

TEST_F(Converter, SupportsExactlyItsPairs)
{
    // Support is not symmetric: source 14 converts to destination 2, yet row 14 is empty. The
    // count of 0 lets null pointers be passed, so only the pair of types decides the status.
    const char* const supported[] = {
        // Sources 0 to 15, in a row for each destination.
        "................", ".++++++++..+....", ".++++++++..+..+.", ".++++++++..+.+..",
        ".++++++++..+....", ".++++++++..+....", ".++++++++..+++..", ".++++++++..+....",
        ".++++++++..+....", "................", "................", ".++++++++..+....",
        "................", "................", "................", "................",
    };
    for (int destination = 0; destination < 16; ++destination)
        for (int source = 0; source < 16; ++source)
            EXPECT_EQ(m_converter.Convert(nullptr, cValTypDa(destination), nullptr, cValTypDa(source), 0),
                      supported[destination][source] == '+' ? eOkDa : eNotSupportedDa)
                << source << " to " << destination;
}

TEST_F(Converter, EveryPairKeepsASmallValue)
{
    // The first parameter only supplies the type. When a time is involved the string must be a
    // time as well: 00000101000042 is 42 seconds after the start of year 0, just what
    // TimeStamp(42.0) stands for.
    const auto fortyTwo = []<class T>(const T&, bool isTimeText) -> T {
        if constexpr (std::is_same_v<T, String>)
            return isTimeText ? L"00000101000042" : L"42";
        else
            return T(42.0);
    };
    // With this picture a float or double is written as the bare 42 that the comparison expects.
    m_converter.SetFormat(L"D", eR32Da);
    m_converter.SetFormat(L"D", eR64Da);
    ForEachPair([&]<class To, class From>(const To& to, const From& from) {
        const bool withTime = kValueTypeOf<To> == eTimeDa || kValueTypeOf<From> == eTimeDa;
        EXPECT_EQ(Convert<To>(fortyTwo(from, withTime)), fortyTwo(to, withTime));
    });
}

TEST_F(Converter, EveryPairCarriesTheMarker)
{
    ForEachPair([&]<class To, class From>(const To&, const From&) {
        // Narrow sources are left out because their values stay ordinary numbers when widened:
        // below, an int16 of -32767 remains -32767 and a byte of 0 remains 0.
        if constexpr (sizeof(From) > sizeof(std::int16_t))
        {
            const To marker = ToConvertDa::GetNoValue<To>();
            const To converted = Convert<To>(ToConvertDa::GetNoValue<From>()).value();
            if constexpr (std::is_floating_point_v<To>)
                EXPECT_EQ(std::memcmp(&converted, &marker, sizeof marker), 0);
            else
                EXPECT_EQ(converted, marker);
        }
    });
    EXPECT_EQ(Convert<std::int32_t>(std::nan("")), 1234567890);
    EXPECT_EQ(Convert<std::int32_t>(std::int16_t{-32767}), -32767);
    EXPECT_EQ(Convert<std::int32_t>(std::uint8_t{0}), 0);
    // An infinity counts as missing for a type that has none, so it becomes the marker of the time
    // type. The same happens to the text INF read as an integer.
    EXPECT_EQ(Convert<TimeStamp>(HUGE_VAL), TimeStamp("99990909090909"));
    EXPECT_EQ(Write(String(L"NOVALUE")), L"NoValue");
}

TEST_F(Converter, GoesOnAfterAnElementThatFails)
{
    const std::int32_t source[] = {1, 300, 3};
    std::array<std::uint8_t, 3> destination{9, 9, 9};
    // 300 does not fit in a byte, so its element keeps the old 9. The 3 after it is still
    // converted, and the status reports that something failed.
    EXPECT_EQ(m_converter.Convert(destination.data(), eByteDa, source, eI32Da, 3), eBadValueDa);
    EXPECT_EQ(destination, (std::array<std::uint8_t, 3>{1, 9, 3}));
}

TEST_F(Converter, ChecksRangesAndSigns)
{
    EXPECT_EQ(Convert<std::uint8_t>(std::int16_t{-1}), kFails);
    EXPECT_EQ(Convert<std::int16_t>(32768), kFails);
    EXPECT_EQ(Convert<std::int32_t>(std::int64_t{INT32_MIN}), INT32_MIN);
    EXPECT_EQ(Convert<std::int32_t>(std::uint64_t{4000000000}), kFails);
    // A negative integer widens to uint64 by its bits, whereas the double -1.0 below is refused.
    EXPECT_EQ(Convert<std::uint64_t>(std::int16_t{-1}), UINT64_MAX);
    EXPECT_EQ(Convert<std::int16_t>(std::int8_t{-5}), -5);
    EXPECT_EQ(Convert<std::int32_t>(std::uint16_t{65535}), 65535);
    EXPECT_EQ(Convert<double>(UINT32_MAX), 4294967295.0);

    EXPECT_EQ(Convert<std::int32_t>(-2.9), -2);
    EXPECT_EQ(Convert<std::int32_t>(2147483648.0), kFails);
    EXPECT_EQ(Convert<std::int32_t>(2147483648.0f), kFails);
    // The range is tested before the fraction is cut off. Truncation alone would have made this an
    // acceptable 255.
    EXPECT_EQ(Convert<std::uint8_t>(255.5), kFails);
    // -2^63 is the lowest int64 and exact as a double, while 2^63 is the first value above the
    // range.
    EXPECT_EQ(Convert<std::int64_t>(-0x1p63), INT64_MIN);
    EXPECT_EQ(Convert<std::int64_t>(0x1p63), kFails);
    EXPECT_EQ(Convert<std::uint64_t>(-1.0), kFails);
    // A double too large for a float becomes infinity. Text behaves differently: reading "1e39" as
    // a float fails.
    EXPECT_EQ(Convert<float>(1e300), HUGE_VALF);

    EXPECT_EQ(Convert<std::int32_t>(kMayFourth), kFails);
    // 1e15 seconds is the last time accepted, and one second more is refused. A default TimeStamp,
    // which holds the lowest count, is refused too.
    EXPECT_EQ(Convert<TimeStamp>(TimeStamp(1e15)), TimeStamp(1e15));
    EXPECT_EQ(Convert<TimeStamp>(TimeStamp(1e15 + 1)), kFails);
    EXPECT_EQ(Convert<TimeStamp>(TimeStamp()), kFails);
}

TEST_F(Converter, A64BitIntegerWritesItsOwnDigitsWithTheDefaultPicture)
{
    // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold. Its last
    // digit survives only if the value never passes through a double.
    const std::pair<std::int64_t, const wchar_t*> signedCases[] = {
        {9007199254740993, L"9007199254740993"},
        {INT64_MIN, L"-9223372036854775808"},
        {-7, L"-7"},
    };
    for (const auto& [value, text] : signedCases)
        EXPECT_EQ(Write(value), text) << value;
    const std::pair<std::uint64_t, const wchar_t*> unsignedCases[] = {
        {UINT64_MAX, L"18446744073709551615"},
        {std::uint64_t{1} << 63, L"9223372036854775808"},
        {(std::uint64_t{1} << 63) - 1, L"9223372036854775807"},
        {0, L"0"},
    };
    for (const auto& [value, text] : unsignedCases)
        EXPECT_EQ(Write(value), text) << value;
    EXPECT_EQ(Write(ToConvertDa::GetNoValue<std::uint64_t>()), L"NoValue");

    // Any other picture writes the nearest double.
    EXPECT_EQ(Write(std::int64_t{9007199254740993}, L"DDDD"), L"9007199254740992");
    EXPECT_EQ(Write(UINT64_MAX, L"ZZZZ"), L"18446744073709551616");
}

TEST_F(Converter, AUint64AboveTheSignedRangeConvertsAsTheNumberItIs)
{
    const struct
    {
        std::uint64_t value;
        double number;
        float single;
    } cases[] = {
        // The nearest double to 2^64 - 1 is 2^64 itself.
        {UINT64_MAX, 18446744073709551616.0, 18446744073709551616.0f},
        {std::uint64_t{1} << 63, 9223372036854775808.0, 9223372036854775808.0f},
        {7, 7.0, 7.0f},
    };
    for (const auto& [value, number, single] : cases)
    {
        EXPECT_EQ(Convert<double>(value), number) << value;
        EXPECT_EQ(Convert<float>(value), single) << value;
        EXPECT_EQ(Convert<TimeStamp>(value), TimeStamp(number)) << value;
    }
    // If the bits were taken as signed, 2^63 would be negative and fall long before 2006.
    EXPECT_GT(Convert<TimeStamp>(std::uint64_t{1} << 63), kMayFourth);

    // Read as signed, these bits are -1, which would fit. The range check must therefore look at
    // the unsigned value.
    EXPECT_EQ(Convert<std::int16_t>(UINT64_MAX), kFails);
    EXPECT_EQ(Convert<std::int32_t>(std::uint64_t{1} << 63), kFails);
    EXPECT_EQ(Convert<std::uint8_t>(std::uint64_t{200}), 200);
    // Between the two 64-bit types the bits are copied.
    EXPECT_EQ(Convert<std::int64_t>(UINT64_MAX), -1);
    EXPECT_EQ(Convert<std::uint64_t>(std::int64_t{-1}), UINT64_MAX);
    // A floating-point 2^63 is refused although uint64 could hold it, while the integer 2^63 is
    // accepted as a source above.
    EXPECT_EQ(Convert<std::uint64_t>(9223372036854775808.0), kFails);
    EXPECT_EQ(Read<std::uint64_t>(L"18446744073709551616"), kFails);
}

TEST_F(Converter, ASignallingNanIsNotMissing)
{
    // The exponent bits are all ones and the quiet bit is clear, which makes this a signalling
    // NaN. It is kept as an integer and passed by address, because loading it as a double may set
    // the quiet bit on some processors.
    const std::uint64_t bits = 0x7FF0000000000001;
    String text;
    EXPECT_EQ(m_converter.Convert(&text, eStringDa, &bits, eR64Da, 1), eOkDa);
    EXPECT_EQ(Exact(text), L"Nan");

    std::uint64_t copy = 0;
    EXPECT_EQ(m_converter.Convert(&copy, eR64Da, &bits, eR64Da, 1), eOkDa);
    EXPECT_EQ(copy, bits);
    // An ordinary NaN would turn into the integer marker here, but this one is a bad value.
    EXPECT_EQ(m_converter.Convert(&copy, eI64Da, &bits, eR64Da, 1), eBadValueDa);
}

TEST_F(Converter, ReadsOnlyWholeNumbersAndSpecialTexts)
{
    // Leading blanks, a plus sign and a decimal comma are accepted, so this is 1.5 times 10. A
    // trailing blank, as in "1 " below, is not.
    EXPECT_EQ(Read<double>(L"  +1,5e1"), 15);
    EXPECT_EQ(Read<double>(L"-inf"), -HUGE_VAL);
    EXPECT_EQ(Read<float>(L"inf"), HUGE_VALF);
    EXPECT_EQ(Read<std::int32_t>(L"INF"), 1234567890);
    EXPECT_EQ(Read<std::int16_t>(L"nan"), -32767);
    EXPECT_EQ(Read<TimeStamp>(L"-INF"), ToConvertDa::GetNoValue<TimeStamp>());
    // Length alone does not disqualify a number: 71 digits are read, but the 255 zeros below are
    // refused.
    EXPECT_EQ(Read<double>(L"1" + String(70, L'0')), 1e70);
    EXPECT_EQ(Read<std::uint8_t>(L"300"), kFails);
    EXPECT_EQ(Read<float>(L"1e39"), kFails);
    for (const String& text : {String(), String(L"1.5x"), String(L"1 "), String(L"0x10"), String(L"infinity"),
                               String(L"+-1"), String(L"\u0131"), String(255, L'0')})
        EXPECT_EQ(Read<double>(text), kFails) << testing::PrintToString(text);
}

TEST_F(Converter, DefaultFormatsReadBack)
{
    EXPECT_EQ(Write(-42), L"-42");
    EXPECT_EQ(Write(HUGE_VALF), L"INF");
    EXPECT_EQ(Write(-HUGE_VAL), L"-INF");
    // The default picture must write enough digits for each of these doubles to be read back as
    // exactly the same value.
    for (const double value : {0.0, 1.5, -1234.5, 1e100, -2.5e-300})
        EXPECT_EQ(Read<double>(Write(value).c_str()), value);

    EXPECT_EQ(Write(kMayFourth), L"20060504030201");
    const TimeStamp precise(2006, 5, 4, 3, 2, 1, 11, 0, 0);
    EXPECT_EQ(Write(precise, L"dd.mm.yyyy hh:nn:ss.fff"), L"04.05.2006 03:02:01.011");
    // This relies on the line above, whose Write stored the picture for the time type. Reading a
    // string into a time uses that same picture.
    EXPECT_EQ(Read<TimeStamp>(L"04.05.2006 03:02:01.011"), precise);
}

TEST_F(Converter, PrintsNumbersWithPercentFormatsThatFit)
{
    EXPECT_EQ(Write(42, L"%05d"), L"00042");
    EXPECT_EQ(Write(std::uint8_t{255}, L"0x%lX, 100%%"), L"0xFF, 100%");
    EXPECT_EQ(Write(INT64_MAX, L"%I64d"), L"9223372036854775807");
    // %I32u shows the 32 bits of -1 as unsigned, and the euro sign checks that characters outside
    // ASCII pass through.
    EXPECT_EQ(Write(-1, L"\u20AC%I32u"), L"\u20AC4294967295");
    // The precision asks for 255 digits, so the single digit a is preceded by 254 zeros, and 0x
    // comes on top of that.
    EXPECT_EQ(Write(10, L"%#.255x"), L"0x" + std::wstring(254, L'0') + L"a");
    // With a floating-point value a comma in the output becomes a point, even one from the literal
    // part of the format. The integer case above keeps its comma.
    EXPECT_EQ(Write(1.5f, L"%+7.2f, m"), L"  +1.50. m");

    // A usable format has exactly one complete conversion that suits an integer, with width and
    // precision up to 255. Here, for example, %d%d and %*d want a second argument, %s and %f want
    // another type, and %256d is one too wide.
    for (const wchar_t* format :
         {L"%s", L"%n", L"%d%d", L"%999999999999d", L"%.99999d", L"%256d", L"%*d", L"%f", L"%Ld", L"%"})
    {
        EXPECT_EQ(Write(42, format), L"(failed)") << format;
        EXPECT_EQ(Write(std::int64_t{42}, format), L"(failed)") << format;
    }
    EXPECT_EQ(Write(1.5, L"%d"), L"(failed)");
}

TEST_F(Converter, PrintsAnIntegerAtItsOwnWidthWhateverLengthTheFormatNames)
{
    // The value's own type sets the width. A plain %d must not cut an int64 to 32 bits, nor may
    // %I32u below.
    EXPECT_EQ(Write(INT64_MAX, L"%d"), L"9223372036854775807");
    EXPECT_EQ(Write(std::int64_t{-1}, L"%x"), L"ffffffffffffffff");
    EXPECT_EQ(Write(std::int64_t{-1}, L"%u"), L"18446744073709551615");
    EXPECT_EQ(Write(std::int64_t{-5000000000}, L"[%+i]"), L"[-5000000000]");
    // The precision covers 255 digits in all: 16 come from the value and 239 are zeros.
    EXPECT_EQ(Write(std::int64_t{-1}, L"%#.255lX"), L"0X" + std::wstring(239, L'0') + std::wstring(16, L'F'));
    EXPECT_EQ(Write(std::uint64_t{1} << 40, L"%o"), L"20000000000000");
    EXPECT_EQ(Write(std::uint64_t{1} << 63, L"%I32u"), L"9223372036854775808");

    EXPECT_EQ(Write(42, L"%lld"), L"42");
    // A longer length does not widen a 32-bit value either: -1 gives 8 digits, not 16.
    EXPECT_EQ(Write(-1, L"%I64x"), L"ffffffff");
    EXPECT_EQ(Write(std::uint8_t{8}, L"%lo"), L"10");
}

TEST_F(Converter, PrintsAnIntegerNarrowedToTheShortOrCharThatItsFormatNames)
{
    // 100000 is 0x186A0. A short keeps 0x86A0, which is 34464 unsigned or -31072 signed, and a
    // char keeps 0xA0, which is 160 or -96. The three source types must agree, since only the low
    // bits count.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%hd", L"-31072"}, {L"%hhd", L"-96"}, {L"%hu", L"34464"},          {L"%hhu", L"160"},
        {L"%hx", L"86a0"},   {L"%hhX", L"A0"},  {L"[%+8hi]", L"[  -31072]"}, {L"%ho", L"103240"},
    };
    for (const auto& [format, text] : cases)
    {
        EXPECT_EQ(Write(100000, format), text) << format;
        EXPECT_EQ(Write(std::int64_t{100000}, format), text) << format;
        EXPECT_EQ(Write(std::uint64_t{100000}, format), text) << format;
    }
    // 5000000000 is 0x12A05F200, whose low 16 bits 0xF200 are 61952, or -3584 as a signed short.
    EXPECT_EQ(Write(std::int64_t{5000000000}, L"%hd"), L"-3584");
    EXPECT_EQ(Write(UINT64_MAX, L"%hhd"), L"-1");
    EXPECT_EQ(Write(std::int16_t{-2}, L"%hhu"), L"254");
    EXPECT_EQ(Write(-1, L"%hu"), L"65535");
    EXPECT_EQ(Write(std::uint8_t{200}, L"%hhi"), L"-56");
}

TEST_F(Converter, PrintsTimesWithPercentFormatsButReportsThem)
{
    const struct
    {
        TimeStamp time;
        const wchar_t* format;
        const wchar_t* text;
    } cases[] = {
        {kMayFourth, L"%Y-%m-%d %H:%M:%S.%3s", L"2006-05-04 03:02:01.250"},
        {kMayFourth, L"%2Y %s %% %x %I%p", L"06 2 % x 03AM"},
        {TimeStamp("200605041230"), L"%I:%M %p", L"12:30 PM"},
        {TimeStamp("200605041330"), L"%I:%M %p", L"01:30 PM"},
        {kMayFourth, L"%Y%", L"Format Error!"},
        {kMayFourth, L"%3", L"Format Error!"},
    };
    for (const auto& [time, format, expected] : cases)
    {
        String text;
        m_converter.SetFormat(format, eTimeDa);
        // The text is written although the status is eBadValueDa. The fixture's Convert expects an
        // untouched destination after that status, so the converter is called directly.
        EXPECT_EQ(m_converter.Convert(&text, eStringDa, &time, eTimeDa, 1), eBadValueDa);
        EXPECT_EQ(Exact(text), expected);
    }
}

TEST_F(Converter, TypesWithoutAFormatShareThatOfInstances)
{
    EXPECT_EQ(m_converter.SetFormat(L"ZZ", eInstDa), eOkDa);
    // Tags outside the enumeration, such as -1 and 99, are treated like types without a format:
    // setting is refused and the shared format stays ZZ.
    for (const cValTypDa type : {eNoTypeDa, eBlobDa, eU32Da, cValTypDa(-1), cValTypDa(99)})
    {
        EXPECT_EQ(m_converter.SetFormat(L"$", type), eBadValueDa);
        EXPECT_EQ(Exact(m_converter.GetFormat(type)), L"ZZ");
    }
}

TEST(ConvertValues, AppliesItsFormatToTheDestinationTypeOnly)
{
    String text;
    const std::int32_t number = 42;
    // The format belongs to the destination, here the string type, so the integer is still written
    // with its own default.
    EXPECT_EQ(ConvertValues(&text, eStringDa, &number, eI32Da, 1, L"ZZZZ"), eOkDa);
    EXPECT_EQ(Exact(text), L"42");

    TimeStamp time;
    text = L"5/4/2006";
    // Now the destination is the time type, so the picture governs how the string is read, and 5/4
    // is 4 May. One digit is enough for mm or dd.
    EXPECT_EQ(ConvertValues(&time, eTimeDa, &text, eStringDa, 1, L"mm/dd/yyyy"), eOkDa);
    EXPECT_EQ(time, TimeStamp("20060504"));
}

} // namespace

// Plain digits are read as an integer, without a detour through double, up to the very limits of
// both types. One step beyond a limit fails instead of wrapping or saturating.
TEST_F(Converter, ReadsTheDigitsOfA64BitIntegerExactly)
{
    EXPECT_EQ(Read<std::int64_t>(L"9007199254740993"), std::int64_t{9007199254740993});
    EXPECT_EQ(Read<std::int64_t>(L" +9007199254740993"), std::int64_t{9007199254740993});
    EXPECT_EQ(Read<std::int64_t>(L"9223372036854775806"), std::int64_t{9223372036854775806});
    EXPECT_EQ(Read<std::int64_t>(L"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Read<std::int64_t>(L"-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Read<std::uint64_t>(L"18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Read<std::uint64_t>(L"9223372036854775809"), std::uint64_t{9223372036854775809U});
    EXPECT_EQ(Read<std::int64_t>(L"9223372036854775808"), kFails);
    EXPECT_EQ(Read<std::int64_t>(L"-9223372036854775809"), kFails);
    EXPECT_EQ(Read<std::uint64_t>(L"-1"), kFails);
    // A minus sign is not refused as such for an unsigned type, only a value below zero.
    EXPECT_EQ(Read<std::uint64_t>(L"-0"), 0U);
    // Any other decimal number is read as a double, as before.
    EXPECT_EQ(Read<std::int64_t>(L"9007199254740993.0"), std::int64_t{9007199254740992});
    EXPECT_EQ(Read<std::int64_t>(L"1,5e1"), 15);
}
