/*
 * Pins down a 128-bit fixed-point number made of an unsigned 64-bit fraction and a signed 64-bit
 * whole part. Conversions from and to double, sums, ordering and shifts are each compared with
 * hand-written pairs of words.
 */
#include "base/datacache/Fixed128.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{

// The fraction counts units of 2^-64, so 2^62 of them make 0.25.
constexpr std::uint64_t kQuarter = 1ull << 62;

TEST(Fixed128, ConvertsExactValuesBothWays)
{
    // The fraction always counts upward, so -0.25 is stored as -1 plus 0.75.
    const std::pair<double, Fixed128> cases[] = {
        {0, {0, 0}},
        {-0.25, {3 * kQuarter, -1}},
        {1.5, {2 * kQuarter, 1}},
        {-7, {0, -7}},
        {0x1p-64, {1, 0}},
        {0x1p40 + 0.25, {kQuarter, 1ll << 40}},
        {0x1p62, {0, 1ll << 62}},
        {-0x1p63, Fixed128::Lowest()},
    };
    for (const auto& [value, fixed] : cases)
    {
        EXPECT_EQ(Fixed128::FromDouble(value), fixed) << value;
        EXPECT_EQ(fixed.ToDouble(), value);
    }
}

TEST(Fixed128, TruncatesTowardZeroAndSaturates)
{
    EXPECT_EQ(Fixed128::FromDouble(1e-20), Fixed128());
    EXPECT_EQ(Fixed128::FromDouble(-1e-20), Fixed128());
    // Taking abs of the NaN clears its sign bit, so the sign alone decides which limit a NaN ends
    // at.
    for (const double huge : {0x1p63, 1e300, HUGE_VAL, std::abs(std::nan(""))})
    {
        EXPECT_EQ(Fixed128::FromDouble(huge), Fixed128::Highest()) << huge;
        EXPECT_EQ(Fixed128::FromDouble(-huge), Fixed128::Lowest()) << huge;
    }
}

TEST(Fixed128, CarriesAndOrdersAcrossThePoint)
{
    EXPECT_EQ(Fixed128::Sum(0.75, 0.5), (Fixed128{kQuarter, 1}));
    EXPECT_EQ(Fixed128::Sum(0.25, -0.5), (Fixed128{3 * kQuarter, -1}));
    EXPECT_LT((Fixed128{UINT64_MAX, -1}), Fixed128());
    EXPECT_GT((Fixed128{3 * kQuarter, 5}), (Fixed128{kQuarter, 5}));
}

TEST(Fixed128, ShiftsInBothDirections)
{
    // Positive counts shift right and negative ones left. For 8 bits, the low byte 0x10 of the
    // whole part becomes the top byte of the fraction. INT_MIN is listed because its negation does
    // not fit in an int.
    constexpr Fixed128 kNegative{0x0123456789ABCDEF, static_cast<std::int64_t>(0xFEDCBA9876543210)};
    const struct
    {
        int bits;
        bool arithmetic;
        Fixed128 expected;
    } cases[] = {
        {0, true, kNegative},
        {8, false, {0x100123456789ABCD, 0x00FEDCBA98765432}},
        {64, true, {0xFEDCBA9876543210, -1}},
        {72, true, {0xFFFEDCBA98765432, -1}},
        {200, true, {UINT64_MAX, -1}},
        {INT_MAX, false, {}},
        {-8, true, {0x23456789ABCDEF00, static_cast<std::int64_t>(0xDCBA987654321001)}},
        {-68, true, {0, 0x123456789ABCDEF0}},
        {INT_MIN, true, {}},
    };
    for (const auto& [bits, arithmetic, expected] : cases)
    {
        Fixed128 number = kNegative;
        number.Shift(bits, arithmetic);
        EXPECT_EQ(number, expected) << bits;
    }
}

} // namespace
