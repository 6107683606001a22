// Keys, the context menu and help.

#include "proplist/PropertyList.h"

#include "resources/proplist/Ids.h"

namespace
{
constexpr wchar_t kHelpId[] = L"VEXA_SEARCH_PROPERTY_WINDOW";
}

LRESULT CPropertyList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const ComPtr<IUnknown> keepAlive = &m_owner;
    return ToQuoGrid::WindowProc(message, wParam, lParam);
}

bool CPropertyList::PreTranslateMessage(MSG& message)
{
    // While a cell is being edited, Ctrl+C and Ctrl+V copy and paste the editor's text, not the rows.
    return (Handle() && !GetActiveEditor() && TranslateAcceleratorW(Handle(), m_accelerators, &message)) ||
           ToQuoGrid::PreTranslateMessage(message);
}

bool CPropertyList::ProcessKeys(CWnd& sender, UINT message, WPARAM key)
{
    const ComPtr<IUnknown> keepAlive = &m_owner;
    if (!IsContextMenuKey(message, key))
        return ToQuoGrid::ProcessKeys(sender, message, key);

    // The corner of the current cell already belongs to the next row.
    const CSize inward = &sender == this ? CSize(1, 1) : CSize();
    const std::optional<CPoint> point = KeyboardMenuPoint(sender);
    ShowContextMenu(point ? sender.ClientToScreen(*point - inward) : CPoint());
    return true;
}

bool CPropertyList::OnContextMenu(const CPoint* point, CWnd& sender, widgets::GridCell)
{
    return ShowContextMenu(point ? sender.ClientToScreen(*point) : CPoint());
}

String CPropertyList::AttributeAtPoint(CPoint screen)
{
    const widgets::GridCell cell = RowColFromPoint(ScreenToClient(screen));
    return cell.IsValid() ? NameOfRow(cell.row) : String();
}

bool CPropertyList::ShowContextMenu(CPoint screen)
{
    m_menuPoints->RemoveAll();
    m_focusedAttribute = AttributeAtPoint(screen);

    const Watch exists(*this);
    bool show = true;
    if (m_client)
        m_client->ShowingContextMenu(String(m_focusedAttribute), m_menuPoints.get(), &show);
    if (!show || !exists)
        return false;

    const std::optional<CMenu> menu = BuildPopupMenu(*m_menuPoints);
    const UINT command = menu ? menu->Choose(Handle(), screen) : 0;
    if (command != 0 && exists)
        OnCmdMsg(command);
    return true;
}

bool CPropertyList::OnCmdMsg(UINT id)
{
    if (id == ID_PROPLIST_COPY)
        OnCopy();
    else if (id == ID_PROPLIST_PASTE)
        OnPaste();
    else if (const ComPtr<IMenuPointImpl> point = m_menuPoints->FindByID(id); point && m_client)
        m_client->ContextMenuPointSelected(String(m_focusedAttribute), point.get());
    else
        return ToQuoGrid::OnCmdMsg(id);
    return true;
}

void CPropertyList::OnHelp(const HELPINFO*)
{
    if (m_client)
        m_client->HelpClicked(Bstr(kHelpId).get());
}
