#include "browser/model/IBrowseXFilter.h"

#include "base/ScopeExit.h"
#include "browser/model/EntityFilterGuard.h"
#include "browser/model/FilterConjuncts.h"
#include "browser/model/ITNBConfig.h"

#include <algorithm>
#include <utility>

namespace
{

FilterList ListOf(const EntityFilters& filters, std::span<ToEntityDa* const> entities)
{
    FilterList list;
    for (const ToEntityDa* entity : entities)
    {
        const ToFilterDa* filter = FindFilter(filters, entity);
        list.push_back(filter ? std::optional(*filter) : std::nullopt);
    }
    return list;
}

/// Those that have conditions.
EntityFilters FiltersOf(const CIBrowseXFilter& owner, const QueryDialogData& dialog)
{
    EntityFilters filters;
    for (std::size_t i = 0; i < dialog.entities.size() && i < dialog.filters.size(); ++i)
    {
        const std::optional<ToFilterDa> given = i < dialog.given.size() ? dialog.given[i] : std::nullopt;
        const std::optional<ToFilterDa> filter =
            MergeEdit(given, dialog.filters[i], owner.ListAttributes(dialog.entities[i]));
        if (dialog.entities[i] && filter && filter->CountSelectCriterions() > 0)
            filters.emplace(dialog.entities[i], *filter);
    }
    return filters;
}

/// The filters as the dialog was given them, of the entities that it lists and of the others.
EntityFilters GivenFiltersOf(const QueryDialogData& dialog)
{
    EntityFilters filters = dialog.others;
    for (std::size_t i = 0; i < dialog.entities.size() && i < dialog.given.size(); ++i)
    {
        if (dialog.entities[i] && dialog.given[i])
            filters.insert_or_assign(dialog.entities[i], *dialog.given[i]);
    }
    return filters;
}

/// False once the host has opened another store under the dialog.
bool IsAbout(const QueryDialogData& dialog, const ToStructureDa* cache)
{
    return std::ranges::all_of(dialog.entities,
                               [&](const ToEntityDa* entity) { return !entity || &entity->GetDastru() == cache; });
}

/// Gives the dialog what it can show of the filters, and the rest to keep; reads from them whether they were combined.
void Fill(const CIBrowseXFilter& owner, QueryDialogData& dialog, const EntityFilters& filters)
{
    dialog.given = ListOf(filters, dialog.entities);
    dialog.combine = AreFiltersCombined(dialog.given);
    dialog.filters.clear();
    for (std::size_t i = 0; i < dialog.given.size(); ++i)
    {
        const std::optional<ToFilterDa>& given = dialog.given[i];
        std::optional<ToFilterDa> shown =
            given ? std::optional(ShownPart(*given, owner.ListAttributes(dialog.entities[i]))) : std::nullopt;
        if (shown && shown->CountSelectCriterions() == 0)
            shown.reset();
        dialog.filters.push_back(std::move(shown));
    }
    // A search is not saved, so it keeps nothing that the user cannot see: an active filter joins it anyway.
    if (dialog.mode == QueryMode::Search)
        dialog.given.assign(dialog.given.size(), std::nullopt);
    dialog.others.clear();
    for (const auto& [entity, filter] : filters)
    {
        if (std::ranges::find(dialog.entities, entity) == dialog.entities.end())
            dialog.others.emplace(entity, filter);
    }
}

} // namespace

bool AreFiltersCombined(const FilterList& filters)
{
    return std::ranges::none_of(filters, [](const auto& filter) { return filter.has_value(); }) ||
           std::ranges::any_of(filters, [](const auto& filter) { return filter && filter->IsCombined(); });
}

void RemoveRelationCriteria(ToFilterDa& filter)
{
    ToFilterDa own;
    for (const ToSelectCriterionDa* criterion : filter.GetSelectCriterions())
    {
        if (!criterion->IsOverRelation())
            own.AddConjunct(*criterion);
    }
    filter = std::move(own);
}

