/*
 * Moves a single in-place editor over the cells of a report list. A click or an arrow key leads to
 * `EditSubLabel`, which ends the open edit, brings the new cell into view and has `CreateEditor`
 * place an editor in it. A result arrives as LVN_ENDLABELEDITW, which clears `m_editor` and hands
 * the text to `OnEndLabelEdit`. Scrolling, resizing and column changes end the edit as well.
 */
#include "browser/query/MyListCtrl.h"

#include "base/hv/qar/SortKey.h"
#include "browser/query/InPlaceEditors.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace
{

constexpr int kLeastEditableWidth = 5;

DWORD AlignmentStyle(int columnFormat) noexcept
{
    switch (columnFormat & LVCFMT_JUSTIFYMASK)
    {
    case LVCFMT_RIGHT:
        return ES_RIGHT;
    case LVCFMT_CENTER:
        return ES_CENTER;
    default:
        return ES_LEFT;
    }
}

// `count` must be above zero and `index` no less than -`count`: of 4 columns, -1 gives 3 and 4
// gives 0.
int Wrapped(int index, int count) noexcept
{
    return (index + count) % count;
}

} // namespace

void CMyListCtrl::EditSubLabel(int row, int column)
{
    EndEdit();
    if (row < 0 || !EnsureVisible(row, true))
        return;
    // A column this narrow gets no editor, and the next arrow key counts from column 1 again.
    if (column >= GetColumnCount() || GetColumnWidth(column) < kLeastEditableWidth)
    {
        m_currentColumn = 1;
        return;
    }

    m_currentColumn = column;
    // Widening comes before the editor opens, as a change in the header ends an open edit, and
    // before the cell is measured, as it moves the cell's edges.
    MakeRoomForEditor(row, column);
    const CRect cell = RevealCell(row, column);
    // A cell from 100 to 200 in a client area 180 wide gets an editor from 104 to 180, not to 197.
    const LONG right = std::min(cell.right - kEditorRightMargin, GetClientRect().right);
    CreateEditor(row, column, {cell.left + kEditorLeftMargin, cell.top, right, cell.bottom});
}

CRect CMyListCtrl::RevealCell(int row, int column)
{
    // `left` is relative to the client area, so scrolling by it, backwards when it is negative,
    // takes the cell's left edge towards 0. The rectangle is then read again, as the first one is
    // out of date.
    const LONG left = GetCellRect(row, column).left;
    if (left < 0 || left >= GetClientRect().right)
        Scroll({left, 0});
    return GetCellRect(row, column);
}

void CMyListCtrl::CreateEditor(int row, int column, const CRect& area)
{
    const DWORD style = WS_BORDER | ES_AUTOHSCROLL | AlignmentStyle(GetColumnFormat(column));
    StartEditor(std::make_unique<CInPlaceEdit>(row, column, GetItemText(row, column)), area, style);
}

void CMyListCtrl::StartEditor(std::unique_ptr<IInPlaceEditor> editor, const CRect& rect, DWORD style, UINT id)
{
    // Once open, the editor is held by a plain pointer that the list does not delete; one that
    // fails to open is destroyed with `editor`.
    if (editor->Open({.parent = Handle(), .rect = rect, .id = id, .style = WS_CHILD | WS_VISIBLE | style}))
        m_editor = editor.release();
}

void CMyListCtrl::EndEdit()
{
    // Cleared first, so that another `EndEdit` made while the editor finishes finds nothing to
    // end.
    if (IInPlaceEditor* const editor = std::exchange(m_editor, nullptr))
        editor->EndEdit();
}

void CMyListCtrl::OnEndLabelEdit(int row, int column, const wchar_t* text)
{
    if (text)
        SetItemText(row, column, text);
}

void CMyListCtrl::SortByColumn(int column, bool descending)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    EndEdit();

    struct Key
    {
        std::string text;
        int row;
    };
    std::unordered_map<LPARAM, Key> keys;
    for (int row = 0, count = GetItemCount(); row < count; ++row)
        keys.emplace(GetItemData(row), Key{hv::qar::NoCaseSortKey(GetItemText(row, column)), row});

    SortItems([&](LPARAM first, LPARAM second) {
        const Key& left = keys.at(first);
        const Key& right = keys.at(second);
        // Only the texts trade places when descending. Equal texts fall back on their rows before
        // the sort, so sorting by name and then by operator leaves the names in order within each
        // operator.
        const int order = descending ? right.text.compare(left.text) : left.text.compare(right.text);
        return order != 0 ? order : left.row - right.row;
    });
}

void CMyListCtrl::MoveColumn(int step)
{
    const int row = std::max(GetFirstSelected(), 0);
    EndEdit();
    // A row that is already selected is left alone, so moving sideways keeps a selection of
    // several rows.
    if (!IsSelected(row))
        SelectOnly(row);
    EditSubLabel(row, Wrapped(m_currentColumn + step, GetColumnCount()));
}

void CMyListCtrl::MoveRow(int step)
{
    const int selected = GetFirstSelected();
    // With nothing selected `selected` is -1: down gives row 0 by itself, but up would give the
    // last row but one, so it is sent to the last.
    const int row = selected < 0 && step < 0 ? GetItemCount() - 1 : Wrapped(selected + step, GetItemCount());
    EndEdit();
    SelectOnly(row);
    EditSubLabel(row, m_currentColumn);
}

void CMyListCtrl::OnKeyDown(UINT key)
{
    // An empty list is left to the default handling, as `Wrapped` would divide by zero.
    if (GetItemCount() > 0 && (key == VK_LEFT || key == VK_RIGHT))
        MoveColumn(key == VK_LEFT ? -1 : 1);
    else if (GetItemCount() > 0 && (key == VK_UP || key == VK_DOWN))
        MoveRow(key == VK_UP ? -1 : 1);
    else
        Default();
}

void CMyListCtrl::OnLButtonDown(UINT, CPoint point)
{
    const Hit hit = HitTestEx(point);
    // An editor, perhaps of another list, must have stored its text before the selection changes.
    SetFocus();
    Default();
    if (hit.column >= 0)
        EditSubLabel(hit.row, hit.column);
}

// An editor does not follow its cell, so whatever moves the cells ends the edit first.

LRESULT CMyListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HSCROLL || message == WM_VSCROLL || message == WM_MOUSEWHEEL || message == WM_SIZE ||
        message == WM_DESTROY)
        EndEdit();
    return CListCtrl::WindowProc(message, wParam, lParam);
}

bool CMyListCtrl::OnNotify(NMHDR& header, LRESULT&)
{
    // Sent before the column changes, while the editor still lies over its cell.
    if (header.code == HDN_ITEMCHANGINGW)
        EndEdit();
    return false;
}

bool CMyListCtrl::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != LVN_ENDLABELEDITW)
        return CListCtrl::OnReflectedNotify(header, result);

    // Cleared before the text is stored, so that an `EndEdit` called from `OnEndLabelEdit` does
    // not reach an editor that has already reported.
    m_editor = nullptr;
    const LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW&>(header).item;
    OnEndLabelEdit(cell.iItem, cell.iSubItem, cell.pszText);
    return true;
}
