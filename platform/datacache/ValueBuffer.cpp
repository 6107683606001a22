/*
 * Copies, slices and converts arrays whose element type is known only at run time, with
 * `VisitStoredType` supplying the C++ type. The first `ConvertInto` decides between a plain copy,
 * a detour through 64-bit integers and the caller's converter; the second allocates the elements
 * and then calls the first.
 */
#include "ValueBuffer.h"

#include <algorithm>
#include <utility>

namespace DataCache
{
namespace
{

template <class Visitor>
bool VisitUnformattedInteger(cValTypDa type, Visitor&& visit)
{
    // The codes beyond `eU64Da` are uint32, uint16 and int8, in the order of the keyword table in
    // ValueText.cpp. For lower codes the result is false and nothing is visited.
    return type > eU64Da && VisitElementType(type, [&]<class T>(std::type_identity<T> tag) {
               if constexpr (std::is_integral_v<T>)
                   visit(tag);
           });
}

template <class T>
cErrCodeDa NarrowInto(T* destination, ValuesDa source, const ToConvertDa& converter)
{
    std::vector<std::int64_t> wide(source.count);
    if (const cErrCodeDa status = ConvertInto(wide.data(), eI64Da, source, converter))
        return status;
    // All values are checked before the first is written, so a failure leaves the destination as
    // it was: 300 for an int8 gives `eBadValueDa`.
    if (!std::ranges::all_of(wide, [](std::int64_t value) { return std::in_range<T>(value); }))
        return eBadValueDa;
    std::ranges::transform(wide, destination, [](std::int64_t value) { return static_cast<T>(value); });
    return eOkDa;
}

} // namespace

ValuesDa Slice(ValuesDa values, int offset, int count) noexcept
{
    // The result points into the same storage, which must outlive it.
    const std::size_t bytes = static_cast<std::size_t>(offset) * GibWertLaenge(values.type);
    return {values.type, static_cast<const std::byte*>(values.data) + bytes, count};
}

ValueBuffer CopyValues(ValuesDa values)
{
    ValueBuffer copy;
    VisitStoredType(values.type, [&]<class T>(std::type_identity<T>) {
        const std::span<const T> elements = values.As<T>();
        copy = ValueBuffer::Of(std::vector<T>(elements.begin(), elements.end()));
    });
    return copy;
}

cErrCodeDa ConvertInto(void* destination, cValTypDa type, ValuesDa source, const ToConvertDa& converter)
{
    if (source.count == 0)
        return eOkDa;

    cErrCodeDa status = eOkDa;
    const auto copy = [&]<class T>(std::type_identity<T>) {
        std::ranges::copy(source.As<T>(), static_cast<T*>(destination));
    };
    const auto widen = [&]<class T>(std::type_identity<T>) {
        const std::vector<std::int64_t> wide(source.As<T>().begin(), source.As<T>().end());
        status = ConvertInto(destination, type, wide, converter);
    };
    const auto narrow = [&]<class T>(std::type_identity<T>) {
        status = NarrowInto(static_cast<T*>(destination), source, converter);
    };

    if (type == source.type)
        return VisitStoredType(type, copy) ? eOkDa : eNotSupportedDa;
    // Widening comes first and calls back in with an int64 source, which may then need narrowing:
    // uint32 to int8 goes through `widen`, then `narrow`, whose own call is a plain int64 copy.
    if (VisitUnformattedInteger(source.type, widen) || VisitUnformattedInteger(type, narrow))
        return status;
    try
    {
        return converter.Convert(destination, type, source.data, source.type, source.count);
    }
    catch (cErrCodeDa unreadableTime)
    {
        return unreadableTime;
    }
}

cErrCodeDa ConvertInto(ValueBuffer& destination, cValTypDa type, ValuesDa source, const ToConvertDa& converter)
{
    cErrCodeDa status = eNotSupportedDa;
    VisitStoredType(type, [&]<class T>(std::type_identity<T>) {
        std::vector<T> elements(source.count);
        status = ConvertInto(elements.data(), type, source, converter);
        // Handed over even when the conversion failed, so the status decides whether the elements
        // mean anything.
        destination = ValueBuffer::Of(std::move(elements));
    });
    return status;
}

} // namespace DataCache

int GibWertLaenge(DataCache::cValTypDa type) noexcept
{
    int size = 0;
    DataCache::VisitStoredType(type, [&]<class T>(std::type_identity<T>) { size = sizeof(T); });
    return size;
}
