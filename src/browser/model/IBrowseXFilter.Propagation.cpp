// Carries conditions along the relations of the browse definition: a condition "name" on the entity beyond the relation
// "children" becomes the condition "children.name" on this side of it.

#include "browser/model/IBrowseXFilter.h"

#include "browser/model/EntityFilterGuard.h"
#include "browser/model/FilterConjuncts.h"
#include "browser/model/ITNBConfig.h"

#include <algorithm>

using namespace DataCache;

namespace
{

ToFilterDa FilterOf(const ToEntityDa& entity)
{
    return entity.GetFilterCopy().value_or(ToFilterDa());
}

} // namespace

void CIBrowseXFilter::ApplyFilterDialog()
{
    if (!m_combine)
        return;
    // The entities serve only as a workplace: they get the dialog's filters, the walk extends
    // them, and the outcome is copied to m_filters before the guard puts the old ones back.
    const CStoreFiltersGuard restore(*m_dataBase);
    for (ToEntityDa* entity : m_config->GetListEntities())
    {
        if (entity)
            ReplaceFilter(*entity, FindFilter(m_filters, entity));
    }
    PropagateRootFilters();
}

// Works on the filters that the entities carry at the time, so callers set those first. It also
// replaces m_filters, which callers that only want the check must save.
CIBrowseXFilter::SaveCheck CIBrowseXFilter::PropagateRootFilters()
{
    const Visited visited = WalkFromRoots();
    m_filters = CopyFiltersOf(m_config->GetListEntities());
    return {.keepsFileConditions = !visited.rewritten, .refused = visited.refused};
}

void CIBrowseXFilter::SetWalkedFilter(ToEntityDa& entity, const ToFilterDa& filter, Visited& visited)
{
    if (entity.SetFilter(filter) == eOkDa)
        return;
    entity.RemoveFilter();
    // Only the first refusal is kept, while the walk goes on with the entity left unfiltered.
    if (!visited.refused)
        visited.refused = &entity;
}

// First a walk without filters records which relations lead on from each entity; then each filter
// loses the parts that match a filter beyond one of those relations.
void CIBrowseXFilter::DropCarriedCriteria(EntityFilters& filters, const EntityFilters& given)
{
    std::map<const ToEntityDa*, std::set<String>> relations;
    {
        // The walk goes the same way whatever the filters are, and changes none while there are none.
        const CStoreFiltersGuard restore(*m_dataBase);
        m_dataBase->RemoveAllFilters();
        relations = WalkFromRoots().relations;
    }
    for (auto& [entity, filter] : filters)
    {
        const auto found = relations.find(entity);
        if (found == relations.end())
            continue;
        CarriedSources sources;
        for (const String& relation : found->second)
        {
            for (const ToEntityDa* beyond : EntitiesBeyond(*entity, relation))
            {
                // Compares with the filters as given, not with those being reduced. If the user
                // changes "name = x" beyond the relation to "name = y", the old "children.name =
                // x" is still recognised as a copy of the given condition. It also keeps the order
                // of the loop from mattering, as a source may already have lost its own carried
                // parts.
                if (const ToFilterDa* source = FindFilter(given, beyond))
                    sources[relation].push_back(source);
            }
        }
        DropCarriedParts(filter, sources);
    }
    std::erase_if(filters, [](const auto& entry) { return entry.second.CountSelectCriterions() == 0; });
}

CIBrowseXFilter::Visited CIBrowseXFilter::WalkFromRoots()
{
    Visited visited;
    for (int index = 1; index <= m_config->CountBrowseRoots(); ++index)
    {
        const ToInstDa* root = m_config->GetBrowseRoot(index);
        ToEntityDa* entity = root ? m_dataBase->GetEntityByName(m_config->GetElementName(root)) : nullptr;
        if (!entity)
            continue;

        // Each root starts with fresh visited sets, so it can reach entities that an earlier root
        // has reached. The relations, the renewed entities and the two outcomes carry over: what
        // one root has added to an entity is not removed again for the next.
        visited.entities = {entity};
        visited.elements.clear();
        ToFilterDa filter = FilterOf(*entity);
        PropagateFilters(root, *entity, filter, visited, Direction::Down);
        SetWalkedFilter(*entity, filter, visited);
    }
    return visited;
}

void CIBrowseXFilter::BuildSearchFilter()
{
    const CStoreFiltersGuard restore(*m_dataBase);
    const std::span<ToEntityDa* const> entities = m_config->GetCurrentListEntities();
    for (ToEntityDa* entity : entities)
    {
        if (!entity)
            continue;
        const ToFilterDa* search = FindFilter(m_searchFilters, entity);
        const ToFilterDa chosen = CombineWithActiveFilter(entity, search ? *search : ToFilterDa());
        ReplaceFilter(*entity, &chosen);
    }

    // A list type that is a base entity is not in the dialog: the conditions stand on the entity that derives from it.
    const ToInstDa* listElement = m_config->GetListTypeElement();
    ToEntityDa* listEntity = m_config->GetListTypeEntity();
    if (std::ranges::find(entities, listEntity) == entities.end())
        listEntity = m_config->GetElementEntity(listElement);
    if (!listEntity)
        return;

    m_searchFilter = FilterOf(*listEntity);
    Visited visited{{listEntity}, {listElement}};
    // Both walks add to the same filter and share the visited sets, so an entity met on the way
    // down is not taken again on the way up. Upwards only parents are followed, not their other
    // children.
    PropagateFilters(listElement, *listEntity, m_searchFilter, visited, Direction::Down);
    PropagateFilters(listElement, *listEntity, m_searchFilter, visited, Direction::Up);
}

