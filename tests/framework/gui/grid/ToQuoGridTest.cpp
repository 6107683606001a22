/*
 * Checks what the derived grid adds: tinted or inverted selections, the hover row, selecting and
 * moving whole lines by their headers, context menus, dragging out, and copy and paste. Colours
 * are read from a picture of the window, so those tests see what is really painted. The others
 * simulate mouse and keys, then compare the selection, the table and the calls that the grid has
 * logged. Within a test the steps build on each other, since the current cell and the selection
 * carry over.
 */
#include "TableGrid.h"
#include "framework/gui/Color.h"
#include "support/Screen.h"

using namespace sharedsource;
using namespace widgets;

namespace
{

class QuoGrid : public TableGridTest
{
protected:
    // Takes a new picture at each call, so it can be polled. The pixel lies five in from the lower
    // right corner, clear of the cell's edge.
    COLORREF BackgroundOf(Cell cell)
    {
        return Picture(m_grid.Handle()).At(m_grid.RectOf(cell).BottomRight() - CSize(5, 5));
    }
    // The tests use lightness 0.84 for selected cells, 0.60 for their headers and 0.93 for the
    // hover row. The grid combines a tint with the colour beneath by a bitwise AND, so a white
    // background shows the tint unchanged.
    static COLORREF Tint(float lightness) { return ToQuoGrid::TintColor(GetSysColor(COLOR_HIGHLIGHT), lightness); }
    CPoint Outside() { return m_grid.At(2, 0) - CSize(70, 0); }

