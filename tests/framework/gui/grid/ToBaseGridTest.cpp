/*
 * Checks the behaviour that the grid has from its base: sorting, scroll bars, selection by
 * keyboard, moving the current cell and sizing rows and columns. Each test starts with five rows
 * and three columns in a visible window, and refills the grid where it needs more. Input is
 * simulated at screen positions taken from the layout, and results are read from the grid's state
 * or from the table that its hooks write to.
 */
#include "TableGrid.h"

using namespace widgets;

namespace
{

using BaseGrid = TableGridTest;

TEST_F(BaseGrid, SortsByTheTypeThatAllValuesHave)
{
    // With `Detect` one unfitting value decides for the whole column: "1-2" is no number, so "10"
    // comes before "9" as text. Among numbers the empty text falls between -3 and 9, and 1e999,
    // which no double can hold, still sorts above 1e300. With `Date` a text that is no date comes
    // first.
    const struct
    {
        SortType type;
        Texts given;
        Texts sorted;
    } cases[] = {
        {SortType::Detect, {L"10", L"9", L" -3", L""}, {L" -3", L"", L"9", L"10"}},
        {SortType::Detect, {L"9", L"10", L"1-2"}, {L"10", L"1-2", L"9"}},
        {SortType::Detect, {L"2", L"1,5", L"1.2"}, {L"1,5", L"1.2", L"2"}},
        {SortType::Detect, {L"5", L"1e999", L"2", L"1e300"}, {L"2", L"5", L"1e300", L"1e999"}},
        {SortType::Detect, {L"5", L"-1e999", L"-1e300"}, {L"-1e999", L"-1e300", L"5"}},
        {SortType::Number, {L"1", L"1e-999", L"-1", L"1e+999"}, {L"-1", L"1e-999", L"1", L"1e+999"}},
        {SortType::Detect, {L"b", L"C", L"a"}, {L"a", L"b", L"C"}},
        {SortType::Detect,
         {L"1/1/2021", L"12/12/2020 10:00:00", L"12/12/2020 9:00:00"},
         {L"12/12/2020 9:00:00", L"12/12/2020 10:00:00", L"1/1/2021"}},
        {SortType::Date, {L"1/1/2021", L"never", L"2/2/1999"}, {L"never", L"2/2/1999", L"1/1/2021"}},
        {SortType::Text, {L"9", L"10"}, {L"10", L"9"}},
    };
    for (const auto& [type, given, sorted] : cases)
    {
        m_grid.table.clear();
        for (const std::wstring& text : given)
            m_grid.table.push_back({text});
        EXPECT_TRUE(m_grid.SortRows(GridRange::Table(), {{.col = 1, .type = type}}));
        EXPECT_EQ(m_grid.Column(1), sorted);
    }
}

TEST_F(BaseGrid, SortsOnlyTheGivenRowsAndBreaksTiesByTheNextKey)
{
    m_grid.table = {{L"z", L"0"}, {L"a", L"1"}, {L"b", L"2"}, {L"a", L"3"}};
    // Row 1 lies outside the range and stays. Rows 2 to 4 sort as a, a, b, and the tie between the
    // two a's is settled by column 2 in descending order: 3 before 1.
    m_grid.SortRows(GridRange::Lines(Axis::Rows, 2, 4), {{.col = 1}, {.col = 2, .ascending = false}});
    EXPECT_EQ(m_grid.Column(2), (Texts{L"0", L"3", L"1", L"2"}));
    EXPECT_EQ(m_grid.GetLastSortKey()->col, 1);
}

TEST_F(BaseGrid, EscCancelsALongSort)
{
    const TextTable before = m_grid.table;
    // Without an interval even this short sort counts as a long one. The key is posted, not sent,
    // so that it is still waiting in the queue when the sort looks for it.
    m_grid.Params().longOperationInterval = {};
    m_grid.PostMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(m_grid.SortRows(GridRange::Table(), {{.ascending = false}}));
    // A cancelled sort leaves no row moved.
    EXPECT_EQ(m_grid.table, before);
}

TEST_F(BaseGrid, ScrollBarsFollowTheContentAndTheirMode)
{
    const auto topRow = [&] { return m_grid.Layout().rows.ScrollPosition(); };
    EXPECT_FALSE(m_grid.IsScrollBarShown(Axis::Rows));

    m_grid.Fill(1000, 3);
    EXPECT_TRUE(m_grid.IsScrollBarShown(Axis::Rows));
    EXPECT_FALSE(m_grid.IsScrollBarShown(Axis::Cols));
    m_grid.SetFocus();
    // Two notches at three lines each lead from row 1 to row 7.
    TurnWheel(m_grid.At(2, 2), -2);
    EXPECT_EQ(topRow(), 7);
    EXPECT_EQ(GetScrollPos(m_grid.Handle(), SB_VERT), 7);

    m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
    // At the very bottom the last row is wholly visible, and the space left under it is too small
    // for another row.
    const int spare = m_grid.GetClientRect().bottom - m_grid.RectOf({1000, 1}).bottom;
    EXPECT_TRUE(spare >= 0 && spare < m_grid.GetDefaultRowHeight()) << spare;

    // Three rows fit, so the old position has to fall back to row 1, while nine columns are too
    // wide.
    m_grid.Fill(3, 9);
    EXPECT_EQ(topRow(), 1);
    EXPECT_FALSE(m_grid.IsScrollBarShown(Axis::Rows));
    EXPECT_TRUE(m_grid.IsScrollBarShown(Axis::Cols));

    // The modes, rows first, now override what the content alone would give in both directions.
    m_grid.Params().scrollBars = {{ScrollBarMode::Shown}, {ScrollBarMode::Hidden}};
    m_grid.Redraw();
    EXPECT_TRUE(m_grid.IsScrollBarShown(Axis::Rows));
    EXPECT_FALSE(m_grid.IsScrollBarShown(Axis::Cols));
}

TEST_F(BaseGrid, AGridFilledWhileHiddenGetsItsScrollBarWhenItIsShown)
{
    m_host.ShowWindow(SW_HIDE);
    m_grid.Fill(100, 3);
    m_host.ShowWindow(SW_SHOW);
    // The bar may come only with messages that are handled after the window is shown, hence the
    // wait.
    EXPECT_TRUE(PumpUntil([&] { return m_grid.IsScrollBarShown(Axis::Rows); }));
}

TEST_F(BaseGrid, TheVisibleSelectionComesWithItsHeaders)
{
    m_grid.Fill(100, 3);
    // These rows lie below the visible part, so there is nothing to return, and the result may be
    // null.
    m_grid.SetSelection(GridRangeList(GridRange::Lines(Axis::Rows, 90, 95)));
    EXPECT_FALSE(m_grid.GetSelectionWithHeaders(nullptr));

    m_grid.SetSelection(GridRangeList(GridRange::Lines(Axis::Rows, 2, 11)));
    // Scrolling cuts the selected rows 2 to 11 down to 10 and 11. Their row headers are returned
    // as a range of their own.
    m_grid.ScrollTo(Axis::Rows, 10);
    GridRangeList parts;
    EXPECT_TRUE(m_grid.GetSelectionWithHeaders(&parts));
    GridRangeList expected(GridRange::Cells({10, 1}, {11, 3}));
    expected.Add(GridRange::Cells({10, 0}, {11, 0}));
    EXPECT_EQ(parts, expected);
}

TEST_F(BaseGrid, TheKeyboardSelectsOnlyWhatIsAllowed)
{
    Click(m_grid.At(1, 1));
    PressKey(VK_DOWN, {VK_SHIFT});
    PressKey(VK_RIGHT, {VK_SHIFT});
    EXPECT_EQ(m_grid.GetSelection(), GridRangeList(GridRange::Cells({1, 1}, {2, 2})));

    // Without cell selection, Shift with an arrow merely moves: from {2, 2} to {3, 2} and on to
    // {4, 2}.
    m_grid.Params().selection &= ~kSelectCells;
    PressKey(VK_DOWN);
    PressKey(VK_DOWN, {VK_SHIFT});
    EXPECT_EQ(m_grid.GetCurrentCell(), (Cell{4, 2}));
    EXPECT_TRUE(m_grid.GetSelection().IsEmpty());

    // For a range without a type the current cell decides: in a row header it can be selected, in
    // an ordinary cell it can't while cells are excluded.
    const GridRange untyped;
    EXPECT_FALSE(m_grid.CanSelect(&untyped, false, true));
    m_grid.SetCurrentCell({4, 0});
    EXPECT_TRUE(m_grid.CanSelect(&untyped, false, true));
}

TEST_F(BaseGrid, ArrowsPassOverHiddenDisabledAndCoveredCells)
{
    m_grid.Fill(5, 6);
    m_grid.hiddenCol = 2;
    m_grid.restyle = [](Cell cell, GridStyle& style) { style.enabled = cell != Cell{1, 3}; };
    m_grid.CoverCells(GridRange::Cells({1, 4}, {2, 5}));
    Click(m_grid.At(1, 1));
    // From column 1 the arrow passes the hidden 2 and the disabled 3 to reach 4. Columns 4 and 5
    // are one covered cell, so 6 is next, and there the last press changes nothing.
    for (const int col : {4, 6, 6})
    {
        PressKey(VK_RIGHT);
        EXPECT_EQ(m_grid.GetCurrentCell(), (Cell{1, col}));
    }

    // Column 2 is visible again, as only one column is hidden at a time. A hidden column is never
    // the last visible one itself.
    m_grid.hiddenCol = 6;
    EXPECT_TRUE(m_grid.IsLastVisibleCol(5));
    EXPECT_FALSE(m_grid.IsLastVisibleCol(4));
    EXPECT_FALSE(m_grid.IsLastVisibleCol(6));
}

TEST_F(BaseGrid, TheMinimumRowHeightAddsTheFrameAndFollowsTheFont)
{
    m_grid.restyle = [](Cell, GridStyle& style) { style.topBorder = GridPen{PS_SOLID, 3}; };
    EXPECT_EQ(m_grid.CalcMinRowHeight(30), 30 + 3 + 1);
    // A negative height is that of the characters, so this font alone needs more than the 30 asked
    // for.
    m_grid.Styles()[kStandardStyle].font->lfHeight = -60;
    EXPECT_GT(m_grid.CalcMinRowHeight(30), 60);
}

TEST_F(BaseGrid, ColumnsAreResizedByDraggingAndFittedByADoubleClick)
{
    // Computed at each call, because the boundary moves with the width that the test changes.
    const auto boundary = [&] { return m_grid.ClientToScreen(CPoint(m_grid.RectOf({0, 1}).right, 5)); };
    Drag(boundary(), boundary() + CSize(25, 0));
    // The column was 80 wide before it was dragged by 25.
    EXPECT_EQ(m_grid.GetColWidth(1), 105);

    m_grid.table[1][0] = L"A text that needs a far wider column";
    // The tooltip is there only while the text is cut off, so its disappearance shows that the
    // column fits.
    EXPECT_EQ(m_grid.ComposeStyle({2, 1}).toolTip, m_grid.table[1][0]);
    DoubleClick(boundary());
    EXPECT_EQ(m_grid.ComposeStyle({2, 1}).toolTip, L"");
    EXPECT_TRUE(m_grid.clicks.empty());
}

} // namespace
