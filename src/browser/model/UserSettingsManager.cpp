#include "browser/model/UserSettingsManager.h"

#include "browser/model/BrowserStatus.h"
#include "browser/model/ITNBConfig.h"

ListColumns CUserSettingsManager::GetAttributeListColumns()
{
    return m_view->GetListColumns(ColumnList::AttributeList);
}

ListColumns CUserSettingsManager::GetSearchListColumns()
{
    return m_view->GetListColumns(ColumnList::SearchList);
}

String CUserSettingsManager::GetScrollState()
{
    return m_view->GetScrollState();
}

int CUserSettingsManager::GetMaxData()
{
    return m_view->GetConfig()->GetMaxData().maxData;
}

bool CUserSettingsManager::GetMaxDataActive()
{
    return m_view->GetConfig()->GetMaxData().active;
}

bool CUserSettingsManager::GetShowTypeInfo()
{
    return m_view->GetConfig()->GetShowTypeInfo().shown;
}

bool CUserSettingsManager::GetShowValueInfo()
{
    return m_view->GetConfig()->GetShowValueInfo().shown;
}

bool CUserSettingsManager::GetShowMetaInfo()
{
    return m_view->GetConfig()->GetShowMetaInfo();
}

int CUserSettingsManager::GetSplitState()
{
    return m_view->GetSplitState();
}

String CUserSettingsManager::GetExpansionState()
{
    return m_view->GetExpansionState();
}

String CUserSettingsManager::GetFilterFileName()
{
    return m_view->GetFilterFileName();
}

bool CUserSettingsManager::GetFilterActive()
{
    return m_view->IsFilterActive();
}

void CUserSettingsManager::SetAttributeListColumns(const ListColumns& columns)
{
    m_view->SetListColumns(ColumnList::AttributeList, columns);
}

void CUserSettingsManager::SetSearchListColumns(const ListColumns& columns)
{
    m_view->SetListColumns(ColumnList::SearchList, columns);
}

void CUserSettingsManager::SetScrollState(const String& state)
{
    m_view->SetScrollState(state);
}

void CUserSettingsManager::SetMaxData(int maxData)
{
    m_view->SetMaxData(maxData);
}

void CUserSettingsManager::SetMaxDataActive(bool active)
{
    m_view->SetMaxDataActive(active);
}

void CUserSettingsManager::SetShowTypeInfo(bool show)
{
    m_view->SetShowTypeInfo(show);
}

void CUserSettingsManager::SetShowValueInfo(bool show)
{
    m_view->SetShowValueInfo(show);
}

void CUserSettingsManager::SetShowMetaInfo(bool show)
{
    if (show != GetShowMetaInfo())
        m_view->ToggleMetaInfo();
}

void CUserSettingsManager::SetSplitState(int perMille)
{
    m_view->SetSplitState(perMille);
}

void CUserSettingsManager::SetExpansionState(const String& state)
{
    m_view->SetExpansionState(state);
}

void CUserSettingsManager::SetFilterFileName(const String& path)
{
    // A file that cannot be read changes no filter, so the name of the one that still acts stays.
    const String previous = m_view->GetFilterFileName();
    m_view->SetFilterFileName(path);
    if (m_view->LoadSaveFilterFile(/*load=*/true) == eBrowserFilterFileFailed)
        m_view->SetFilterFileName(previous);
    m_view->UpdateBranch(nullptr);
}

void CUserSettingsManager::SetFilterActive(bool active)
{
    m_view->ActivateFilter(active);
}
