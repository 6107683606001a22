#include "browser/model/TNBConfig.h"
#include "browser/model/ConfigValues.h"
#include "browser/model/DataBaseIF.h"

#include <algorithm>

using namespace browseconfig;

namespace
{

template <class Map>
typename Map::mapped_type FindOrNull(const Map& map, typename Map::key_type key)
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

std::vector<ToEntityDa*> AllEntities(const CDataBaseIF& dataBase)
{
    std::vector<ToEntityDa*> entities;
    if (std::vector<EntityListEntry> entries; dataBase.ListEntities(entries) == eBrowserOk)
        std::ranges::transform(entries, std::back_inserter(entities), &EntityListEntry::entity);
    return entities;
}

} // namespace

String CTNBConfig::FoldCase(String entityName) const
{
    if (!m_loaded.caseSensitive)
        CharLowerBuffW(entityName.begin(), entityName.length());
    return entityName;
}

bool CTNBConfig::IsKindOf(const String& entityName, const String& baseName) const
{
    const ToEntityDa* entity = m_dataBase->GetEntityByName(entityName);
    const ToEntityDa* base = m_dataBase->GetEntityByName(baseName);
    return entity && base && entity->IsKindOf(base);
}

void CTNBConfig::SetListType(const String& entityName)
{
    m_loaded.listType = FoldCase(entityName);
    m_loaded.definition = {};
    GetListEntities();
}

void CTNBConfig::SetResultType(const String& entityName)
{
    m_loaded.resultType = FoldCase(entityName);
}

bool CTNBConfig::IsListTypeElement(const ToInstDa* element, const String& entityName) const
{
    if (m_loaded.listType.empty())
        return HasKeyword(element, kElementOptions, L"LIST_TYPE");
    return IsKindOf(entityName, m_loaded.listType);
}

bool CTNBConfig::IsMarkable(const ToInstDa*, const String& entityName, int nodeKind) const
{
    if (nodeKind != eKindInstance && !m_enableMultipleSelection)
        return false;
    return !m_loaded.resultType.empty() && IsKindOf(entityName, m_loaded.resultType);
}

std::span<ToEntityDa* const> CTNBConfig::GetListEntities()
{
    ResolvedDefinition& definition = m_loaded.definition;
    if (definition.entities.empty() && IsSourceBrowsable())
    {
        if (m_loaded.showAllRecursive)
            definition.entities = AllEntities(*m_dataBase);
        else
            definition = WalkDefinition(*this, *m_dataBase);
    }
    return definition.entities;
}

std::span<ToEntityDa* const> CTNBConfig::GetCurrentListEntities()
{
    if (!m_loaded.showAllRecursive)
        return GetListEntities();
    m_loaded.singleListEntity = GetListTypeEntity();
    return {&m_loaded.singleListEntity, m_loaded.singleListEntity ? 1u : 0u};
}

ToInstDa* CTNBConfig::GetListTypeElement()
{
    GetListEntities();
    return m_loaded.definition.listTypeElement;
}

String CTNBConfig::GetListTypeEntityName()
{
    if (!m_loaded.listType.empty())
        return m_loaded.listType;
    GetListEntities();
    return m_loaded.definition.listTypeEntityName;
}

ToEntityDa* CTNBConfig::GetListTypeEntity()
{
    const String name = GetListTypeEntityName();
    return name.empty() ? nullptr : m_dataBase->GetEntityByName(name);
}

ToEntityDa* CTNBConfig::GetElementEntity(const ToInstDa* element) const
{
    return FindOrNull(m_loaded.definition.entityOfElement, element);
}

ToInstDa* CTNBConfig::FindElementOfEntity(const ToEntityDa* entity) const
{
    return FindOrNull(m_loaded.definition.elementOfEntity, entity);
}

ToInstDa* CTNBConfig::GetParentElement(const ToInstDa* element) const
{
    const std::vector<ToInstDa*>& path = m_loaded.definition.listTypePath;
    const auto found = std::ranges::find(path, element);
    return found != path.begin() && found != path.end() ? *std::prev(found) : nullptr;
}
