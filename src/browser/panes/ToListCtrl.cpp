/*
 * Keeps a virtual list view in step with its table lazily. A change only sets `m_stale`; the next
 * message that enters `WindowProc` has `CatchUp` read missing cells, close gaps and set the row
 * count before the list view sees it. Sorting and closing gaps both go through `ArrangeRows`,
 * which carries selection, focus and mark over to the new row numbers. Deferred actions run when
 * `m_nesting` lets them, or ahead of a context menu.
 */
#include "browser/panes/ToListCtrl.h"

#include "base/ScopeExit.h"
#include "browser/panes/ListSort.h"
#include "browser/panes/PaneMenu.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

namespace
{

/// The list view invalidates each row whose state changes by itself. For more than these it is quicker to switch
/// redrawing off and paint the whole window, with its header and its scroll bars, once.
constexpr int kManyRows = 500;

} // namespace

ToListCtrl::ToListCtrl() : m_menuPoints(CreateMenuPointsCore()) {}

ToListCtrl::~ToListCtrl() = default;

void ToListCtrl::TableChanged() noexcept
{
    // Only the first change since the last catch-up invalidates. The paint message that follows
    // brings `CatchUp` about even if nothing else arrives.
    if (!std::exchange(m_stale, true))
        Invalidate();
}

void ToListCtrl::ClearRows() noexcept
{
    m_table.Clear();
    // Kept as a flag because rows added before the next message would otherwise hide from
    // `CatchUp` that the old items must go.
    m_cleared = true;
    TableChanged();
}

LRESULT ToListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        m_table.Clear();
        // With this off, `CatchUp` leaves the window alone while it is being destroyed.
        m_stale = false;
    }

    return m_nesting.Run(
        *this,
        [&] {
            CatchUp();
            return CListCtrl::WindowProc(message, wParam, lParam);
        },
        [&] { RunDeferred(); });
}

void ToListCtrl::RunDeferred()
{
    const Watch alive(*this);
    // The queue is taken out first, so an action that defers another adds to a fresh queue and not
    // to the one being walked. Once an action has destroyed the list, the rest are dropped.
    for (const auto& action : std::exchange(m_deferred, {}))
    {
        if (alive)
            action();
    }
}

void ToListCtrl::OnKeyDown(UINT key)
{
    // These key codes run without a break: Space, Page Up, Page Down, End, Home and the four
    // arrows.
    if (key >= VK_SPACE && key <= VK_DOWN)
        DefaultThatSelects(IsKeyDown(VK_SHIFT));
    else
        CListCtrl::OnKeyDown(key);
}

void ToListCtrl::DefaultThatSelects(bool selectsRange)
{
    // With Shift the range may take in any row, so all rows count; otherwise the rows now selected
    // do. Exactly 500 still go without the lock.
    if ((selectsRange ? GetItemCount() : SendMessage(LVM_GETSELECTEDCOUNT)) > kManyRows)
        m_selectingLock.emplace(*this);

    const Watch alive(*this);
    Default();
    if (alive)
        m_selectingLock.reset();
}

void ToListCtrl::CatchUp()
{
    if (!m_stale || m_catchingUp)
        return;

    // The calls below send messages that enter `WindowProc` again, and the flag keeps those from
    // starting a second catch-up.
    const ScopedValue<bool> catchingUp(m_catchingUp, true);
    m_stale = false;
    if (std::exchange(m_cleared, false))
        DeleteAllItems();
    ReadMissingCells();
    if (m_table.HasGaps())
        ArrangeRows(m_table.FilledRows());
    else
        SetItemCount(m_table.RowCount());
    Invalidate();
}

void ToListCtrl::ReadMissingCells()
{
    for (int index = 1; index < m_table.ColumnCount(); ++index)
    {
        CListTable::Column& column = m_table.ColumnAt(index);
        // The number of cells a column holds is also its first unread row: with 10 rows and 7
        // cells, rows 7 to 9 are asked for.
        const auto unread = m_table.Rows().subspan(column.cells.size());
        if (unread.empty())
            continue;

        // A store that fails leaves the cells empty, and is not asked again at every message.
        column.cells.resize(m_table.RowCount());
        const std::vector<String> texts = ReadCells(column.path, unread);
        // Surplus texts are ignored, and cells without a text stay empty.
        std::copy_n(texts.begin(), std::min(texts.size(), unread.size()), column.cells.end() - unread.size());
    }
}

