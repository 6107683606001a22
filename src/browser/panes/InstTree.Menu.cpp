/*
 * Builds a tree's context menu, shows it and carries out its commands. OnContextMenu fills
 * m_menuPoints afresh, hands the points to the view, which may suppress the menu, and sends the
 * chosen id to OnCmdMsg. That tries RunOwnCommand first, then looks for the id among the points of
 * the last menu and reports a match to the view, and leaves the rest to the base class. Calls to
 * the view and modal windows can end with the tree destroyed, so a Watch is tested before members
 * are used again.
 */
#include "browser/panes/InstTree.h"

#include "browser/model/BrowserStatus.h"
#include "browser/model/DataBaseIF.h"
#include "browser/model/ITNBConfig.h"
#include "browser/panes/PaneMenu.h"
#include "browser/panes/TreeController.h"
#include "browser/panes/TreeOptionDialog.h"
#include "resources/browser/Ids.h"
#include "resources/browsercontrol/Ids.h"
#include "resources/query/Ids.h"

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

using widgets::TreeItem;

void CInstTree::OnContextMenu(HWND, CPoint screen)
{
    if (!View().GetConfig()->GetEnableContextMenu() || !m_controller.IsInUse(m_pane))
        return;

    const TreeItem item = ItemFromPoint(screen);
    m_menuPoints->RemoveAll();
    AddSwitchPoints();
    AddFilterPoints();
    AddItemPoints(NodeOf(item));

    // The view's answer and the open menu both run code that may destroy this tree. The local
    // reference keeps the points in existence meanwhile, and `alive` must be tested before a
    // member is touched again.
    const Watch alive(*this);
    const ComPtr<IMenuPointsImpl> points = m_menuPoints;
    bool show = true;
    View().NotifyContextMenu(NodeOf(item), points.get(), show, m_pane);
    if (!alive || !show)
        return;

    const ComPtr<IMenuPointImpl> chosen = ChooseMenuPoint(*points, Handle(), MenuPosition(item, screen));
    if (alive && chosen)
        OnCmdMsg(chosen->GetID());
}

void CInstTree::AddSwitchPoints()
{
    const ITNBConfig& config = *View().GetConfig();
    const ITNBConfig::InfoColumn type = config.GetShowTypeInfo();
    const ITNBConfig::InfoColumn value = config.GetShowValueInfo();

    if (config.GetShowMetaMenu())
        AddMenuPoint(*m_menuPoints, IDS_BROWSER_META_INFO, ID_BROWSER_META_INFO, {.checked = config.GetShowMetaInfo()});
    if (type.inMenu)
        AddMenuPoint(*m_menuPoints, IDS_BROWSER_TYPE_INFO, ID_BROWSER_TYPE_INFO, {.checked = type.shown});
    if (value.inMenu)
        AddMenuPoint(*m_menuPoints, IDS_BROWSER_VALUE_INFO, ID_BROWSER_VALUE_INFO, {.checked = value.shown});
    // The separator needs the same three conditions as the points above it. With none of them met,
    // the menu would otherwise begin with a bare line.
    if (config.GetShowMetaMenu() || type.inMenu || value.inMenu)
        m_menuPoints->AddSeparator();
}

void CInstTree::AddFilterPoints()
{
    if (!m_showFilterMenu)
        return;

    // Without a browsable source both points stay visible but disabled, and the view is not asked
    // whether a filter is active.
    const bool open = View().GetConfig()->IsSourceBrowsable();
    AddMenuPoint(*m_menuPoints, IDS_BROWSER_FILTER, ID_BROWSER_FILTER, {.enabled = open});
    AddMenuPoint(*m_menuPoints, IDS_BROWSER_ACTIVATE_FILTER, ID_BROWSER_ACTIVATE_FILTER,
                 {.enabled = open, .checked = open && View().IsFilterActive()});
    m_menuPoints->AddSeparator();
}

void CInstTree::AddItemPoints(const CBrowseNode* node)
{
    AddMenuPoint(*m_menuPoints, IDS_BROWSER_SETTINGS, ID_BROWSER_SETTINGS);
    // A click beside the items gives no node. This point and the properties are then disabled,
    // while settings and refresh concern the whole tree and stay enabled.
    AddMenuPoint(*m_menuPoints, IDS_BROWSER_UPDATE_BRANCH, ID_BROWSER_UPDATE_BRANCH, {.enabled = node != nullptr});
    AddMenuPoint(*m_menuPoints, IDS_BROWSER_REFRESH, ID_BROWSER_REFRESH);
    m_menuPoints->AddSeparator();
    AddMenuPoint(*m_menuPoints, IDS_BROWSER_PROPERTIES, ID_BROWSER_PROPERTIES,
                 {.enabled = node && View().IsListable(node)});
}

