/*
 * Carries out the grid's editing commands: the in-place editor, clipboard copy and paste, clearing
 * and sorting. Clearing and the end of an edit write through SetCellText, which checks a cell
 * before it stores. Paste and ClearCells first discard an open edit, so that it cannot later
 * overwrite what they wrote. Both, like Copy, leave header cells out by way of DataCells.
 */
#include <widgets/Grid.h>

#include <widgets/GridClipboard.h>
#include <widgets/GridEditor.h>

namespace widgets
{

GridEditor* Grid::BeginEdit()
{
    const GridCell cell = GetCurrentCell();
    if (m_editor || !cell.IsValid())
        return m_editor;

    const GridStyle style = ComposeStyle(cell);
    auto* editor = dynamic_cast<GridEditor*>(&GetControl(*style.control));
    // Must come before RectOf, since scrolling moves the cell that the editor is to cover.
    ScrollIntoView(cell);
    if (!editor || !editor->Open(RectOf(cell), style))
        return nullptr;

    // Set before the focus moves, so that code run by the focus change already finds the edit
    // under way.
    m_editor = editor;
    editor->SetFocus();
    InvalidateCurrentCell();
    return m_editor;
}

void Grid::EndEdit(bool store)
{
    // Cleared first, so that a nested call, for instance from the loss of focus below, finds no
    // editor and returns.
    GridEditor* editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;

    const std::optional<std::wstring> text = store ? editor->GetChangedValue() : std::nullopt;
    // If the focus is already elsewhere, the grid must not pull it back.
    if (editor->HasFocus())
        SetFocus();
    editor->Hide();
    if (text)
        SetCellText(m_current, *text);
    InvalidateCurrentCell();
}

bool Grid::SetCellText(GridCell cell, const std::wstring& text)
{
    // The order matters: the style is composed for existing cells only, and the text is stored
    // after every check has passed.
    return Exists(cell) && !*ComposeStyle(cell).readOnly && AcceptsText(cell, text) && StoreText(cell, text);
}

GridRange Grid::DataCells(const GridRange& range)
{
    GridRange data;
    // Both ends are inclusive: with the last header at 0 and a line count of 10, the data lines
    // are 1 to 10.
    for (const Axis axis : kAxes)
        data[axis] = {m_params.lastHeader[axis] + 1, GetLineCount(axis)};
    return range.Intersect(data);
}

// Copies the rows and columns that the selection touches, pushed together. Selecting (2,1) and
// (4,3) gives a table of two by two whose other two cells are empty.
bool Grid::Copy()
{
    const GridRangeList selection = GetSelectionOrCurrentCell();
    const GridRange data = DataCells(GridRange::Table());
    const auto dataLines = [&](Axis axis) {
        std::vector<int> lines = selection.TouchedLines(axis, GetLineCount(axis));
        std::erase_if(lines, [&](int line) { return !data[axis].Contains(line); });
        std::ranges::sort(lines);
        return lines;
    };

    TextTable table;
    const std::vector<int> cols = dataLines(Axis::Cols);
    for (const int row : dataLines(Axis::Rows))
    {
        std::vector<std::wstring>& texts = table.emplace_back();
        for (const int col : cols)
            texts.push_back(selection.Contains({row, col}) ? *ComposeStyle({row, col}).value : std::wstring());
    }
    return !table.empty() && !cols.empty() && WriteClipboardCells(Handle(), table);
}

bool Grid::Paste()
{
    const GridRangeList selection = GetSelectionOrCurrentCell();
    const std::optional<std::wstring> text = ReadClipboardText(Handle());
    // Returns before EndEdit, so with nothing to paste an open edit goes on.
    if (selection.IsEmpty() || !text)
        return false;

    EndEdit(false);
    Invalidate();
    const GridRange data = DataCells(GridRange::Table());
    const GridCell origin = DataCells(*selection.begin()).TopLeft();
    GridCell cell = origin;
    for (const std::vector<std::wstring>& row : SplitTextTable(*text))
    {
        for (const std::wstring& value : row)
        {
            // Values beyond the data cells are skipped. The first refused cell ends the paste, and
            // the cells already written keep their new text.
            if (data.Contains(cell) && !PasteCellText(cell, value))
                return false;
            ++cell.col;
        }
        cell = {cell.row + 1, origin.col};
    }
    return true;
}

bool Grid::ClearCells(const GridRangeList& ranges)
{
    EndEdit(false);
    Invalidate();
    // Within a range every cell is tried even after a refusal, but a range with a refused cell
    // stops the ones after it.
    return std::ranges::all_of(ranges, [&](const GridRange& range) {
        const GridRange cells = DataCells(range);
        bool cleared = true;
        for (int row = cells.rows.first; row <= cells.rows.last; ++row)
        {
            for (int col = cells.cols.first; col <= cells.cols.last; ++col)
                cleared &= SetCellText({row, col}, {});
        }
        return cleared;
    });
}

bool Grid::ApplySort(std::vector<SortEntry> entries, const std::vector<SortKey>& keys)
{
    if (entries.empty() || keys.empty())
        return false;

    // Read before sorting, while the front entry is still the block's first row. If rows 5, 6, 7
    // sort to 7, 5, 6, first stays 5 and order becomes 7, 5, 6.
    const int first = entries.front().row;
    SortEntries(entries, keys);
    std::vector<int> order(entries.size());
    std::ranges::transform(entries, order.begin(), &SortEntry::row);
    if (!ReorderLines(Axis::Rows, first, order))
        return false;

    // Remembered after the rows have really moved, so a refused reordering keeps the previous key.
    m_lastSortKey = keys.front();
    Redraw();
    return true;
}

} // namespace widgets
