#pragma once

#include "base/datacache/ToConvertDa.h"

#include <datacache/Values.h>

#include <memory>

namespace DataCache
{

/// `VisitElementType` for the types as the cache stores them: with binary blocks, and with instances as `ToInstDa*`.
template <class Visitor>
bool VisitStoredType(cValTypDa type, Visitor&& visit)
{
    if (type == eBlobDa)
    {
        visit(std::type_identity<BlobDa>());
        return true;
    }
    return VisitElementType(type, [&]<class T>(std::type_identity<T>) {
        visit(std::type_identity<std::conditional_t<std::is_pointer_v<T>, ToInstDa*, T>>());
    });
}

/// Values of one type, and the storage that holds them.
struct ValueBuffer
{
    ValuesDa values;
    std::shared_ptr<const void> storage;

    /// The elements are not const, so that the buffer's one owner may move them away (`Column::Adopt`).
    template <Element T>
    static ValueBuffer Of(std::vector<T> elements)
    {
        auto storage = std::make_shared<std::vector<T>>(std::move(elements));
        return {*storage, storage};
    }
};

ValuesDa Slice(ValuesDa values, int offset, int count) noexcept;
ValueBuffer CopyValues(ValuesDa values);

/// Converts into ready-made elements. Beyond the converter's pairs, every type is copied to itself and the integers
/// that have no format convert as 64-bit ones.
cErrCodeDa ConvertInto(void* destination, cValTypDa type, ValuesDa source, const ToConvertDa& converter);
cErrCodeDa ConvertInto(ValueBuffer& destination, cValTypDa type, ValuesDa source, const ToConvertDa& converter);

} // namespace DataCache
