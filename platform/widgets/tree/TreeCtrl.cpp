#include <widgets/TreeCtrl.h>

namespace widgets
{

TreeItem TreeCtrl::InsertItem(TreeItem parent, TreeItem before, void* data)
{
    Repaint();
    return m_items.Insert(parent, before, data);
}

void TreeCtrl::DeleteItem(TreeItem item) noexcept
{
    if (!m_items.Contains(item))
        return;

    // The keyboard goes on from where the item was.
    if (m_current == item || m_items.IsBelow(m_current, item))
    {
        const TreeItem next = m_items.NextSibling(item);
        m_current = next ? next : m_items.ItemAt(m_items.RowOf(item) - 1);
    }

    const TreeItem parent = m_items.Parent(item);
    m_items.Remove(item);
    if (!m_items.FirstChild(parent))
        m_items.SetExpanded(parent, false);
    Repaint();
}

void TreeCtrl::DeleteAllItems() noexcept
{
    m_items.Clear();
    Repaint();
}

void TreeCtrl::Repaint() noexcept
{
    m_layoutStale = true;
    OnHover({});
    if (!std::exchange(m_repaintPending, true))
        Invalidate(false);
}

void TreeCtrl::SetColumns(TreeColumns columns) noexcept
{
    m_columns = std::move(columns);
    Repaint();
}

void TreeCtrl::SetImageLists(HIMAGELIST images, HIMAGELIST stateImages) noexcept
{
    m_images = images;
    m_stateImages = stateImages;
    m_metrics = {};
    Repaint();
}

std::wstring_view TreeCtrl::GetItemText(TreeItem item, int column) const
{
    if (!m_items.Contains(item) || column < 0 || column >= m_columns.Count())
        return {};
    return TextOf(m_items.Data(item), m_columns.Content(column));
}

bool TreeCtrl::CanExpand(TreeItem item) const
{
    return m_items.Contains(item) && (m_items.FirstChild(item) || LookOf(m_items.Data(item)).hasChildren);
}

bool TreeCtrl::Expand(TreeItem item)
{
    if (m_items.IsExpanded(item))
        return true;
    if (!CanExpand(item))
        return false;

    const Watch alive(*this);
    if (!OnItemExpanding(item) || !alive)
        return false;
    SetExpanded(item, true);
    return m_items.IsExpanded(item);
}

void TreeCtrl::Collapse(TreeItem item)
{
    if (!m_items.IsExpanded(item))
        return;

    SetExpanded(item, false);
    if (m_items.IsBelow(m_current, item))
        m_current = item;
    OnItemCollapsed(item);
}

void TreeCtrl::SetExpanded(TreeItem item, bool expanded) noexcept
{
    m_items.SetExpanded(item, expanded && m_items.FirstChild(item));
    Repaint();
}

void TreeCtrl::Toggle(TreeItem item)
{
    if (m_items.IsExpanded(item))
        Collapse(item);
    else
        ExpandAndReveal(item);
}

void TreeCtrl::ExpandAndReveal(TreeItem item)
{
    if (!Expand(item))
        return;
    ScrollRowIntoView(m_items.RowOf(m_items.LastChild(item)));
    ScrollRowIntoView(m_items.RowOf(item));
}

/// Only the items that are there now: a tree that is filled on demand may have no end.
void TreeCtrl::ExpandBranch(TreeItem item)
{
    std::vector<TreeItem> branch;
    for (TreeItem next = item; next && (next == item || m_items.IsBelow(next, item)); next = m_items.Next(next))
        branch.push_back(next);

    const Watch alive(*this);
    for (auto next = branch.begin(); alive && next != branch.end(); ++next)
        Expand(*next);
}

void TreeCtrl::EnsureVisible(TreeItem item)
{
    for (TreeItem above = m_items.Parent(item); above; above = m_items.Parent(above))
        SetExpanded(above, true);
    ScrollRowIntoView(m_items.RowOf(item));
}

void TreeCtrl::SetSelected(TreeItem item, bool selected) noexcept
{
    if (m_items.IsSelected(item) == selected)
        return;
    m_items.SetSelected(item, selected);
    Repaint();
}

void TreeCtrl::ClearSelection()
{
    m_items.ClearSelection();
    Repaint();
}

void TreeCtrl::SetCurrentItem(TreeItem item) noexcept
{
    m_current = m_anchor = item;
    Repaint();
}

void TreeCtrl::Select(TreeItem item, SelectionChange change)
{
    using enum SelectionChange;
    if (!m_multipleSelection)
        change = Replace;

    const bool isOnlySelected = m_items.IsSelected(item) && m_items.SelectedCount() == 1;
    if (item == m_current && (change == Keep || (change == Replace && isOnlySelected)))
        return;

    const Watch alive(*this);
    item = OnSelectionChanging(item);
    if (!alive || !m_items.Contains(item))
        return;

    const bool isRange = change == ReplaceWithRange || change == AddRange;
    if (!isRange)
        m_anchor = item;
    else if (m_items.RowOf(m_anchor) == TreeModel::kNoRow)
        m_anchor = m_items.RowOf(m_current) == TreeModel::kNoRow ? item : m_current;

    if (change == Replace || change == ReplaceWithRange)
        m_items.ClearSelection();
    if (isRange)
        m_items.SelectRows(m_items.RowOf(m_anchor), m_items.RowOf(item));
    else if (change != Keep)
        m_items.SetSelected(item, !m_items.IsSelected(item));

    m_current = item;
    Repaint();
    OnSelectionChanged(item);
}

void TreeCtrl::SetDropHighlight(TreeItem item) noexcept
{
    constexpr UINT kExpansionDelay = 800;
    if (std::exchange(m_dropTarget, item) == item || !Handle())
        return;

    if (item)
        SetTimer(Handle(), kDropExpansionTimer, kExpansionDelay, nullptr);
    else
        KillTimer(Handle(), kDropExpansionTimer);
    Repaint();
}

void TreeCtrl::OnTimer(UINT_PTR id)
{
    if (id != kDropExpansionTimer)
        return CWnd::OnTimer(id);
    KillTimer(Handle(), id);
    Expand(m_dropTarget);
}

const wchar_t* TreeCtrl::WindowClass() const
{
    return RegisterWindowClass(L"ORVTree");
}

LRESULT TreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_STYLECHANGED || message == WM_SYSCOLORCHANGE)
        Repaint();
    return CWnd::WindowProc(message, wParam, lParam);
}

} // namespace widgets
