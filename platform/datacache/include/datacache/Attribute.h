#pragma once

#include "base/datacache/ValueType.h"
#include "base/hv/qar/StringBase.h"

#include <string_view>
#include <vector>

class ToEntityDa;

namespace DataCache
{

/// How many values an attribute holds.
enum cAggrTypDa : int
{
    eScalarDa = 0, ///< One value or none.
    eListDa = 1,   ///< Any number of values.
    eMatrixDa = 2, ///< Any number of values that stand for a table, row after row.
};

/// The definition of an attribute. A pointer to one is good until its structure is loaded or refreshed.
struct AttributeDa
{
    String name;
    cValTypDa type = eNoTypeDa;
    cAggrTypDa aggregate = eScalarDa;
    /// False for an attribute that property lists leave out.
    bool listed = true;
    /// What a reference (`eInstDa`) may point at: instances of these entities and of their sub-entities.
    std::vector<ToEntityDa*> targets = {};
    /// The reference that leads back, which the cache keeps in step; see `ToEntityDa::SetInverse`.
    const AttributeDa* inverse = nullptr;
    /// The entity that declares the attribute; null for an instance's own. Set by the cache.
    ToEntityDa* owner = nullptr;
};

/// A parameter that names an attribute, either by its name or by its index, which counts from 1.
struct AttributeKeyDa
{
    AttributeKeyDa(int attributeIndex) noexcept : index(attributeIndex) {}
    AttributeKeyDa(std::wstring_view attributeName) noexcept : name(attributeName) {}
    AttributeKeyDa(const wchar_t* attributeName) noexcept : name(attributeName) {}
    AttributeKeyDa(const String& attributeName) noexcept : name(attributeName.view()) {}

    int index = 0;
    std::wstring_view name;
};

} // namespace DataCache
