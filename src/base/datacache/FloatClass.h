/*
 * Sorts a floating-point value into its IEEE 754 class by integer comparisons on its bits. Without
 * the sign bit, the patterns rise from zero through subnormals, normals and infinity to the NaNs,
 * so a falling row of thresholds decides, and the order of the tests matters.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace DataCache
{

/// The ten classes of IEEE 754.
enum class FloatClass
{
    SignalingNan,
    QuietNan,
    NegativeInfinity,
    NegativeNormal,
    NegativeSubnormal,
    NegativeZero,
    PositiveZero,
    PositiveSubnormal,
    PositiveNormal,
    PositiveInfinity,
};

/// Looks at the bits where they lie, because loading a signalling NaN into an x87 register makes it quiet.
template <std::floating_point T>
FloatClass Classify(const T& value) noexcept
{
    using Bits = std::conditional_t<sizeof(T) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;
    constexpr Bits kSign = ~(~Bits() >> 1);
    constexpr Bits kSmallestNormal = Bits(1) << (std::numeric_limits<T>::digits - 1);
    // For a float, 0x80000000 less 0x00800000 leaves 0x7F800000, the exponent bits all set and the
    // mantissa clear.
    constexpr Bits kInfinity = kSign - kSmallestNormal;
    constexpr Bits kQuiet = kSmallestNormal >> 1;

    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits & kSign) != 0;
    const Bits magnitude = bits & ~kSign;

    using enum FloatClass;
    // The top mantissa bit marks a quiet NaN: 0x7FA00000 lacks 0x00400000 and so is signalling.
    if (magnitude > kInfinity)
        return (bits & kQuiet) != 0 ? QuietNan : SignalingNan;
    if (magnitude == kInfinity)
        return negative ? NegativeInfinity : PositiveInfinity;
    if (magnitude >= kSmallestNormal)
        return negative ? NegativeNormal : PositiveNormal;
    if (magnitude != 0)
        return negative ? NegativeSubnormal : PositiveSubnormal;
    return negative ? NegativeZero : PositiveZero;
}

} // namespace DataCache
