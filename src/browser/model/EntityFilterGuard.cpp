/*
 * Swaps entity filters for the length of a scope: the constructors copy what is set, and the
 * destructors put the copies back inside GuardHResult.
 */
#include "browser/model/EntityFilterGuard.h"

#include "base/Guard.h"
#include "base/hv/orv/Exception.h"

CEntityFilterGuard::CEntityFilterGuard(ToEntityDa& entity, const ToFilterDa* filter)
    : m_entity(entity), m_savedFilter(entity.GetFilterCopy())
{
    if (!filter)
        entity.RemoveFilter();
    else if (entity.SetFilter(*filter) != DataCache::eOkDa)
        throw hv::orv::Exception(L"error while setting filter", hv::orv::eStatusFailed);
}

CEntityFilterGuard::~CEntityFilterGuard()
{
    GuardHResult([this] { Restore(); });
}

void CEntityFilterGuard::Restore()
{
    // The flag is cleared first, so the destructor does not overwrite a filter set after an early
    // call.
    if (std::exchange(m_active, false))
        ReplaceFilter(m_entity, m_savedFilter ? &*m_savedFilter : nullptr);
}

CStoreFiltersGuard::CStoreFiltersGuard(CDataBaseIF& dataBase)
    : m_dataBase(dataBase), m_savedFilters(dataBase.CopyEntityFilters())
{
}

CStoreFiltersGuard::~CStoreFiltersGuard()
{
    GuardHResult([this] { m_dataBase.SetEntityFilters(m_savedFilters); });
}

void ReplaceFilter(ToEntityDa& entity, const ToFilterDa* filter)
{
    if (!filter || entity.SetFilter(*filter) != DataCache::eOkDa)
        entity.RemoveFilter();
}