ToFilterDa CIBrowseXFilter::CombineWithActiveFilter(const ToEntityDa* entity, ToFilterDa search) const
{
    if (const ToFilterDa* held = m_active ? FindFilter(m_filters, entity) : nullptr)
        search.AddConjunct(*held);
    return search;
}

// Depth first: a neighbour's filter is completed before it is added here, so conditions travel any
// number of steps. If A leads over "b" to B and B over "c" to C, then "name" on C becomes "c.name"
// on B and "b.c.name" on A. The caller passes the entity's filter in, and it is extended in place.
void CIBrowseXFilter::PropagateFilters(const ToInstDa* element, ToEntityDa& entity, ToFilterDa& filter,
                                       Visited& visited, Direction direction)
{
    for (const ToInstDa* neighbour : NeighboursOf(element, direction))
    {
        if (!neighbour || !visited.elements.insert(neighbour).second)
            continue;
        const String relation = m_dataBase->GetStoreAttributeName(&entity, RelationTo(neighbour, element, direction));
        if (!relation.empty())
            visited.relations[&entity].insert(relation);

        for (ToEntityDa* related : EntitiesBeyond(entity, relation))
        {
            // One entity is taken once per walk, which ends cycles and drops the duplicates that
            // EntitiesBeyond may return.
            if (!visited.entities.insert(related).second)
                continue;
            ToFilterDa gathered = FilterOf(*related);
            PropagateFilters(neighbour, *related, gathered, visited, direction);
            if (gathered.CountSelectCriterions() == 0)
                continue;

            // Only before the first: later it would take away what this walk has carried here.
            if (visited.renewed.insert(&entity).second && filter.IsCombined())
            {
                RemoveRelationCriteria(filter);
                // PropagateRootFilters reports this as `keepsFileConditions` being false.
                visited.rewritten = true;
            }
            AppendRelatedCriteria(filter, relation, gathered);
            SetWalkedFilter(entity, filter, visited);
        }
    }
}

std::vector<const ToInstDa*> CIBrowseXFilter::NeighboursOf(const ToInstDa* element, Direction direction) const
{
    if (direction == Direction::Up)
        return {m_config->GetParentElement(element)};
    std::vector<const ToInstDa*> children;
    for (int index = 1; index <= m_config->CountChildElements(element); ++index)
        children.push_back(m_config->GetChildElement(element, index));
    return children;
}

/// Empty when no relation leads there.
String CIBrowseXFilter::RelationTo(const ToInstDa* neighbour, const ToInstDa* element, Direction direction) const
{
    // Downwards the child's own name is the relation. Upwards that name belongs to the parent's
    // side, so the store is asked with the parent's entity and this element's name.
    const int type = m_config->GetBrowseType(neighbour);
    if (type != eKindReference && type != eKindEntity)
        return {};
    if (direction == Direction::Down)
        return m_config->GetElementName(neighbour);
    return m_dataBase->GetBaseRelations(m_config->GetElementEntity(neighbour), m_config->GetElementName(element));
}

std::vector<ToEntityDa*> CIBrowseXFilter::EntitiesBeyond(const ToEntityDa& entity, const String& relation) const
{
    std::vector<ToEntityDa*> entities;
    for (ToEntityDa* target : entity.GetAttRefSelects(relation))
    {
        // A relation to a base entity can lead to instances of those derived from it, so their
        // filters count as well.
        const std::vector<ToEntityDa*> subEntities = m_dataBase->GetSubEntities(target);
        entities.push_back(target);
        entities.insert(entities.end(), subEntities.begin(), subEntities.end());
    }
    return entities;
}

// Puts the relation before every attribute name and keeps the codes between them. With "a = 1"
// here and "name = x or size = 2" beyond "children", the result is "a = 1 and (children.name = x
// or children.size = 2)"; without the brackets the "or" would split the whole condition.
void CIBrowseXFilter::AppendRelatedCriteria(ToFilterDa& filter, const String& relation, const ToFilterDa& related)
{
    const bool grouped = filter.CountFilterElements() > 0;
    ToFilterDa carried;
    if (grouped)
        carried.AddFilterElement(eOpenGroupDa);
    for (FilterElementDa element : related.GetFilterElements())
    {
        if (!element.criterion)
        {
            carried.AddFilterElement(element.code);
            continue;
        }
        element.criterion->SetLongAttributeName(relation + L"." + element.criterion->GetLongAttributeName());
        carried.AddFilterElement(*element.criterion);
    }
    if (grouped)
        carried.AddFilterElement(eCloseGroupDa);
    filter.AddConjunct(carried);
}
