// Options, texts and the user's settings.

#include "browser/view/ViewConnect.h"

// Stores each option in the configuration and hands it to the panes only when the view is
// connected. Until then the drag, selection and column options wait there for ApplyConfiguration,
// which Connect calls. The user's settings, in contrast, can be read and written only while
// connected.
void CViewConnect::SetEnableDragDrop(bool enable)
{
    m_config->SetEnableDragDrop(enable);
    if (IsConnected())
        m_trees.SetEnableDragDrop(enable);
}

void CViewConnect::SetEnableMultipleSelection(bool enable)
{
    m_config->SetEnableMultipleSelection(enable);
    if (!IsConnected())
        return;
    m_trees.SetMultipleSelection(enable);
    // The selection in the lists is cleared whichever way the option is switched.
    m_lists.ClearSelection();
}

void CViewConnect::SetShowTypeInfo(bool show)
{
    // Stored first, as ToggleTypeColumn is not told the new state.
    m_config->SetShowTypeInfo(show);
    if (IsConnected())
        m_trees.ToggleTypeColumn();
}

void CViewConnect::SetShowValueInfo(bool show)
{
    m_config->SetShowValueInfo(show);
    if (IsConnected())
        m_trees.ToggleValueColumn();
}

void CViewConnect::SetTitle(const String& title)
{
    // Kept as the name of the store, from which ApplyConfiguration takes the title again on the
    // next connect.
    m_dataBase->SetDataStoreName(title);
    m_trees.SetTitle(title);
}

void CViewConnect::SetRootName(const String& name)
{
    m_config->SetRootName(name);
    // The root itself is tested because it is used below. Without one, the name waits in the
    // configuration for BuildTree.
    if (!m_root)
        return;
    m_root->text = name.view();
    m_trees.SetItemName(m_root->record.get(), name);
}

void CViewConnect::SetAttributeListCaption(const String& caption)
{
    m_config->SetAttributeListTitle(caption);
    if (IsConnected())
        m_lists.GetAttributeList().SetZeroColumnHeading(caption);
}

void CViewConnect::SetSearchListCaption(const String& caption)
{
    m_config->SetSearchListTitle(caption);
    if (IsConnected())
        m_lists.GetSearchList().SetZeroColumnHeading(caption);
}

String CViewConnect::GetUserSettings()
{
    // An empty string stands for a view that is not connected.
    return IsConnected() ? WriteTNBUserSettings(&m_settings) : String();
}

int CViewConnect::SetUserSettings(const String& settings)
{
    if (!IsConnected())
        return eBrowserNotConnected;
    return ReadTNBUserSettings(settings, &m_settings);
}

ListColumns CViewConnect::GetListColumns(ColumnList list)
{
    // The cast relies on each ColumnList value being equal to that of its Pane, so the two
    // enumerations have to change together.
    return m_lists.GetListColumns(static_cast<Pane>(list));
}

void CViewConnect::SetListColumns(ColumnList list, const ListColumns& columns)
{
    m_lists.SetListColumns(static_cast<Pane>(list), columns);
}