EntityFilters CIBrowseXFilter::CopyFiltersOf(std::span<ToEntityDa* const> entities)
{
    EntityFilters filters;
    for (const ToEntityDa* entity : entities)
    {
        if (entity && entity->GetFilter())
            filters.emplace(entity, *entity->GetFilter());
    }
    return filters;
}

void CIBrowseXFilter::ClearCopies() noexcept
{
    // Switching the filter on took those of the entities that are not listed off their entities, and switching it off
    // took all of them off, so the next snapshot over the same store would not find them, and the next save of the
    // filter file would leave them out.
    EntityFilters held = std::move(m_otherFilters);
    held.merge(m_filters);
    if (!held.empty() && m_dataBase)
        m_keptFilters = {ComPtr<ToStructureDa>(m_dataBase->GetDataCache()), std::move(held)};
    m_filters.clear();
    m_searchFilters.clear();
    m_otherFilters.clear();
    m_hasSnapshot = false;
}

bool CIBrowseXFilter::TakeSnapshot()
{
    if (!m_config)
        return false;
    m_searchFilter.Reset();
    m_filters = CopyFiltersOf(m_config->GetListEntities());
    m_searchFilters = CopyFiltersOf(m_config->GetCurrentListEntities());
    m_otherFilters = m_dataBase ? m_dataBase->CopyEntityFilters() : EntityFilters();
    m_listedCarryFilters = !m_filters.empty();
    const auto [keptFor, kept] = std::exchange(m_keptFilters, {});
    if (keptFor && m_dataBase && keptFor.get() == m_dataBase->GetDataCache())
    {
        // What an entity carries now wins over what was held for it.
        const std::span<ToEntityDa* const> listed = m_config->GetListEntities();
        for (const auto& [entity, filter] : kept)
        {
            const bool isListed = std::ranges::find(listed, entity) != listed.end();
            (isListed ? m_filters : m_otherFilters).emplace(entity, filter);
        }
    }
    std::erase_if(m_otherFilters, [&](const auto& entry) { return m_filters.contains(entry.first); });
    m_hasSnapshot = !m_config->GetListEntities().empty();
    return true;
}

bool CIBrowseXFilter::IsFilterActive()
{
    // Only what the entities carry is in force: held filters alone are a filter that is off.
    if (!m_hasSnapshot)
        m_active = TakeSnapshot() && m_listedCarryFilters;
    return m_active;
}

void CIBrowseXFilter::Activate(bool on)
{
    // What the entities carry now would otherwise be lost for good.
    if (!m_hasSnapshot)
        TakeSnapshot();
    m_active = on;
    if (m_dataBase)
        m_dataBase->SetEntityFilters(on ? m_filters : EntityFilters());
}

int CIBrowseXFilter::RunDialog(QueryMode mode)
{
    const bool searching = mode == QueryMode::Search;
    if (!m_view || !m_config || !m_dataBase || (!searching && mode != QueryMode::Filter))
        return eQueryFailed;

    // Also takes the first snapshot.
    IsFilterActive();
    const std::span<ToEntityDa* const> entities =
        searching ? m_config->GetCurrentListEntities() : m_config->GetListEntities();
    if (entities.empty())
        return eQueryFailed;

    QueryDialogData dialog{mode, {entities.begin(), entities.end()}, m_config->GetListTypeEntity()};
    EntityFilters& held = searching ? m_searchFilters : m_filters;
    const bool hadConditions = !held.empty();
    EntityFilters given = held;
    if (!searching)
        given.insert(m_otherFilters.begin(), m_otherFilters.end());
    Fill(*this, dialog, given);

    // The dialog's entities must outlast it, even if the host opens another store while it runs.
    const ComPtr<ToStructureDa> cache = m_dataBase->GetDataCache();
    m_fileBeforeLoad.reset();
    const int result = m_view->RunQueryDialog(*this, dialog);
    const std::optional<String> fileBeforeLoad = std::exchange(m_fileBeforeLoad, std::nullopt);
    if (result != eQueryOk)
    {
        // Cancel keeps the filters from before the dialog, and with them the file that they came from.
        if (fileBeforeLoad)
            m_dataBase->SetFilterFileName(*fileBeforeLoad);
        return result;
    }
    if (cache != m_dataBase->GetDataCache())
        return eQueryCancelled;

    if (searching)
        m_view->ShowSearchList();
    else
        m_combine = dialog.combine;
    held = FiltersOf(*this, dialog);
    // What an earlier walk carried along relations is not the user's, with or without combining.
    if (!searching)
        DropCarriedCriteria(held, GivenFiltersOf(dialog));
    if (!hadConditions && held.empty())
        return eQueryEmpty;

    if (searching)
        BuildSearchFilter();
    else
        ApplyFilterDialog();
    return eQueryOk;
}

