#pragma once

#include "base/datacache/ValueTraits.h"

#include <datacache/Export.h>

#include <span>
#include <vector>

class ToInstDa;

namespace DataCache
{

using BlobDa = std::vector<std::byte>;

template <>
inline constexpr cValTypDa kValueTypeOf<BlobDa> = eBlobDa;
/// An instance begins with its `IInstanceValue`, so either pointer serves as an `eInstDa` element.
template <>
inline constexpr cValTypDa kValueTypeOf<ToInstDa*> = eInstDa;

/// A view of values of one type, which is known only at run time. It is made from one value, a vector or a span, and
/// like a span it must not outlive them.
struct ValuesDa
{
    ValuesDa() = default;
    ValuesDa(cValTypDa valueType, const void* first, int valueCount) : type(valueType), data(first), count(valueCount)
    {
    }
    template <Element T>
    ValuesDa(const T& value) : ValuesDa(kValueTypeOf<T>, &value, 1)
    {
    }
    template <Element T>
    ValuesDa(std::span<const T> values) : ValuesDa(kValueTypeOf<T>, values.data(), static_cast<int>(values.size()))
    {
    }
    template <Element T>
    ValuesDa(const std::vector<T>& values) : ValuesDa(std::span<const T>(values))
    {
    }

    /// Empty when the values are of another type.
    template <Element T>
    std::span<const T> As() const noexcept
    {
        if (type != kValueTypeOf<T>)
            return {};
        return {static_cast<const T*>(data), static_cast<std::size_t>(count)};
    }

    cValTypDa type = eNoTypeDa;
    const void* data = nullptr;
    int count = 0;
};

} // namespace DataCache

/// The size of one value of a type in bytes; 0 for a code that is no type.
DATACACHE_API int GibWertLaenge(DataCache::cValTypDa type) noexcept;
