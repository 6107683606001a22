#pragma once

// The mapping between value type codes and the C++ types of their elements, in both directions.

#include "base/datacache/InstanceValue.h"
#include "base/datacache/TimeStamp.h"
#include "base/datacache/ValueType.h"
#include "base/hv/qar/StringBase.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace DataCache
{

/// The code of an element type; `eNoTypeDa` for any other type.
template <class T>
inline constexpr cValTypDa kValueTypeOf = eNoTypeDa;

// clang-format off
template <> inline constexpr cValTypDa kValueTypeOf<std::uint8_t> = eByteDa;
template <> inline constexpr cValTypDa kValueTypeOf<std::int16_t> = eI16Da;
template <> inline constexpr cValTypDa kValueTypeOf<std::int32_t> = eI32Da;
template <> inline constexpr cValTypDa kValueTypeOf<std::int64_t> = eI64Da;
template <> inline constexpr cValTypDa kValueTypeOf<float> = eR32Da;
template <> inline constexpr cValTypDa kValueTypeOf<double> = eR64Da;
template <> inline constexpr cValTypDa kValueTypeOf<TimeStamp> = eTimeDa;
template <> inline constexpr cValTypDa kValueTypeOf<String> = eStringDa;
template <> inline constexpr cValTypDa kValueTypeOf<IInstanceValue*> = eInstDa;
template <> inline constexpr cValTypDa kValueTypeOf<std::uint64_t> = eU64Da;
template <> inline constexpr cValTypDa kValueTypeOf<std::uint32_t> = eU32Da;
template <> inline constexpr cValTypDa kValueTypeOf<std::uint16_t> = eU16Da;
template <> inline constexpr cValTypDa kValueTypeOf<std::int8_t> = eI8Da;
// clang-format on

template <class T>
concept Element = (kValueTypeOf<T> != eNoTypeDa);

template <class T>
concept NumericElement = Element<T> && std::is_arithmetic_v<T>;

/// Calls `visit(std::type_identity<T>())` with the element type of `type`. False when the code has no elements.
template <class Visitor>
constexpr bool VisitElementType(cValTypDa type, Visitor&& visit)
{
    const auto visitMatching = [&]<class... T>() {
        return ((kValueTypeOf<T> == type && (visit(std::type_identity<T>()), true)) || ...);
    };
    return visitMatching
        .template operator()<std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float, double, TimeStamp, String,
                             IInstanceValue*, std::uint64_t, std::uint32_t, std::uint16_t, std::int8_t>();
}

/// The bytes of one element; 0 when the code has no elements.
constexpr std::size_t ElementSize(cValTypDa type) noexcept
{
    std::size_t size = 0;
    VisitElementType(type, [&]<class T>(std::type_identity<T>) { size = sizeof(T); });
    return size;
}

} // namespace DataCache
