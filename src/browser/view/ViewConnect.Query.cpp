// Searching and filtering, and the values that the lists show.

#include "browser/view/ViewConnect.h"

#include "browser/model/EntityFilterGuard.h"
#include "browser/view/BranchLoader.h"

#include <winkit/WaitCursor.h>

/// Answers a `QueryResult`. The caller holds the view.
int CViewConnect::RunQuery(QueryMode mode)
{
    // The host hears of the dialog's help button, and may open a store then. That makes the dialog's conditions void.
    const CNodeRef root = m_root;
    const int result = m_filter.RunDialog(mode);
    if (root.get())
        return result;

    m_filter.ClearCopies();
    return eQueryCancelled;
}

void CViewConnect::Find()
{
    const auto self = shared_from_this();
    const int result = RunQuery(QueryMode::Search);
    if (result == eQueryEmpty)
        m_lists.GetSearchList().Clear();
    else if (ToEntityDa* entity = m_config->GetListTypeEntity(); entity && result == eQueryOk)
    {
        const CWaitCursor wait;
        m_lists.GetSearchList().Clear();
        FillSearchList(m_filter.GetSearchFilter(), *entity);
    }
}

void CViewConnect::FillSearchList(const ToFilterDa& filter, ToEntityDa& entity)
{
    for (ToEntityDa* subEntity : entity.ListSubEntities())
        FillSearchList(filter, *subEntity);

    // The conditions may be on attributes that only a sub-entity has.
    if (filter.Validate(entity) != DataCache::eOkDa)
        return;

    const CEntityFilterGuard searching(entity, &filter);
    std::vector<CListItemInfo> rows;
    for (CBrowseNode* node : Loader().LoadSearchResults(entity, m_config->GetListTypeElement()))
        rows.push_back(MakeListRow(*m_config, *node));
    m_lists.GetSearchList().AddItems(rows);
}

HRESULT CViewConnect::FilterDialog()
{
    if (!m_dataBase->GetDataCache())
        return E_FAIL;

    const auto self = shared_from_this();
    // Not from the filter file, which still holds other conditions when the dialog could not write it.
    if (RunQuery(QueryMode::Filter) == eQueryOk)
        SwitchFilter(true);
    return S_OK;
}

void CViewConnect::SetFilterFileName(const String& path)
{
    if (path.empty() != m_dataBase->GetFilterFileName().empty())
        m_filter.SetActiveFlag(!path.empty());
    m_dataBase->SetFilterFileName(path);
}

int CViewConnect::LoadSaveFilterFile(bool load)
{
    if (!IsConnected())
        return eBrowserNoDataCache;

    const int status = m_dataBase->LoadSaveFilters(load);
    if (load && status == eBrowserOk)
    {
        m_filter.ForgetKeptFilters();
        m_filter.TakeSnapshot();
        m_trees.UpdateCaption();
    }
    return status;
}

std::vector<String> CViewConnect::GetValueTexts(std::span<ToInstDa* const> instances, const String& attribute)
{
    std::vector<String> texts;
    m_dataBase->GetValueTexts(attribute, instances, texts);
    return texts;
}

int CViewConnect::FollowReference(const String& attribute, std::span<ToInstDa*> instances)
{
    for (ToInstDa*& instance : instances)
        instance = m_dataBase->GetReferencedInstance(instance, attribute);
    return std::ranges::any_of(instances, std::identity()) ? eBrowserOk : eBrowserNoInstances;
}