CPoint CInstTree::MenuPosition(TreeItem item, CPoint screen)
{
    if (screen != kKeyboardPoint)
        return screen;
    // The item was looked up before the view was notified, so it may have been replaced since, or
    // there was no current item at all. The menu then opens where the pointer was at the last
    // message.
    if (!Items().Contains(item))
        return CPoint::FromLParam(GetMessagePos());

    // Scrolling comes first, because the rectangle of the cell is only useful once the item is in
    // view. The menu opens at the lower left corner of the name.
    EnsureVisible(item);
    const CRect cell = GetCellRect(item, 0);
    return ClientToScreen(CPoint(cell.left, cell.bottom));
}

bool CInstTree::OnCmdMsg(UINT id)
{
    // Commands act on the current item, which is read at this moment and not remembered from the
    // opening of the menu.
    CBrowseNode* node = NodeOf(CurrentItem());
    if (RunOwnCommand(id, node))
        return true;

    // The points of the last menu remain in m_menuPoints after it has closed, which is what makes
    // this lookup possible. RemoveAll in OnContextMenu ends their time.
    const ComPtr<IMenuPointImpl> point = m_menuPoints->FindByID(static_cast<int>(id));
    if (!point)
        return TreeCtrl::OnCmdMsg(id);
    // An id found among the points counts as handled even if the pane is not in use and nobody is
    // notified.
    if (m_controller.IsInUse(m_pane))
        View().NotifyMenuPoint(node, point.get(), m_pane);
    return true;
}

bool CInstTree::RunOwnCommand(UINT id, CBrowseNode* node)
{
    ITNBConfig& config = *View().GetConfig();
    switch (id)
    {
    case ID_BROWSER_META_INFO:
        View().ToggleMetaInfo();
        return true;
    case ID_BROWSER_TYPE_INFO:
        config.SetShowTypeInfo(!config.GetShowTypeInfo().shown);
        m_controller.ToggleTypeColumn();
        return true;
    case ID_BROWSER_VALUE_INFO:
        config.SetShowValueInfo(!config.GetShowValueInfo().shown);
        m_controller.ToggleValueColumn();
        return true;
    case ID_BROWSER_SETTINGS:
        EditSettings();
        return true;
    case ID_BROWSER_FILTER:
        View().FilterDialog();
        return true;
    case ID_BROWSER_ACTIVATE_FILTER:
        SwitchFilter();
        return true;
    case ID_BROWSER_UPDATE_BRANCH:
        if (node)
            UpdateBranch(node);
        return true;
    case ID_BROWSER_REFRESH:
        // A null node stands for everything, not for a missing choice. That is why the branch
        // command above tests its node before calling.
        UpdateBranch(nullptr);
        return true;
    case ID_BROWSER_FIND:
        View().Find();
        return true;
    case ID_BROWSER_PROPERTIES:
        if (node)
            View().ShowPropertiesOf(node);
        return true;
    default:
        return false;
    }
}

/// A store that cannot be read again leaves the trees as they were, which the user must not take for its present state.
void CInstTree::UpdateBranch(CBrowseNode* node)
{
    const Watch alive(*this);
    // The update runs before `alive` is read, so the order of the two operands matters. Only an
    // unreadable store leads to the message.
    if (View().UpdateBranch(node) != eBrowserUnreadable || !alive)
        return;

    const CDataBaseIF& dataBase = *View().GetDataBase();
    ShowMessageBox(Handle(),
                   FormatText(IDS_BROWSER_STORE_UNREADABLE, dataBase.GetSourceStoreName(), dataBase.GetRefreshError()),
                   {}, MB_OK | MB_ICONERROR);
}

/// A filter that stays off when switched on had a file that could not be read, and the user must hear why.
void CInstTree::SwitchFilter()
{
    const Watch alive(*this);
    // The wanted state is fixed before the call, since the view's state afterwards tells whether
    // switching on worked. Switching off never leads to a message.
    const bool on = !View().IsFilterActive();
    View().ActivateFilter(on);
    if (!on || !alive || View().IsFilterActive())
        return;

    const CDataBaseIF& dataBase = *View().GetDataBase();
    ShowMessageBox(Handle(),
                   FormatText(IDS_QUERY_LOAD_FAILED, dataBase.GetFilterFileName(), dataBase.GetFilterFileError()),
                   LoadText(IDS_TNB_LOAD_FILTER), MB_OK | MB_ICONERROR);
}

void CInstTree::EditSettings()
{
    CTreeOptionDialog dialog(&m_controller, View().GetConfig()->GetMaxData());
    const Watch alive(*this);
    // Cancelling leaves both settings as they were. The tree may also have gone while the dialog
    // was open, and then the view cannot be reached through it.
    if (dialog.DoModal() != IDOK || !alive)
        return;
    View().GetConfig()->SetMaxDataActive(dialog.GetPaging().active);
    View().GetConfig()->SetMaxData(dialog.GetPaging().maxData);
}
