/*
 * Extends the context menus of the lists with the controller's own points and carries out the
 * chosen ones. ShowingListContextMenu appends to points that may already be there and then lets
 * the view have its say; ListMenuCommand handles the known ids and passes others to the view. The
 * property list enters through the last two methods, which supply its node and pane.
 */
#include "browser/panes/ListController.h"

#include "browser/model/ITNBConfig.h"
#include "browser/panes/PaneMenu.h"
#include "resources/browser/Ids.h"

void CListController::ShowingListContextMenu(IMenuPointsImpl& points, bool& show, CBrowseNode* node, Pane pane)
{
    if (!GetConfig()->GetEnableContextMenu())
    {
        // With context menus switched off the view is not notified either.
        show = false;
        return;
    }

    // The separator is added only behind existing points. If the count cannot be had, the list is
    // treated as empty.
    if (long count = 0; SUCCEEDED(points.Count(&count)) && count > 0)
        points.AddSeparator();

    const MenuPointState withNode{.enabled = node != nullptr};
    AddMenuPoint(points, IDS_BROWSER_SHOW_IN_UPPER_TREE, ID_BROWSER_SHOW_IN_UPPER_TREE, withNode);
    AddMenuPoint(points, IDS_BROWSER_SHOW_IN_LOWER_TREE, ID_BROWSER_SHOW_IN_LOWER_TREE, withNode);

    // The property list gets neither this switch nor the properties point, which would only lead
    // back to itself.
    if (pane != Pane::PropertyList)
        AddMenuPoint(points, IDS_BROWSER_LIST_MARKED, ID_BROWSER_LIST_MARKED, {.checked = m_listMarkedNodes});
    if (pane != Pane::PropertyList && GetShowPropertyList())
    {
        points.AddSeparator();
        AddMenuPoint(points, IDS_BROWSER_PROPERTIES, ID_BROWSER_PROPERTIES, withNode);
    }
    if (GetConfig()->IsSourceBrowsable())
    {
        points.AddSeparator();
        AddMenuPoint(points, IDS_BROWSER_FIND, ID_BROWSER_FIND);
    }
    // The view comes last, so that it sees the complete menu and has the final word on `show`.
    m_view.NotifyContextMenu(node, &points, show, pane);
}

void CListController::ListMenuCommand(IMenuPointImpl& point, CBrowseNode* node, Pane pane)
{
    switch (point.GetID())
    {
    case ID_BROWSER_FIND:
        return m_view.Find();
    case ID_BROWSER_PROPERTIES:
        return ShowProperties(node);
    case ID_BROWSER_LIST_MARKED:
        // The flag is flipped before it is passed on, so the view receives the new state, which
        // also becomes the check mark of the next menu.
        m_listMarkedNodes = !m_listMarkedNodes;
        return m_view.SetListMarkedNodes(m_listMarkedNodes);
    case ID_BROWSER_SHOW_IN_UPPER_TREE:
    case ID_BROWSER_SHOW_IN_LOWER_TREE:
        if (node)
            m_view.ShowInTree(node, point.GetID() == ID_BROWSER_SHOW_IN_UPPER_TREE ? Pane::UpperTree : Pane::LowerTree);
        return;
    default:
        return m_view.NotifyMenuPoint(node, &point, pane);
    }
}

void CListController::ShowingContextMenu(const String&, IMenuPointsImpl* points, bool* show)
{
    ShowingListContextMenu(*points, *show, GetPropertyNode(), Pane::PropertyList);
}

void CListController::ContextMenuPointSelected(const String&, IMenuPointImpl* point)
{
    // The node is asked for again here, so the command concerns the one that the property list has
    // when the point is chosen.
    ListMenuCommand(*point, GetPropertyNode(), Pane::PropertyList);
}
