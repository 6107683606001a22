#include "browser/model/DataBaseIF.h"

#include <algorithm>

using namespace DataCache;

namespace
{

struct TypeName
{
    int code;
    const wchar_t* name;
};

/// Of two names for one code, the first is the one shown.
constexpr TypeName kTypeNames[] = {
    {eTypeByte, L"eByteDa"},      {eTypeInt16, L"eI16Da"},     {eTypeInt32, L"eI32Da"},
    {eTypeInt64, L"eI64Da"},      {eTypeReal32, L"eR32Da"},    {eTypeReal64, L"eR64Da"},
    {eTypeTime, L"eTimeDa"},      {eTypeString, L"eStringDa"}, {eTypeReference, L"RelAttribute"},
    {eTypeReference, L"eInstDa"}, {eTypeBlob, L"eBlobDa"},     {eKindEntity, L"Entity"},
    {eKindInstance, L"Instance"}, {eKindMore, L"More"},        {eKindRoot, L"Root"},
};

void AppendSubEntities(const ToEntityDa& entity, std::vector<ToEntityDa*>& entities)
{
    for (ToEntityDa* subEntity : entity.ListSubEntities())
    {
        entities.push_back(subEntity);
        AppendSubEntities(*subEntity, entities);
    }
}

} // namespace

std::span<ToEntityDa* const> CDataBaseIF::Entities() const noexcept
{
    return m_cache ? m_cache->ListEntities() : std::span<ToEntityDa* const>();
}

String CDataBaseIF::ConvertEntityName(const String& name, cNameDirectionDa direction) const
{
    return m_convertNames && m_cache ? m_cache->GetNameMap().ConvertEntityName(name, direction) : name;
}

String CDataBaseIF::ConvertAttributeName(const ToEntityDa* entity, const String& name, cNameDirectionDa direction) const
{
    if (!m_convertNames || !entity)
        return name;
    return entity->GetDastru().GetNameMap().ConvertAttributeName(*entity, name, direction);
}

const AttributeDa* CDataBaseIF::FindAttribute(const ToEntityDa* entity, const String& name) const
{
    return entity ? entity->GetAttribute(GetStoreAttributeName(entity, name)) : nullptr;
}

int CDataBaseIF::FindAttributeIndex(const ToInstDa* instance, const String& name) const
{
    if (!instance)
        return 0;
    return m_convertNames ? instance->GetChannelIndex(GetStoreAttributeName(instance->GetMyEntity(), name))
                          : instance->GetChannelIndex(name);
}

ToEntityDa* CDataBaseIF::GetEntityByName(const String& name) const
{
    return m_cache ? m_cache->GetEntityByName(ConvertEntityName(name, eToCacheNameDa)) : nullptr;
}

ToEntityDa* CDataBaseIF::GetEntityOfInstance(const ToInstDa* instance) const noexcept
{
    return instance ? instance->GetMyEntity() : nullptr;
}

String CDataBaseIF::GetEntityName(const ToEntityDa* entity) const
{
    return entity ? ConvertEntityName(entity->GetName(), eToDisplayNameDa) : String();
}

String CDataBaseIF::GetInstanceEntityName(const ToInstDa* instance) const
{
    return GetEntityName(GetEntityOfInstance(instance));
}

String CDataBaseIF::GetEntityNameOrDefault(const ToEntityDa* entity) const
{
    const ToEntityDa* base = entity ? entity->GetBaseEntity() : nullptr;
    return base ? GetEntityName(base) : GetTypeName(eKindEntity);
}

int CDataBaseIF::ListEntities(std::vector<EntityListEntry>& entities) const
{
    entities.clear();
    for (ToEntityDa* entity : Entities())
        entities.push_back({entity, GetEntityName(entity)});
    return m_cache ? eBrowserOk : eBrowserNoDataCache;
}

std::vector<ToEntityDa*> CDataBaseIF::GetSubEntities(const ToEntityDa* entity) const
{
    std::vector<ToEntityDa*> entities;
    if (entity)
        AppendSubEntities(*entity, entities);
    return entities;
}

bool CDataBaseIF::EntityHasInstances(const ToEntityDa* entity) const noexcept
{
    return entity && entity->CountInstances() > 0;
}

String CDataBaseIF::GetStoreAttributeName(const ToEntityDa* entity, const String& displayName) const
{
    return ConvertAttributeName(entity, displayName, eToCacheNameDa);
}

String CDataBaseIF::GetConvertedAttributeName(const ToEntityDa* entity, const String& displayName) const
{
    return entity ? GetStoreAttributeName(entity, displayName) : String();
}

String CDataBaseIF::GetDisplayAttributeName(const ToEntityDa* entity, const String& storeName) const
{
    return ConvertAttributeName(entity, storeName, eToDisplayNameDa);
}

int CDataBaseIF::ListAttributes(const ToEntityDa* entity, std::vector<AttributeListEntry>& attributes) const
{
    attributes.clear();
    for (int index = 1; entity && index <= entity->CountAttributes(); ++index)
    {
        const AttributeDa* attribute = entity->GetAttribute(index);
        attributes.push_back({GetDisplayAttributeName(entity, attribute->name), TypeCodeOf(attribute->type)});
    }
    return attributes.empty() ? eBrowserNoAttributes : eBrowserOk;
}

int CDataBaseIF::GetEntityAttributes(const String& entityName, std::vector<AttributeListEntry>& attributes) const
{
    const ToEntityDa* entity = GetEntityByName(entityName);
    const int status = ListAttributes(entity, attributes);
    return entity ? status : eBrowserNoEntity;
}

bool CDataBaseIF::AttributeExists(const ToEntityDa* entity, const String& name) const
{
    return FindAttribute(entity, name) != nullptr;
}

DataTypeCode CDataBaseIF::GetAttributeTypeCode(const ToEntityDa* entity, const String& name) const
{
    const AttributeDa* attribute = FindAttribute(entity, name);
    return attribute ? TypeCodeOf(attribute->type) : eTypeUnknown;
}

cValTypDa CDataBaseIF::GetAttributeValueType(const ToEntityDa* entity, const String& name) const
{
    const AttributeDa* attribute = FindAttribute(entity, name);
    return attribute ? attribute->type : eNoTypeDa;
}

cAggrTypDa CDataBaseIF::GetAttributeAggregation(const ToEntityDa* entity, const String& name) const
{
    const AttributeDa* attribute = FindAttribute(entity, name);
    return attribute ? attribute->aggregate : eScalarDa;
}

int CDataBaseIF::GetTypeCode(const String& typeName)
{
    const auto found = std::ranges::find_if(kTypeNames, [&](const TypeName& type) { return typeName == type.name; });
    return found != std::end(kTypeNames) ? found->code : eTypeUnknown;
}

String CDataBaseIF::GetTypeName(int code)
{
    const auto found = std::ranges::find(kTypeNames, code, &TypeName::code);
    return found != std::end(kTypeNames) ? found->name : L"";
}

std::span<const cSelOpDa> CDataBaseIF::GetOperatorCodes() noexcept
{
    static constexpr cSelOpDa kOperators[] = {eEqualDa,       eNotEqualDa,       eLessDa,   eGreaterDa,
                                              eLessOrEqualDa, eGreaterOrEqualDa, eWithinDa, eOutsideDa};
    return kOperators;
}
