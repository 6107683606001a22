/*
 * Turns mouse, keyboard and window events of a tree into calls of the controller and the view, and
 * supplies the text and look of its rows. Each item's data is a node record, from which RecordOf
 * and NodeOf lead to the node. Such calls can refresh the trees, replacing all items, or destroy
 * this one, so FollowThrough translates an item across a call by way of its node. Selection
 * changes are first reported, then applied, and at last collected by the controller. Column widths
 * are refitted from the last given widths on each resize.
 */
#include "browser/panes/InstTree.h"

#include "base/Guard.h"
#include "browser/model/ITNBConfig.h"
#include "browser/panes/DropTarget.h"
#include "browser/panes/PaneMenu.h"
#include "browser/panes/TreeController.h"
#include "framework/gui/KeyState.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

using widgets::TreeColumns;
using widgets::TreeHit;
using widgets::TreeItem;

CInstTree::CInstTree(CTreeController& controller, Pane pane)
    : m_controller(controller), m_pane(pane), m_menuPoints(CreateMenuPointsCore()), m_tip(*this, nullptr)
{
}

CInstTree::~CInstTree()
{
    // The window must go while this part of the object still exists: once the base destructor
    // runs, virtual calls no longer reach the OnDestroy of this class, which revokes the drop
    // target and closes the tip.
    DestroyWindow();
}

IPaneOwner& CInstTree::View() const noexcept
{
    return m_controller.GetView();
}

/// Makes a call that may reach the host, and answers the item that shows the same node afterwards: a refresh replaces
/// all items. None when the node is gone, or the tree.
template <class Call>
TreeItem CInstTree::FollowThrough(TreeItem item, Call&& call)
{
    // The node is read before the call, as the item may mean nothing afterwards. Then the order of
    // the tests counts: the tree must be alive to reach the view, and the view must still know the
    // node before its record is fetched. A node without items at present also gives an empty item.
    const Watch alive(*this);
    CBrowseNode* node = NodeOf(item);
    call();
    const CTreeNodeRecord* record = alive && node && View().HasNode(node) ? View().TreeRecordOf(node).get() : nullptr;
    return record && record->HasItems() ? record->In(m_pane).item : TreeItem();
}

bool CInstTree::OnCreate(const CREATESTRUCTW&)
{
    // This fails on a thread without OLE, where nothing could be dropped anyway.
    RegisterDragDrop(Handle(), MakeObject<CDropTarget>(View(), *this).get());
    // A failed registration does not stop the window from being created.
    return true;
}

void CInstTree::OnDestroy()
{
    RevokeDragDrop(Handle());
    m_tip.DestroyWindow();
    TreeCtrl::OnDestroy();
}

CTreeNodeRecord* CInstTree::RecordOf(TreeItem item) const noexcept
{
    return static_cast<CTreeNodeRecord*>(Items().Data(item));
}

CBrowseNode* CInstTree::NodeOf(TreeItem item) const noexcept
{
    const CTreeNodeRecord* record = RecordOf(item);
    return record ? record->node : nullptr;
}

TreeItem CInstTree::ItemFromPoint(CPoint screen)
{
    if (screen == kKeyboardPoint)
        return CurrentItem();
    const TreeHit hit = HitTest(ScreenToClient(screen));
    return hit.IsOnItem() ? hit.item : TreeItem();
}

std::wstring_view CInstTree::TextOf(const void* data, int content) const
{
    // `content` names what a column shows, not where it stands, so hiding the type column does not
    // change which text the value column asks for.
    const auto& record = *static_cast<const CTreeNodeRecord*>(data);
    if (content == eNameColumn)
        return record.name;
    return content == eTypeColumn ? record.typeText : record.valueText;
}

widgets::TreeItemLook CInstTree::LookOf(const void* data) const
{
    // A record without a check box shows no state image, whatever mark state it holds.
    // `hasChildren` comes from the record because children are loaded only on expansion.
    const auto& record = *static_cast<const CTreeNodeRecord*>(data);
    return {.image = record.image,
            .stateImage = static_cast<int>(record.hasCheckBox ? record.markState : MarkState::None),
            .hasChildren = record.hasChildren};
}

void CInstTree::SetCaption(std::wstring_view caption)
{
    // Columns are changed on a copy and handed back whole, as in the other methods that alter
    // them.
    TreeColumns columns = Columns();
    columns.SetHeading(0, std::wstring(caption));
    SetColumns(std::move(columns));
}

