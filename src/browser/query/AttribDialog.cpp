/*
 * Shows nodes on the left and the visible attributes of the selected node on the right, and writes
 * ticks straight into the items. Selecting a left row drives the rest: FillNodeList selects one,
 * SelectEntity records it in m_currentNode, and FillAttributeList lists its items. Rows carry the
 * addresses of their node or item as data, which is how a click or key finds its way back to the
 * model.
 */
#include "browser/query/AttribDialog.h"

#include "browser/panes/IBrowseXList.h"
#include "resources/query/Ids.h"

#include <algorithm>
#include <utility>

namespace
{

// One such node makes the dialog open with all nodes shown, since the reduced list would leave its
// marked attributes out of sight.
bool HidesMarks(const CAttributeSelectionNode* node) noexcept
{
    return !node->IsExpanded() && node->CountMarked() > 0;
}

int StateImageOf(const CAttributeSelectionNode& node) noexcept
{
    return CFilterEntityList::StateImageOf(node.IsRoot(), node.CountMarked() > 0);
}

int StateImageOf(const CAttributeSelectionItem& item) noexcept
{
    return ListStateImage(item.GetMarked() ? eStateMarked : eStateUnmarked);
}

LPARAM RowData(const void* nodeOrItem) noexcept
{
    return reinterpret_cast<LPARAM>(nodeOrItem);
}

} // namespace

CAttribDialog::CAttribDialog(const String& title, std::vector<CAttributeSelectionNode*> nodes, CIBrowseXList& list,
                             HWND parent)
    : CFilterFrameDialog(IDD_ATTRIBUTES, CFilterFrameWnd::Kind::Attributes, parent),
      m_title(title),
      m_nodes(std::move(nodes)),
      m_list(list),
      m_showAllNodes(std::ranges::any_of(m_nodes, HidesMarks))
{
}

bool CAttribDialog::OnInitDialog()
{
    const bool defaultFocus = CFilterFrameDialog::OnInitDialog();
    SetText(m_title);
    RightList().SetImageList(StateImages(), LVSIL_STATE);
    FillNodeList();
    return defaultFocus;
}

void CAttribDialog::ShowHelp()
{
    m_list.Help(kHelpContext);
}

void CAttribDialog::FillNodeList()
{
    // Clearing the current node makes SelectEntity see a change when a row is selected below, even
    // if it is the same node again; otherwise the attribute list would not be refilled.
    const CAttributeSelectionNode* previous = std::exchange(m_currentNode, nullptr);
    CListCtrl& list = LeftList();
    const CRedrawLock lock(list);
    list.DeleteAllItems();

    for (const CAttributeSelectionNode* node : m_nodes)
    {
        if (!m_showAllNodes && !node->IsExpanded())
            continue;
        list.AppendItem({.text = FormatAttributeDisplayName(*node),
                         .image = node->GetIcon(),
                         .stateImage = StateImageOf(*node),
                         .indent = node->GetLevel(),
                         .data = RowData(node)});
    }

    // The first row is the root's. This fills the attribute list.
    const int row = std::max(list.FindItemData(RowData(previous)), 0);
    // When the reduced list no longer holds the previous node, the search result is raised to 0
    // and the first row is selected instead.
    list.SelectOnly(row);
    list.EnsureVisible(row);
}

void CAttribDialog::FillAttributeList()
{
    CMyListCtrl& list = RightList();
    const CRedrawLock lock(list);
    list.DeleteAllItems();
    for (const CAttributeSelectionItem& item : m_currentNode->GetItems())
    {
        if (item.GetVisible())
            list.AppendItem({.text = item.GetName(), .stateImage = StateImageOf(item), .data = RowData(&item)});
    }
    list.SortByColumn(0, false);
}

void CAttribDialog::ToggleAllEntities()
{
    m_showAllNodes = !m_showAllNodes;
    FillNodeList();
}

bool CAttribDialog::SelectEntity(int row)
{
    auto* const node = reinterpret_cast<CAttributeSelectionNode*>(LeftList().GetItemData(row));
    // The exchange stores the new node before FillAttributeList reads it. Selecting the current
    // node again leaves the right list alone, and so keeps its selection and sorting.
    if (node && std::exchange(m_currentNode, node) != node)
        FillAttributeList();
    return true;
}

void CAttribDialog::OnListClick(const CListCtrl::Hit& hit)
{
    // LVHT_ONITEM, which is all three of its flags, is a hit beside the text.
    if (hit.row >= 0 && (hit.flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON)
        ToggleRow(hit.row);
}

void CAttribDialog::OnListKey(UINT key, int row)
{
    if (key == VK_SPACE)
        ToggleRow(row);
}

CAttributeSelectionItem& CAttribDialog::ItemOf(int row) const noexcept
{
    // Hidden items get no row and sorting moves rows, so a row number is no index into the node's
    // items; the stored address is what identifies the item.
    return *reinterpret_cast<CAttributeSelectionItem*>(RightList().GetItemData(row));
}

/// A selected row takes the other selected ones with it.
void CAttribDialog::ToggleRow(int row)
{
    CListCtrl& list = RightList();
    // Taken once from the row that was hit, so a mixed selection ends up uniform: hitting a marked
    // row among marked and unmarked ones unmarks them all.
    const bool marked = !ItemOf(row).GetMarked();
    for (const int changed : list.IsSelected(row) ? list.GetSelectedRows() : std::vector{row})
    {
        ItemOf(changed).SetMarked(marked);
        list.SetStateImage(changed, StateImageOf(ItemOf(changed)));
    }
    // The node's image depends on whether any of its items is marked, so it is worked out after
    // the last item has changed.
    LeftList().SetStateImage(LeftList().FindItemData(RowData(m_currentNode)), StateImageOf(*m_currentNode));
}