/// The list view knows its selection by row number only.
void ToListCtrl::ArrangeRows(std::span<const int> rows)
{
    // Set here too, since a sort arrives without passing through the body of `CatchUp`.
    const ScopedValue<bool> catchingUp(m_catchingUp, true);
    std::vector<int> selected = GetSelectedRows();
    std::optional<CRedrawLock> lock;
    if (std::ssize(selected) > kManyRows)
        lock.emplace(*this);
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    const int mark = GetSelectionMark();

    // Indexed by old row number. If rows 0, 1 and 2 map to 2, -1 and 0, a selection of 0 and 1
    // becomes row 2 alone.
    const std::vector<int> newRows = m_table.Arrange(rows);
    const auto newRow = [&](int row) { return row >= 0 && row < std::ssize(newRows) ? newRows[row] : -1; };

    // Row -1 addresses all rows, so no state is left behind under an old number.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemCount(m_table.RowCount());
    std::ranges::transform(selected, selected.begin(), newRow);
    std::erase(selected, -1);
    std::ranges::sort(selected);
    for (const int row : selected)
        SetSelected(row, true);
    if (newRow(focused) >= 0)
        SetItemState(newRow(focused), LVIS_FOCUSED, LVIS_FOCUSED);
    SendMessage(LVM_SETSELECTIONMARK, 0, newRow(mark));
    Invalidate();
}

void ToListCtrl::SortByColumn(int column, bool descending)
{
    if (GetItemCount() == 0)
        return;

    const int filler = m_table.ColumnCount();
    SetColumnWidth(filler, 0);
    std::vector<int> columns = GetColumnOrder();
    std::erase(columns, filler);
    // With columns shown in the order 0, 2, 1, a click on 2 sorts by 2 and then by 1. The filler
    // is no longer in the list, so a click on it erases everything and sorts nothing.
    columns.erase(columns.begin(), std::ranges::find(columns, column));
    if (columns.empty())
        return;

    ReadMissingCells();
    ArrangeRows(SortRows(m_table, columns, descending, LoadText(IDS_BROWSER_TIME_PATTERN)));
}

bool ToListCtrl::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    // A click goes on to these before its message returns.
    if (header.code == LVN_MARQUEEBEGIN || header.code == static_cast<UINT>(NM_RCLICK))
        m_selectingLock.reset();
    if (header.code != LVN_COLUMNCLICK)
        return CListCtrl::OnReflectedNotify(header, result);

    const int column = reinterpret_cast<NMLISTVIEW&>(header).iSubItem;
    // The first click sorts ascending and stores the column; the second sorts descending and
    // forgets it, so a third ascends again.
    const bool again = column == m_sortColumn;
    m_sortColumn = again ? CListTable::kNone : column;
    SortByColumn(column, again);
    // The filler column sorts nothing.
    if (column < m_table.ColumnCount())
        SetSortArrow(column, again);
    return true;
}

ListItem ToListCtrl::GetVirtualItem(int row)
{
    if (!m_table.NodeAt(row))
        return {};
    const CListTable::Row& shown = m_table.Rows()[row];
    return {.text = GetVirtualText(row, 0), .image = shown.image, .stateImage = shown.stateImage};
}

String ToListCtrl::GetVirtualText(int row, int column)
{
    return String(m_table.TextAt(row, column));
}

/// For the keyboard, `screen` becomes the place for the menu.
int ToListCtrl::ItemFromPoint(CPoint& screen) const
{
    if (screen != kKeyboardPoint)
    {
        const Hit hit = HitTestEx(ScreenToClient(screen));
        return hit.flags & LVHT_NOWHERE ? CListTable::kNone : hit.row;
    }

    // The keyboard menu belongs to the selection mark, not to the focused row. If no node is
    // there, it opens at the pointer.
    const int row = GetSelectionMark();
    if (m_table.NodeAt(row))
        screen = ClientToScreen(GetItemRect(row, LVIR_LABEL).TopLeft());
    else
        GetCursorPos(&screen);
    return row;
}

void ToListCtrl::OnContextMenu(HWND, CPoint screen)
{
    // The click that asks for the menu may have moved the focus, and the host hears of that first.
    const Watch alive(*this);
    RunDeferred();
    if (!alive)
        return;

    // This reference keeps the menu points alive should the list be destroyed while the menu is
    // open.
    const ComPtr<IMenuPointsImpl> points = m_menuPoints;
    points->RemoveAll();
    if (!PrepareContextMenu(*points, ItemFromPoint(screen)) || !alive)
        return;

    const ComPtr<IMenuPointImpl> chosen = ChooseMenuPoint(*points, Handle(), screen);
    if (alive && chosen)
        MenuCommand(*chosen);
}

bool ToListCtrl::OnCmdMsg(UINT id)
{
    const ComPtr<IMenuPointImpl> point = m_menuPoints->FindByID(static_cast<int>(id));
    if (!point)
        return CListCtrl::OnCmdMsg(id);
    MenuCommand(*point);
    return true;
}
