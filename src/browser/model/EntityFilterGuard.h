#pragma once

#include "browser/model/DataBaseIF.h"

/// Gives an entity another filter for the length of a scope, without losing the one that the user set.
class [[nodiscard]] CEntityFilterGuard
{
public:
    /// With a null or empty filter all instances are seen. Throws `hv::orv::Exception`, and changes nothing, when the
    /// entity refuses the filter.
    CEntityFilterGuard(ToEntityDa& entity, const ToFilterDa* filter);
    CEntityFilterGuard(const CEntityFilterGuard&) = delete;
    CEntityFilterGuard& operator=(const CEntityFilterGuard&) = delete;
    ~CEntityFilterGuard();

    /// Puts the entity's own filter back ahead of time; only the first call does anything.
    void Restore();

private:
    ToEntityDa& m_entity;
    std::optional<ToFilterDa> m_savedFilter;
    bool m_active = true;
};

/// Gives all entities of the open store their filters back when the scope is left.
class [[nodiscard]] CStoreFiltersGuard
{
public:
    explicit CStoreFiltersGuard(CDataBaseIF& dataBase);
    CStoreFiltersGuard(const CStoreFiltersGuard&) = delete;
    CStoreFiltersGuard& operator=(const CStoreFiltersGuard&) = delete;
    ~CStoreFiltersGuard();

private:
    CDataBaseIF& m_dataBase;
    EntityFilters m_savedFilters;
};

/// Leaves the entity without a filter when `filter` is null or refused.
void ReplaceFilter(ToEntityDa& entity, const ToFilterDa* filter);
