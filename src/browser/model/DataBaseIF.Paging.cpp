#include "browser/model/DataBaseIF.h"

#include "base/valuearray/ValueArray.h"
#include "browser/model/EntityFilterGuard.h"

#include <algorithm>
#include <cwchar>

using namespace DataCache;

namespace
{

constexpr wchar_t kIdAttribute[] = L"id";
constexpr std::wstring_view kWhiteSpace = L" \t\r\n";

bool CanFilter(const ToStructureDa& cache)
{
    const IPluginDa* plugin = cache.GetPluginInterface();
    return !plugin || plugin->HasCapability(eFilterCapabilityDa);
}

/// A filter on one entity can stand for a relation when ids say which instance is meant, on both of its sides. Among
/// sub-entities they do not.
bool IsExpressibleAsFilter(const AttributeDa& relation)
{
    if (!relation.inverse || !relation.owner->ListSubEntities().empty() ||
        !relation.inverse->owner->ListSubEntities().empty())
        return false;
    const AttributeDa* id = relation.owner->GetAttribute(kIdAttribute);
    return id && id->aggregate == eScalarDa && (id->type == eI32Da || id->type == eI64Da);
}

/// Holds for the instances whose reference `inverse` points at `instance`.
std::optional<ToSelectCriterionDa> PointsAt(const ToInstDa& instance, const AttributeDa& inverse)
{
    const AttributeDa& idAttribute = *instance.GetAttribute(kIdAttribute);
    ValueArray id;
    void* storage = id.Allocate(idAttribute.type, 1);
    if (!storage || instance.GetVal(kIdAttribute, 1, 1, storage, idAttribute.type) != eOkDa)
        return std::nullopt;
    id.Commit(1);

    ToSelectCriterionDa criterion;
    const String path = inverse.name + L"." + idAttribute.name;
    if (criterion.Set(path, eEqualDa, {id.GetType(), id.GetData(), id.GetCount()}) != eOkDa)
        return std::nullopt;
    return criterion;
}

} // namespace

InstancePage CDataBaseIF::ReadPage(const ListReader& read, int start, int pageSize, bool filterHere) const
{
    InstancePage page;
    page.nextStart = std::max(start, 1);
    if (pageSize < 1 && pageSize != kAllInstances)
        return page;

    std::vector<ToInstDa*> instances;
    do
    {
        instances = read(page.nextStart - 1, pageSize);
        page.full = std::ssize(instances) == pageSize;
        page.nextStart += static_cast<int>(instances.size());
        if (filterHere)
            ApplyInstanceFilter(instances);
    } while (instances.empty() && page.full);

    const ToEntityDa* namedEntity = nullptr;
    String entityName;
    page.entries.reserve(instances.size());
    for (ToInstDa* instance : instances)
    {
        if (instance->GetMyEntity() != namedEntity)
        {
            namedEntity = instance->GetMyEntity();
            entityName = GetEntityName(namedEntity);
        }
        page.entries.push_back({instance, GetInstanceName(instance), entityName});
    }
    page.status = instances.empty() ? eBrowserNoInstances : eBrowserOk;
    return page;
}

InstancePage CDataBaseIF::GetInstancesPaged(const ToEntityDa* entity, int start, int pageSize) const
{
    if (!entity)
        return {.status = eBrowserNoEntity};
    const auto read = [entity](int first, int count) { return entity->GetInstances(first, count); };
    return ReadPage(read, start, pageSize, m_clientFiltering);
}

InstancePage CDataBaseIF::GetRelatedInstances(const ToInstDa* instance, const String& relation, int start,
                                              int pageSize) const
{
    const int index = FindAttributeIndex(instance, relation);
    if (index == 0)
        return {};
    if (std::optional<InstancePage> page = ReadRelatedThroughFilter(*instance, index, start, pageSize))
        return std::move(*page);

    const std::span<ToInstDa* const> related = instance->PeekValues(index).As<ToInstDa*>();
    const auto read = [related](int first, int count) {
        const auto rest = related.subspan(std::min<std::size_t>(first, related.size()));
        return std::vector(rest.begin(), count < 0 || count > std::ssize(rest) ? rest.end() : rest.begin() + count);
    };
    return ReadPage(read, start, pageSize, true);
}

/// Lets the store do the filtering, which gives full pages. Nothing when that does not apply.
std::optional<InstancePage> CDataBaseIF::ReadRelatedThroughFilter(const ToInstDa& instance, int relation, int start,
                                                                  int pageSize) const
{
    const AttributeDa& attribute = *instance.GetAttribute(relation);
    if (!CanFilter(instance.GetDastru()) || !IsExpressibleAsFilter(attribute))
        return std::nullopt;

    ToEntityDa& relatedEntity = *attribute.inverse->owner;
    std::optional<ToFilterDa> filter = relatedEntity.GetFilterCopy();
    const std::optional<ToSelectCriterionDa> isRelated = filter ? PointsAt(instance, *attribute.inverse) : std::nullopt;
    if (!isRelated)
        return std::nullopt;
    filter->AddConjunct(*isRelated);

    const CEntityFilterGuard guard(relatedEntity, &*filter);
    const auto read = [&](int first, int count) { return relatedEntity.GetInstances(first, count); };
    return ReadPage(read, start, pageSize, false);
}

void CDataBaseIF::ApplyInstanceFilter(std::vector<ToInstDa*>& instances)
{
    std::erase_if(instances, [](const ToInstDa* instance) {
        const ToEntityDa* entity = instance ? instance->GetMyEntity() : nullptr;
        const ToFilterDa* filter = entity ? entity->GetFilter() : nullptr;
        cErrCodeDa status = eOkDa;
        return filter && !filter->Evaluate(*instance, status) && status == eOkDa;
    });
}

ToInstDa* CDataBaseIF::FindInstancesByValue(const String& key) const
{
    std::wstring_view text = key;
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));

    // The entity's name may hold blanks itself, so the id is first taken to be the last word.
    for (const std::size_t blank : {text.find_last_of(kWhiteSpace), text.find_first_of(kWhiteSpace)})
    {
        const std::wstring_view name = text.substr(0, blank);
        if (ToEntityDa* entity = GetEntityByName(String(name)))
            return FindInstanceByKey(entity, text.substr(name.size()));
    }
    return nullptr;
}

ToInstDa* CDataBaseIF::FindInstanceByKey(ToEntityDa* entity, std::wstring_view idText) const
{
    const std::int64_t id = std::wcstoll(std::wstring(idText).c_str(), nullptr, 10);
    ToSelectCriterionDa hasId;
    if (!entity->DoesAttributeExist(kIdAttribute) || hasId.Set(kIdAttribute, eEqualDa, id) != eOkDa)
        return nullptr;
    ToFilterDa filter;
    filter.AddFilterElement(hasId);

    const CEntityFilterGuard guard(*entity, &filter);
    const InstancePage page = GetInstancesPaged(entity, 1, 1);
    return page.entries.empty() ? nullptr : page.entries.front().instance;
}
