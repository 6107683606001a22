#pragma once

#include <compare>
#include <cstdint>

/// A two's-complement fixed-point number with 64 integer and 64 fraction bits. The fraction is never negative: -0.25
/// is the integer -1 and the fraction 0.75. Arithmetic wraps.
struct Fixed128
{
    /// In units of 2^-64.
    std::uint64_t fraction = 0;
    std::int64_t integer = 0;

    static constexpr Fixed128 Lowest() noexcept { return {0, INT64_MIN}; }
    static constexpr Fixed128 Highest() noexcept { return {UINT64_MAX, INT64_MAX}; }

    /// Truncates toward zero. What does not fit, infinities and NaNs included, gives `Lowest` or `Highest` by its sign.
    static Fixed128 FromDouble(double value) noexcept;
    static Fixed128 Sum(double first, double second) noexcept;
    double ToDouble() const noexcept;

    void Add(const Fixed128& other) noexcept;
    void Negate() noexcept;
    /// A positive count shifts toward the least significant end, where `arithmetic` keeps the sign.
    void Shift(int bits, bool arithmetic) noexcept;

    static constexpr std::strong_ordering Compare(const Fixed128& left, const Fixed128& right) noexcept
    {
        return left.integer != right.integer ? left.integer <=> right.integer : left.fraction <=> right.fraction;
    }
    constexpr std::strong_ordering operator<=>(const Fixed128& other) const noexcept { return Compare(*this, other); }
    constexpr bool operator==(const Fixed128&) const noexcept = default;
};