    const COLORREF m_plain = GetSysColor(COLOR_WINDOW);
};

TEST_F(QuoGrid, TintsAreLightAndNoMoreThanHalfSaturated)
{
    // Pure blue is fully saturated and comes out at half.
    const HslColor tint = RGBToHSL(ToQuoGrid::TintColor(RGB(0, 0, 255), 0.84f));
    EXPECT_NEAR(tint.hue, 240, 1);
    EXPECT_NEAR(tint.saturation, 0.5, 0.02);
    EXPECT_NEAR(tint.lightness, 0.84, 0.01);
    // This colour is already lighter than asked, at (255 + 245) / 2 / 255 = 0.98, and is not
    // darkened to 0.6.
    EXPECT_NEAR(RGBToHSL(ToQuoGrid::TintColor(RGB(245, 245, 255), 0.6f)).lightness, 0.98, 0.01);
}

TEST_F(QuoGrid, SelectedCellsAreTintedOrInverted)
{
    Drag(m_grid.At(1, 1), m_grid.At(2, 2));
    EXPECT_EQ(BackgroundOf({2, 2}), Tint(0.84f) & m_plain);
    EXPECT_EQ(BackgroundOf({1, 1}), m_plain) << "the current cell is tinted only within whole lines";

    Click(m_grid.At(4, 0));
    EXPECT_EQ(BackgroundOf({2, 2}), m_plain);
    EXPECT_EQ(BackgroundOf({4, 1}), Tint(0.84f) & m_plain);
    // The header's own colour is taken from row 3, which is not selected.
    EXPECT_EQ(BackgroundOf({4, 0}), Tint(0.60f) & BackgroundOf({3, 0}));

    m_grid.SetHighlightMode(kHighlightInverted);
    // The inversion set before is still in force after this call.
    m_grid.SetHighlightMode(3);
    m_grid.Redraw();
    Click(m_grid.At(3, 0));
    // The mask drops the top byte, which the complement sets but which is no part of the colour.
    EXPECT_EQ(BackgroundOf({3, 2}), ~m_plain & 0xFFFFFF);
    EXPECT_EQ(BackgroundOf({4, 2}), m_plain);
}

TEST_F(QuoGrid, TheHoverRowFollowsThePointerAndGoesWithIt)
{
    m_grid.tracksHover = true;
    // Two moves, so that row 2 has to give up the highlight when row 3 gets it.
    MoveMouse(m_grid.At(2, 2));
    MoveMouse(m_grid.At(3, 2));
    EXPECT_EQ(BackgroundOf({2, 3}), m_plain);
    EXPECT_EQ(BackgroundOf({3, 3}), Tint(0.93f) & m_plain);

    MoveMouse(Outside());
    // The grid learns that the pointer has left only from a later message.
    EXPECT_TRUE(PumpUntil([&] { return BackgroundOf({3, 3}) == m_plain; }));
}

TEST_F(QuoGrid, RowsAreAddedWithCtrlAndExtendedWithShift)
{
    Click(m_grid.At(4, 0));
    Click(m_grid.At(1, 0), {VK_CONTROL});
    Click(m_grid.At(2, 0), {VK_SHIFT});
    // Rows are listed in the order in which they were selected. Shift extends from the row clicked
    // last, 1, and leaves row 4 alone.
    EXPECT_EQ(m_grid.SelectedRows(), (Rows{4, 1, 2}));
    PressKey(VK_DOWN, {VK_SHIFT});
    EXPECT_EQ(m_grid.SelectedRows(), (Rows{4, 1, 2, 3}));
    // Ctrl takes a selected row out again, which splits the range 1 to 3 into 1 and 3.
    Click(m_grid.At(2, 0), {VK_CONTROL});
    EXPECT_EQ(m_grid.SelectedRows(), (Rows{4, 1, 3}));
}

TEST_F(QuoGrid, ArrowsLeadIntoTheHeadersWhereWholeLinesAreSelected)
{
    m_grid.SetFocus();
    EXPECT_EQ(m_grid.GetCurrentCell(), (Cell{1, 1}));
    PressKey(VK_UP);
    EXPECT_EQ(m_grid.GetSelection(), GridRangeList(GridRange::Lines(Axis::Cols, 1, 1)));

    PressKey(VK_DOWN);
    EXPECT_TRUE(m_grid.GetSelection().IsEmpty());
    // Left leads from {1, 1} into the header {1, 0}, Down to {2, 0}, and the second Left finds
    // nothing further.
    for (const WORD key : {VK_LEFT, VK_DOWN, VK_LEFT})
        PressKey(key);
    EXPECT_EQ(m_grid.GetCurrentCell(), (Cell{2, 0}));
    EXPECT_EQ(m_grid.GetSelection(), GridRangeList(GridRange::Lines(Axis::Rows, 2, 2)));

    // Once only cells can be selected, the headers are closed: Right leads to {2, 1}, and Left
    // stays there.
    m_grid.Params().selection = kSelectCells;
    PressKey(VK_RIGHT);
    PressKey(VK_LEFT);
    EXPECT_EQ(m_grid.GetCurrentCell(), (Cell{2, 1}));
}

TEST_F(QuoGrid, ARightClickKeepsTheSelectionOnlyFromWithinIt)
{
    Drag(m_grid.At(1, 1), m_grid.At(2, 2));
    RightClick(m_grid.At(2, 1));
    EXPECT_EQ(m_grid.SelectedRows(), (Rows{1, 2}));
    RightClick(m_grid.At(4, 0));
    EXPECT_EQ(m_grid.GetSelection(), GridRangeList(GridRange::Lines(Axis::Rows, 4, 4)));
    // This point lies below the last row, so the menu is asked for with no row but still with
    // column 3.
    RightClick(m_grid.At(5, 3) + CSize(0, 40));
    EXPECT_TRUE(m_grid.GetSelection().IsEmpty());
    EXPECT_EQ(m_grid.menus, (Cells{{2, 1}, {4, 0}, {kNoLine, 3}}));
}

TEST_F(QuoGrid, TheMenuKeysAskForTheCurrentCellsMenu)
{
    m_grid.Styles()[kStandardStyle].readOnly = true;
    Click(m_grid.At(2, 3));
    PressKey('M');
    EXPECT_TRUE(m_grid.menus.empty());
    // Three presses follow, but just two of them ask for a menu.
    PressKey('M', {VK_CONTROL});
    PressKey(VK_F2);
    PressKey(VK_APPS);
    EXPECT_EQ(m_grid.menus, (Cells{{2, 3}, {2, 3}}));
}

TEST_F(QuoGrid, SelectedLinesAreMovedByTheirHeaders)
{
    Drag(m_grid.At(1, 0), m_grid.At(2, 0));
    // A drag that starts on selected headers moves the lines instead of selecting. Dropped on row
    // 4, rows 1 and 2 land behind it, and the selection goes with them to 3 and 4.
    Drag(m_grid.At(1, 0), m_grid.At(4, 0));
    EXPECT_EQ(m_grid.Column(1), (Texts{L"3.1", L"4.1", L"1.1", L"2.1", L"5.1"}));
    EXPECT_EQ(m_grid.SelectedRows(), (Rows{3, 4}));

    Click(m_grid.At(0, 3));
    // Dragged towards the start, a column lands in front of the one it is dropped on: 3, 1, 2.
    Drag(m_grid.At(0, 3), m_grid.At(0, 1));
    EXPECT_EQ(m_grid.table[4], (Texts{L"5.3", L"5.1", L"5.2"}));
    EXPECT_TRUE(m_grid.drags.empty());
}

TEST_F(QuoGrid, DragOptionsDecideBetweenSelectingMovingAndDraggingOut)
{
    // Each case drags from the header of row 2, either to row 4 or out of the window. Staying
    // inside selects rows 2 to 4 with `kDragOut`, starts a drag at once with `kDragSingle`, and
    // with `kDragOutsideOnly` added moves the row, so that 4 ends up selected.
    const struct
    {
        int options;
        bool leavesWindow;
        Rows selected;
        Cells drags;
    } cases[] = {
        {kDragOut, false, {2, 3, 4}, {}},
        {kDragOut, true, {2}, {{2, 0}}},
        {kDragEnabled, true, {2}, {}},
        {kDragSingle, false, {2}, {{2, 0}}},
        {kDragSingle | kDragOutsideOnly, false, {4}, {}},
        {kDragSingle | kDragOutsideOnly, true, {2}, {{2, 0}}},
    };
    m_grid.Params().isDragSource = true;
    for (const auto& each : cases)
    {
        // The pointer difference names the failing case by its index.
        SCOPED_TRACE(&each - cases);
        m_grid.ClearSelection();
        m_grid.drags.clear();
        m_grid.SetRowDragOptions(static_cast<std::uint8_t>(each.options));
        Drag(m_grid.At(2, 0), each.leavesWindow ? Outside() : m_grid.At(4, 0));
        EXPECT_EQ(m_grid.SelectedRows(), each.selected);
        EXPECT_EQ(m_grid.drags, each.drags);
    }
}

TEST_F(QuoGrid, WithCtrlASingleRowDragSelectsAfterAll)
{
    m_grid.Params().isDragSource = true;
    m_grid.SetRowDragOptions(kDragSingle);
    // The messages are sent by hand, so the key state has to be made to agree with their
    // `MK_CONTROL`. Their positions are in client coordinates, unlike those of `At`.
    const KeyHeld control(VK_CONTROL);
    m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, m_grid.RectOf({2, 0}).Center().ToLParam());
    m_grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, m_grid.RectOf({4, 0}).Center().ToLParam());
    EXPECT_EQ(m_grid.SelectedRows(), (Rows{2, 3, 4}));
    EXPECT_TRUE(m_grid.drags.empty());
}