void CInstTree::AddOrRemoveColumn(bool add, Column column)
{
    TreeColumns columns = Columns();
    const int present = columns.Find(column);
    // Nothing happens if the column is already there when adding, or already absent when removing.
    // The widths that the user has set then survive, as DistributeColumns is not reached.
    if (add == (present != TreeColumns::kNone))
        return;

    const String heading = LoadText(column == eTypeColumn ? IDS_BROWSER_TYPE_COLUMN : IDS_BROWSER_VALUE_COLUMN);
    if (add)
        columns.Insert(column, column, heading.c_str(), 0);
    else
        columns.Remove(present);
    SetColumns(std::move(columns));
    DistributeColumns();
}

void CInstTree::DistributeColumns()
{
    TreeColumns columns = Columns();
    // With 400 pixels and three columns a share is 100, giving 200, 100 and 100. Division drops
    // the remainder: two columns get 266 and 133, which leaves one pixel over.
    const int share = m_lastClientWidth / (columns.Count() + 1);
    for (int column = 0; column < columns.Count(); ++column)
        columns.SetWidth(column, column == 0 ? 2 * share : share);
    SetColumns(std::move(columns));
}

namespace
{

std::vector<int> WidthsOf(const TreeColumns& columns)
{
    std::vector<int> widths;
    for (int column = 0; column < columns.Count(); ++column)
        widths.push_back(columns.Width(column));
    return widths;
}

} // namespace

/// Columns that the user has made wider than the window are left alone.
void CInstTree::AdjustColumnsToWidth(int width)
{
    TreeColumns columns = Columns();
    // Widths that differ from the last fitted ones were set by someone else and become the new
    // starting point. A changed number of columns also makes the vectors differ, which keeps the
    // indexing of m_givenWidths below within range.
    if (WidthsOf(columns) != m_fittedWidths)
    {
        m_givenWidths = WidthsOf(columns);
        m_givenClientWidth = m_lastClientWidth;
    }
    for (int column = 0; column < columns.Count(); ++column)
        columns.SetWidth(column, m_givenWidths[column]);

    const int total = columns.TotalWidth();
    // Columns shrink only if they fitted the window when they were given. Widths totalling 500 in
    // a window of 400 stay as they are at 350, but are stretched at 600.
    const bool shrinksFitting = width < m_givenClientWidth && total <= m_givenClientWidth;
    if (width >= 1 && (total < width || shrinksFitting))
    {
        // Given 200, 100 and 100 at 400, a window of 340 makes the change -20: the later columns
        // become 80 each, and column 0 becomes 200 + 340 - 360 = 180. Column 0 is set last so that
        // it absorbs the rounding and the total is exactly the window's width.
        const int change = (width - total) / columns.Count();
        for (int column = 1; column < columns.Count(); ++column)
            columns.SetWidth(column, columns.Width(column) + change);
        columns.SetWidth(0, columns.Width(0) + width - columns.TotalWidth());
    }
    m_fittedWidths = WidthsOf(columns);
    SetColumns(std::move(columns));
}

void CInstTree::OnSize(UINT type, CSize client)
{
    TreeCtrl::OnSize(type, client);
    if (client.cx < 1)
        return;
    // The fitting must come before the new width is stored, since it records m_lastClientWidth as
    // the width at which changed columns were given. A window without width is ignored above, so
    // the columns are not lost to it.
    AdjustColumnsToWidth(client.cx);
    m_lastClientWidth = client.cx;
}

void CInstTree::OnColumnResized(UINT keys)
{
    if (keys & MK_CONTROL)
        m_controller.CopyColumnWidths(m_pane);
}

/// Expanding a whole branch would read the whole store.
bool CInstTree::OnItemExpanding(TreeItem item)
{
    if (IsKeyDown(VK_MULTIPLY))
        return false;
    // Children are read at the first expansion. An item that already has some is not loaded again.
    if (!Items().FirstChild(item))
        m_controller.LoadChildren(m_pane, item);
    return true;
}

void CInstTree::OnItemCollapsed(TreeItem)
{
    m_controller.DeselectUnlistable(m_pane);
    if (!View().GetConfig()->GetShowAttributeList())
        m_controller.CollectSelection(m_pane);
}

TreeItem CInstTree::OnSelectionChanging(TreeItem item)
{
    // The answer is the item to go on with, which need not be the one passed in. It is empty if
    // the node or the tree vanished during the notification, and callers must then stop.
    if (!m_controller.IsInUse(m_pane))
        return item;
    return FollowThrough(item, [&] { View().NotifyFocus(NodeOf(item), GetKeyStateFlags(), m_pane); });
}