bool CIBrowseXFilter::ApplyDialogResult(const QueryDialogData& dialog)
{
    if (!m_view || GetFilterFileName().empty() || !IsAbout(dialog, m_dataBase->GetDataCache()))
        return true;
    if (!SaveToFile(dialog))
        return false;
    m_fileBeforeLoad.reset();
    m_view->ActivateFilter(true);
    return true;
}

bool CIBrowseXFilter::KeepsFileConditions(const QueryDialogData& dialog)
{
    if (!m_view || GetFilterFileName().empty() || !IsAbout(dialog, m_dataBase->GetDataCache()))
        return true;
    const CStoreFiltersGuard restore(*m_dataBase);
    const ScopedValue keepFilters(m_filters, m_filters);
    return SetFiltersToSave(dialog).keepsFileConditions;
}

const ToEntityDa* CIBrowseXFilter::FindRefusedFilter(const QueryDialogData& dialog)
{
    if (!m_dataBase || !m_config || !IsAbout(dialog, m_dataBase->GetDataCache()))
        return nullptr;
    const CStoreFiltersGuard restore(*m_dataBase);
    const ScopedValue keepFilters(m_filters, m_filters);
    return SetFiltersToSave(dialog).refused;
}

CIBrowseXFilter::SaveCheck CIBrowseXFilter::SetFiltersToSave(const QueryDialogData& dialog)
{
    EntityFilters filters = dialog.others;
    for (auto& [entity, filter] : FiltersOf(*this, dialog))
        filters.insert_or_assign(entity, std::move(filter));
    DropCarriedCriteria(filters, GivenFiltersOf(dialog));
    // An entity would be left without a filter, and the file would be written without it.
    for (const auto& [entity, filter] : filters)
    {
        if (filter.Validate(*entity) != DataCache::eOkDa)
            return {.keepsFileConditions = true, .refused = entity};
    }
    m_dataBase->SetEntityFilters(filters);
    return dialog.combine ? PropagateRootFilters() : SaveCheck();
}

bool CIBrowseXFilter::SaveToFile(const QueryDialogData& dialog)
{
    const CStoreFiltersGuard restore(*m_dataBase);
    const ScopedValue keepFilters(m_filters, m_filters);
    if (SetFiltersToSave(dialog).refused)
        return false;
    return m_view->LoadSaveFilterFile(false) == eBrowserOk;
}

QueryResult CIBrowseXFilter::ApplyEntityFilters(QueryDialogData& dialog, String& unreadable)
{
    const String previousFile = GetFilterFileName();
    if (!m_dataBase || !ChooseFile(true))
        return eQueryCancelled;

    // The view takes a snapshot after loading, but until the dialog is confirmed nothing else may change.
    const CStoreFiltersGuard restore(*m_dataBase);
    const ScopedValue keepFilters(m_filters, m_filters);
    const ScopedValue keepSearchFilters(m_searchFilters, m_searchFilters);
    const ScopedValue keepOtherFilters(m_otherFilters, m_otherFilters);
    if (m_view->LoadSaveFilterFile(true) != eBrowserOk)
    {
        // OK would overwrite whatever the file holds.
        unreadable = GetFilterFileName();
        m_dataBase->SetFilterFileName(previousFile);
        return eQueryFailed;
    }
    if (!m_fileBeforeLoad)
        m_fileBeforeLoad = previousFile;
    Fill(*this, dialog, m_dataBase->CopyEntityFilters());
    return eQueryOk;
}
