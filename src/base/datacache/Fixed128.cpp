/*
 * Does arithmetic on a 128-bit number held in two 64-bit halves, passing carries and shifted bits
 * between them. A double enters as its bare mantissa, which is shifted to its place and then
 * negated if need be; it leaves as a magnitude with the sign put back. Negation and sums rest on
 * `Add`, and both halves of a shift on `BitsFrom`.
 */
#include "base/datacache/Fixed128.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{

constexpr int kHalfBits = 64;
constexpr int kAllBits = 128;

/// The 64 bits of `number` from bit `first` upward. Zeros lie below the number and `fill` above it.
std::uint64_t BitsFrom(const Fixed128& number, int first, std::uint64_t fill) noexcept
{
    const auto half = [&](int index) -> std::uint64_t {
        if (index < 0)
            return 0;
        if (index > 1)
            return fill;
        return index == 0 ? number.fraction : static_cast<std::uint64_t>(number.integer);
    };
    // The mask works for negative positions too: -12 gives offset 52 and index -1, which yields
    // the fraction shifted left by 12.
    const int offset = first & (kHalfBits - 1);
    const int index = (first - offset) / kHalfBits;
    // A shift by the full 64 bits, as the general case would need here, is undefined.
    if (offset == 0)
        return half(index);
    return half(index) >> offset | half(index + 1) << (kHalfBits - offset);
}

} // namespace

Fixed128 Fixed128::FromDouble(double value) noexcept
{
    constexpr int kMantissaBits = 52;
    constexpr int kExponentMask = 0x7FF;
    constexpr int kExponentBias = 1023;
    constexpr std::uint64_t kImplicitOne = 1ull << kMantissaBits;

    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = std::signbit(value);
    const int exponent = (static_cast<int>(bits >> kMantissaBits) & kExponentMask) - kExponentBias;
    // From 2^63 on, a magnitude does not fit the signed integer half. Infinities and NaNs come out
    // with exponent 1024 and end here too.
    if (exponent >= kHalfBits - 1)
        return negative ? Lowest() : Highest();

    Fixed128 result{(bits & (kImplicitOne - 1)) | kImplicitOne, 0};
    // The leading one sits at bit 52 and belongs at bit 64 plus the exponent: 1.0 moves left by 12
    // and 0.5 by 11. Zero has exponent -1023, so even its implicit one is shifted out.
    result.Shift(kMantissaBits - kHalfBits - exponent, false);
    if (negative)
        result.Negate();
    return result;
}

Fixed128 Fixed128::Sum(double first, double second) noexcept
{
    Fixed128 sum = FromDouble(first);
    sum.Add(FromDouble(second));
    return sum;
}

double Fixed128::ToDouble() const noexcept
{
    Fixed128 magnitude = *this;
    if (integer < 0)
        magnitude.Negate();
    // `Lowest` negates to itself, but its integer half read as unsigned is the right magnitude,
    // 2^63.
    const auto result =
        static_cast<double>(magnitude.fraction * 0x1p-64L + static_cast<std::uint64_t>(magnitude.integer));
    return integer < 0 ? -result : result;
}

void Fixed128::Add(const Fixed128& other) noexcept
{
    const std::uint64_t low = fraction + other.fraction;
    // An unsigned sum that wrapped is smaller than its operands: 0.75 + 0.5 leaves 0.25 and
    // carries 1.
    const std::uint64_t carry = low < fraction ? 1 : 0;
    const std::uint64_t high = static_cast<std::uint64_t>(integer) + static_cast<std::uint64_t>(other.integer) + carry;
    *this = {low, static_cast<std::int64_t>(high)};
}

void Fixed128::Negate() noexcept
{
    *this = {~fraction, ~integer};
    Add({1, 0});
}

void Fixed128::Shift(int bits, bool arithmetic) noexcept
{
    const std::uint64_t fill = arithmetic && integer < 0 ? UINT64_MAX : 0;
    // At 128 places nothing of the number is left, and the limit keeps the addition below from
    // overflowing.
    const int first = std::clamp(bits, -kAllBits, kAllBits);
    *this = {BitsFrom(*this, first, fill), static_cast<std::int64_t>(BitsFrom(*this, first + kHalfBits, fill))};
}