void CInstTree::OnSelectionChanged(TreeItem item)
{
    // A twin that stayed selected would select again what the user has just deselected.
    if (const CTreeNodeRecord* record = RecordOf(item); record->selected && !Items().IsSelected(item))
        View().DeselectTwinItems(record->node);
    // This comes after the twins are dealt with, so that the controller collects a selection in
    // which they agree.
    m_controller.CollectSelection(m_pane);
}

void CInstTree::GoTo(TreeItem item)
{
    // The view is told before anything changes, and only the item that comes back may be used from
    // here on.
    item = OnSelectionChanging(item);
    if (!item)
        return;

    SetCurrentItem(item);
    AddToSelection(item);
}

void CInstTree::AddToSelection(TreeItem item)
{
    if (Items().IsSelected(item) || !RecordOf(item)->selectable)
        return;
    // In a tree with single selection the old choice is cleared first, so that adding amounts to
    // replacing.
    if (!IsMultipleSelection())
        ClearSelection();
    SetSelected(item, true);
    m_controller.CollectSelection(m_pane);
}

void CInstTree::SelectAndToggleMark(TreeItem item)
{
    CTreeNodeRecord* record = RecordOf(item);
    if (!record)
        return;

    // Selecting makes the controller collect the selection, which may replace the items, so the
    // mark is toggled on the item that now shows the node. If the tree is gone the item is empty,
    // and the test below skips the last member access.
    if (record->selectable)
        item = FollowThrough(item, [&] { AddToSelection(item); });
    else
        m_controller.DeselectNode(record);
    if (item)
        m_controller.ToggleMark(m_pane, item);
}

void CInstTree::OnItemClicked(const TreeHit& hit)
{
    const CTreeNodeRecord* record = RecordOf(hit.item);
    // The check box takes precedence. A click elsewhere matters here only on a row that stands for
    // the next page.
    if (hit.area == TreeHit::Area::StateIcon)
        m_controller.ToggleMark(m_pane, hit.item);
    else if (record && record->isContinue)
        View().ContinuePage(record->node);
}

void CInstTree::OnLButtonDblClk(UINT keys, CPoint point)
{
    const Watch alive(*this);
    const TreeItem item = ItemFromPoint(ClientToScreen(point));
    bool openBranch = true;
    const TreeItem followed = FollowThrough(item, [&] { View().NotifyDoubleClick(NodeOf(item), openBranch); });
    // The default action works on whatever lies under the point. It is left out if the view
    // declined it, or if a refresh or scrolling has put another item there.
    if (alive && openBranch && ItemFromPoint(ClientToScreen(point)) == followed)
        TreeCtrl::OnLButtonDblClk(keys, point);
}

/// Ctrl+Space and the arrows are the tree's own: they select and move, and leave the marks alone.
void CInstTree::ActOnKey(UINT key)
{
    const CTreeNodeRecord* record = RecordOf(CurrentItem());
    if (key == VK_SPACE && !IsKeyDown(VK_CONTROL))
        SelectAndToggleMark(CurrentItem());
    else if (key == VK_RETURN && record && record->isContinue)
        View().ContinuePage(record->node);
    else
        TreeCtrl::OnKeyDown(key);
}

/// Enter on any other item is the dialog's: it accepts what the user has picked.
bool CInstTree::IsOwnKey(UINT key) const
{
    const CTreeNodeRecord* record = RecordOf(CurrentItem());
    return key == VK_SPACE || (key == VK_RETURN && record && record->isContinue) || TreeCtrl::IsOwnKey(key);
}

void CInstTree::OnKeyDown(UINT key)
{
    const Watch alive(*this);
    // The current item is read before the key acts. After an arrow key the view therefore hears of
    // the node that was left, not the one reached.
    const TreeItem item = FollowThrough(CurrentItem(), [&] { ActOnKey(key); });
    if (!alive || !m_controller.IsInUse(m_pane))
        return;
    const CTreeNodeRecord* record = RecordOf(item);
    // A continuation row, an empty tree or a node that has gone is reported as null, but the key
    // is still reported.
    View().NotifyKey(record && !record->isContinue ? record->node : nullptr, key, GetKeyStateFlags(), m_pane);
}

void CInstTree::OnBeginDrag(TreeItem item)
{
    const CImageList image = CreateDragImage(item);
    View().StartDrag(image.Handle(), Pane::UpperTree);
}

void CInstTree::OnHover(const TreeHit& hit) noexcept
{
    // An exception leaving a noexcept function would end the program, so the tip is shown inside
    // the guard.
    GuardOr(false, [&] { return m_tip.ShowTipFor(hit); });
}

void CInstTree::OnHelp(const HELPINFO*)
{
    View().NotifyHelp(eHelpTree);
}
