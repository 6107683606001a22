/*
 * Gives the grid tests a grid whose cells are backed by a plain table of texts, and a fixture that
 * opens it in a window. The grid asks for its size and styles through virtual hooks that read
 * `table`, while edits and reordered lines come back through `StoreText` and `ReorderLines`. Row 0
 * and column 0 are the headers, so cell {2, 1} is `table[1][0]`. A test that changes `table`
 * directly calls `Redraw` itself where the window has to follow.
 */
#pragma once

#include "framework/gui/grid/ToQuoGrid.h"
#include "support/Input.h"
#include "support/Pump.h"
#include "support/TestWindow.h"

#include <widgets/GridClipboard.h>

#include <gtest/gtest.h>

/// A grid over a table of texts, which records what its hooks are told.
class TableGrid : public sharedsource::ToQuoGrid
{
public:
    using Cell = widgets::GridCell;
    using Texts = std::vector<std::wstring>;

    widgets::TextTable table;
    // Called after the table's text is set and before the tooltip is added; may stay empty.
    std::function<void(Cell, widgets::GridStyle&)> restyle;
    // Hidden by being reported as zero wide, so one column at a time can be hidden.
    int hiddenCol = widgets::kNoLine;
    bool tracksHover = false;
    std::vector<Cell> clicks;
    std::vector<Cell> menus;
    std::vector<Cell> drags;

    /// Cells read "row.column".
    void Fill(int rows, int cols)
    {
        table.assign(rows, Texts(cols));
        for (int row = 0; row < rows; ++row)
        {
            for (int col = 0; col < cols; ++col)
                table[row][col] = std::to_wstring(row + 1) + L"." + std::to_wstring(col + 1);
        }
        Redraw();
    }

    // Takes the grid's column number, so 1 is the first column of texts.
    Texts Column(int col) const
    {
        Texts texts;
        for (const Texts& row : table)
            texts.push_back(row[col - 1]);
        return texts;
    }

    std::vector<int> SelectedRows() { return GetSelection().TouchedLines(widgets::Axis::Rows, GetRowCount()); }
    // In screen coordinates and from the current layout, so it must be asked again after scrolling
    // or resizing.
    CPoint At(int row, int col) { return ClientToScreen(RectOf({row, col}).Center()); }

    int GetRowCount() override { return static_cast<int>(table.size()); }
    // An empty table has no first row to measure.
    int GetColCount() override { return table.empty() ? 0 : static_cast<int>(table[0].size()); }
    int GetColWidth(int col) override { return col == hiddenCol ? 0 : ToQuoGrid::GetColWidth(col); }
    bool AcceptsText(Cell, const std::wstring& text) override { return text.find(L'!') == std::wstring::npos; }

    using ToQuoGrid::CanSelect;
    using ToQuoGrid::GetLastSortKey;
    using ToQuoGrid::IsScrollBarShown;

private:
    bool GetStyleRowCol(Cell cell, widgets::GridStyle& style) override
    {
        // Headers have no text in the table, and without this check they would index it at -1.
        if (cell.row > 0 && cell.col > 0)
            style.value = table.at(cell.row - 1).at(cell.col - 1);
        if (restyle)
            restyle(cell, style);
        // Comes last, so that it judges the text and style that `restyle` leaves.
        AddTruncatedTextTip(style, cell);
        return true;
    }

    bool StoreText(Cell cell, const std::wstring& text) override
    {
        table.at(cell.row - 1).at(cell.col - 1) = text;
        return true;
    }

    bool ReorderLines(widgets::Axis axis, int first, const std::vector<int>& order) override
    {
        const auto reorder = [&](auto& lines) {
            const auto before = lines;
            for (size_t index = 0; index < order.size(); ++index)
                lines.at(first - 1 + index) = before.at(order[index] - 1);
        };
        if (axis == widgets::Axis::Rows)
            reorder(table);
        else
            std::ranges::for_each(table, reorder);
        return true;
    }

    using ToQuoGrid::OnContextMenu;
    bool OnContextMenu(const CPoint*, CWnd&, Cell cell) override
    {
        menus.push_back(cell);
        return true;
    }

    bool StartDrag(Cell cell) override
    {
        drags.push_back(cell);
        return true;
    }

    void OnCellClicked(Cell cell) override { clicks.push_back(cell); }
    bool TrackHoverRow() const override { return tracksHover; }
};

/// A window that a grid of five rows and three columns does not quite fill.
class TableGridTest : public testing::Test
{
protected:
    using Cell = widgets::GridCell;
    using Cells = std::vector<Cell>;
    using Rows = std::vector<int>;
    using Texts = TableGrid::Texts;

    void SetUp() override
    {
        // Fatal, so that no test goes on with a grid that has no window.
        ASSERT_TRUE(m_grid.Create(m_host.Filling()));
        m_grid.Initialize();
        m_grid.Fill(5, 3);
    }

    // Declared before the grid, so the grid is destroyed first.
    TestWindow m_host{{400, 200}};
    TableGrid m_grid;
};

/// Has a key count as down for the messages that a test sends itself.
class KeyHeld
{
public:
    explicit KeyHeld(int key)
    {
        // The whole state is kept, because the destructor puts all of it back at once.
        GetKeyboardState(m_before.data());
        std::array<BYTE, 256> keys = m_before;
        keys[key] = 0x80;
        SetKeyboardState(keys.data());
    }

    ~KeyHeld() { SetKeyboardState(m_before.data()); }

private:
    std::array<BYTE, 256> m_before{};
};

namespace widgets
{

// Found by googletest through the cell's namespace, so failures show "(2, 1)" instead of bytes.
inline void PrintTo(const GridCell& cell, std::ostream* stream)
{
    *stream << "(" << cell.row << ", " << cell.col << ")";
}

} // namespace widgets
