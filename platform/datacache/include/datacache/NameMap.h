#pragma once

#include "base/hv/qar/StringBase.h"

#include <datacache/Export.h>

#include <string_view>

class ToEntityDa;
class ToInstDa;
class ToStructureDa;

namespace DataCache
{

enum cNameDirectionDa : int
{
    eToCacheNameDa = 0,
    eToDisplayNameDa = 1,
};

/// The display names of a structure's entities and attributes, which the structure itself holds as the instances of
/// "name_map" and "attribute_map". A name that has no entry stays as it is. An entry that names a language counts
/// only for that language, or when none is asked for.
class DATACACHE_API ToNameMapDa
{
public:
    explicit ToNameMapDa(const ToStructureDa& structure) noexcept : m_structure(structure) {}

    String ConvertEntityName(const String& name, cNameDirectionDa direction, std::wstring_view language = {}) const;
    /// An entity also has the attribute names of its base entities.
    String ConvertAttributeName(const ToEntityDa& entity, const String& name, cNameDirectionDa direction,
                                std::wstring_view language = {}) const;

private:
    const ToStructureDa& m_structure;
};

} // namespace DataCache