TEST_F(QuoGrid, SelectingBeyondTheEdgeScrolls)
{
    m_grid.Fill(30, 3);
    const CPoint below = m_grid.ClientToScreen(CPoint(120, m_grid.GetClientRect().bottom + 10));
    // The pointer rests below the edge while messages are pumped, so the scrolling has to go on
    // without further moves until row 30 is reached.
    Drag(m_grid.At(2, 1), below, {}, [&] {
        EXPECT_TRUE(PumpUntil([&] { return m_grid.GetSelection().Contains({30, 1}); }));
    });
    EXPECT_EQ(m_grid.GetSelection(), GridRangeList(GridRange::Cells({2, 1}, {30, 1})));
}

TEST_F(QuoGrid, ACellThatRefusesItsTextDoesNotEndAPaste)
{
    m_grid.restyle = [&](Cell cell, GridStyle& style) {
        if (cell == Cell{4, 2})
            style.baseStyle = m_grid.GetReadOnlyStyleId();
    };
    Drag(m_grid.At(1, 1), m_grid.At(3, 2));
    PressKey('C', {VK_CONTROL});
    // Emptying the source after the copy shows that the paste takes its texts from the clipboard.
    PressKey(VK_DELETE);
    EXPECT_EQ(m_grid.table[2], (Texts{{}, {}, L"3.3"}));

    Click(m_grid.At(4, 2));
    // The block of three rows and two columns starts at {4, 2}. That cell is read-only and keeps
    // "4.2", but "1.2" still goes to {4, 3} and "2.1" and "2.2" to row 5. The third copied row
    // would fall on row 6, past the end.
    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(m_grid.table[3], (Texts{L"4.1", L"4.2", L"1.2"}));
    EXPECT_EQ(m_grid.table[4], (Texts{L"5.1", L"2.1", L"2.2"}));
}

} // namespace
