/*
 * Keeps two splitters fitted to the view by storing each pair of panes as a ratio instead of as
 * pixels. `CreatePanes` has to succeed first; until then `Arrange` and `Resize` return at once.
 * `Arrange` chooses the nesting and then calls `Resize`, which applies the ratios to the room
 * there is. The ratios change only through the `Record...` methods and `SetSplitState`, so
 * shrinking the view and enlarging it again brings back the old division.
 */
#include "browser/view/ViewLayout.h"

#include "browser/model/ITNBConfig.h"

#include <algorithm>

namespace
{

constexpr int kPerMille = 1000;

/// Truncates toward zero.
int Scale(int value, int numerator, int denominator) noexcept
{
    // Multiplied in 64 bits, as the product of two large sizes would overflow an int.
    return static_cast<int>(static_cast<long long>(value) * numerator / denominator);
}

} // namespace

void CViewLayout::Proportion::Record(int first, int second) noexcept
{
    // Keeps the sum positive, so that `FirstOf` never divides by zero; the initial 1:1 does the
    // same before any record.
    if (first + second <= 0)
        return;
    m_first = first;
    m_second = second;
}

int CViewLayout::Proportion::FirstOf(int total) const noexcept
{
    // Recorded as 300 and 100, a total of 1000 gives the first pane 750.
    return Scale(total, m_first, m_first + m_second);
}

CViewLayout::CViewLayout(CWnd& view, CListController& lists, CTreeController& trees) noexcept
    : m_view(view), m_lists(lists), m_trees(trees)
{
}

bool CViewLayout::CreatePanes(CSize size)
{
    // The trees are made inside the left cell of the lists, so the lists must exist first. The
    // chain stops at the first failure.
    m_ready = m_lists.CreateStatic(m_view.Handle(), 1, 2) && m_lists.CreatePanes(size) &&
              m_trees.CreateStatic(m_lists.Handle(), 2, 1, CSplitterWnd::IdFromRowCol(0, 0)) &&
              m_trees.CreatePanes(size);
    return m_ready;
}

bool CViewLayout::IsAnyListShown() const
{
    return m_lists.GetConfig()->IsAnyListShown();
}

CWnd& CViewLayout::Content() const
{
    return IsAnyListShown() ? static_cast<CWnd&>(m_lists) : m_trees;
}

void CViewLayout::Arrange()
{
    if (!m_ready)
        return;

    // The trees move out before the lists are hidden, since a child of a hidden window is not
    // visible either.
    const HWND home = IsAnyListShown() ? m_lists.Handle() : m_view.Handle();
    if (m_trees.GetParent() != home)
        SetParent(m_trees.Handle(), home);
    m_lists.ShowWindow(IsAnyListShown() ? SW_SHOWNA : SW_HIDE);
    m_trees.SetOneTree(m_oneTree);

    Resize();
    m_trees.DistributeColumns();
    m_view.Invalidate();
}

void CViewLayout::Resize()
{
    if (!m_ready)
        return;

    Content().MoveWindow(m_view.GetClientRect());
    if (IsAnyListShown())
    {
        // The outer splitter is settled before the rows, because the trees may sit in its left
        // column.
        m_lists.SetColumnInfo(0, m_columns.FirstOf(m_lists.GetColumnWidth(0) + m_lists.GetColumnWidth(1)));
        m_lists.RecalcLayout();
    }
    if (!m_oneTree)
    {
        m_trees.SetRowInfo(0, m_rows.FirstOf(TreesHeight()));
        m_trees.RecalcLayout();
    }
}

int CViewLayout::TreesHeight() const
{
    return m_trees.GetRowHeight(0) + m_trees.GetRowHeight(1);
}

int CViewLayout::GetSplitState() const
{
    if (m_oneTree)
        return 0;
    if (m_hostSplitState)
        return *m_hostSplitState;
    const int total = TreesHeight();
    // The lower tree's share: heights of 300 and 100 give 250. Without any height the recorded
    // ratio answers, 500 for 1:1.
    return total > 0 ? Scale(kPerMille, m_trees.GetRowHeight(1), total) : kPerMille - m_rows.FirstOf(kPerMille);
}

void CViewLayout::SetSplitState(int perMille)
{
    if (m_oneTree)
        return;

    // Pixels are coarser than per mille: the heights that a share was read from are already the best for it.
    perMille = std::clamp(perMille, 0, kPerMille);
    // Has to be asked before the host's share is replaced. Heights of 167 and 166 read as 498, but
    // 498 of 333 is 165, so applying the same value again would move the bar by a pixel.
    const bool isShown = perMille == GetSplitState();
    m_hostSplitState = perMille;
    if (isShown)
        return;

    // A view without height keeps the share for when it has some.
    const int total = TreesHeight() > 0 ? TreesHeight() : kPerMille;
    const int lower = Scale(total, perMille, kPerMille);
    m_rows.Record(total - lower, lower);
    Resize();
}

void CViewLayout::RecordRowHeights()
{
    // From here on the share is read from the heights again, not from what the host put.
    m_hostSplitState.reset();
    m_rows.Record(m_trees.GetRowHeight(0), m_trees.GetRowHeight(1));
}

void CViewLayout::RecordColumnWidths()
{
    m_columns.Record(m_lists.GetColumnWidth(0), m_lists.GetColumnWidth(1));
}
