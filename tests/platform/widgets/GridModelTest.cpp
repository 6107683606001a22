#include <widgets/GridClipboard.h>
#include <widgets/GridLayout.h>
#include <widgets/GridStyle.h>
#include <winkit/Geometry.h>

#include <gtest/gtest.h>

using namespace widgets;

namespace
{

/// Lines of 10 pixels under a header of 20, of which line 3 is hidden.
GridAxis Lines(int count, int scrollPosition, int extent)
{
    const auto sizeOf = [](int line) { return line == 0 ? 20 : line == 3 ? 0 : 10; };
    return GridAxis({.count = count, .scrollPosition = scrollPosition, .extent = extent, .sizeOf = sizeOf});
}

TEST(GridModel, PositionsSkipHiddenAndScrolledLines)
{
    const GridAxis lines = Lines(9, 2, 55);
    const std::pair<int, int> linesAt[] = {{-1, kNoLine}, {0, 0}, {19, 0}, {20, 2}, {30, 4}, {59, 6}, {60, kNoLine}};
    for (const auto& [position, line] : linesAt)
        EXPECT_EQ(lines.LineAt(position), line) << position;

    EXPECT_EQ(lines.Extent({1, 1}).line, kNoLine);
    EXPECT_EQ(lines.Extent({3, 3}).line, kNoLine);
    EXPECT_EQ(lines.Extent({1, 4}).start, 20);
    EXPECT_EQ(lines.Extent({1, 4}).end, 40);
    EXPECT_EQ(lines.PageSize(), 3);
}

TEST(GridModel, ScrollingEndsWhereTheLastLineMeetsTheEdge)
{
    EXPECT_EQ(Lines(9, 1, 50).MaxScrollPosition(), 7);
    EXPECT_EQ(Lines(9, 1, 59).MaxScrollPosition(), 7);
    EXPECT_EQ(Lines(9, 1, 5).MaxScrollPosition(), 9);
    EXPECT_EQ(Lines(0, 4, 50).MaxScrollPosition(), 1);
    EXPECT_TRUE(Lines(4, 1, 50).RestFits());
    EXPECT_FALSE(Lines(4, 1, 49).RestFits());
    EXPECT_FALSE(Lines(5, 1, 50).RestFits());

    const GridAxis scrolled = Lines(20, 5, 55);
    EXPECT_EQ(scrolled.ScrollPositionFor(7), 5);
    EXPECT_EQ(scrolled.ScrollPositionFor(8), 6) << "a line that is cut off is not in view";
    EXPECT_EQ(scrolled.ScrollPositionFor(2), 2);
    // The header does not scroll, so it is in view already.
    EXPECT_EQ(scrolled.ScrollPositionFor(0), 5);
}

TEST(GridModel, LayoutAsksOnlyAboutLinesThatFitTheWindow)
{
    int questions = 0;
    const GridAxis lines({.count = 10'000'000, .scrollPosition = 5'000'000, .extent = 100, .sizeOf = [&](int) {
                              ++questions;
                              return 10;
                          }});
    // Nine lines of 10 pixels fit below the header, and the last nine of ten million start at this
    // one.
    EXPECT_EQ(lines.MaxScrollPosition(), 10'000'000 - 8);
    EXPECT_EQ(lines.ScrollPositionFor(17), 17);
    EXPECT_LT(questions, 50);
}

TEST(GridModel, ColumnBoundariesAreHitOnlyInTheHeader)
{
    const GridLayout layout{{Lines(2, 1, 100), Lines(2, 1, 100)}};
    EXPECT_EQ(layout.HitTest({21, 5}), GridHit::ColBoundary);
    EXPECT_EQ(layout.HitTest({42, 5}), GridHit::ColBoundary);
    EXPECT_EQ(layout.HitTest({25, 5}), GridHit::Header);
    EXPECT_EQ(layout.HitTest({19, 25}), GridHit::Header);
    EXPECT_EQ(layout.HitTest({21, 25}), GridHit::Cell);
    EXPECT_EQ(layout.HitTest({21, 45}), GridHit::Nothing);
    // The rectangle takes in the row's header and stops at row 2, the last that exists.
    EXPECT_EQ(CRect(layout.RectOf(GridRange::Lines(Axis::Rows, 2, 9))), CRect(0, 30, 40, 40));
}

TEST(GridModel, RangeListsNameEachLineOnceInTheOrderOfSelection)
{
    GridRangeList ranges(GridRange::Lines(Axis::Rows, 9, 5));
    ranges.Add(GridRange::Cell({1, 2}));
    ranges.Add(GridRange::Lines(Axis::Rows, 4, 6));
    // The first range was given backwards and counts as 5 to 9, cut at the limit of 8. The cell
    // then adds row 1, and the last range adds only row 4, as 5 and 6 are listed already.
    EXPECT_EQ(ranges.TouchedLines(Axis::Rows, 8), (std::vector{5, 6, 7, 8, 1, 4}));
    EXPECT_EQ(ranges.WholeLines(Axis::Rows), (GridSpan{4, 9}));
    EXPECT_TRUE(ranges.WholeLines(Axis::Cols).IsEmpty());

    // Row 6 lies in two of the ranges and must leave both. The other rows keep their numbers.
    ranges.RemoveLine(Axis::Rows, 6);
    EXPECT_EQ(ranges.TouchedLines(Axis::Rows, 8), (std::vector{5, 7, 8, 1, 4}));
    EXPECT_TRUE(ranges.Contains({5, 1000}));
    EXPECT_FALSE(ranges.Contains({1, 1}));
}

TEST(GridModel, ACellsStyleOutranksItsBaseStyleWhichOutranksItsArea)
{
    GridStyleMap styles;
    GridStyle base;
    base.horizontalAlignment = DT_RIGHT;
    base.readOnly = true;
    GridStyle cell;
    cell.baseStyle = styles.Register(L"Mine", base);
    // False is a value that was set, not a gap, so it overrides the true of the base style.
    cell.readOnly = false;
    styles[kStandardStyle].ellipsis = true;

    const GridStyle composed = styles.Compose(cell, kColHeaderStyle);
    EXPECT_EQ(composed.readOnly, false);
    EXPECT_EQ(composed.horizontalAlignment, UINT{DT_RIGHT});
    EXPECT_EQ(composed.control, kStaticControl);
    EXPECT_EQ(composed.ellipsis, true);
    EXPECT_EQ(styles.Register(L"Mine", {}), cell.baseStyle);
}

TEST(GridModel, TextTablesKeepEmptyCellsAndRows)
{
    // Two tabs in a row enclose an empty cell, an empty line is a row with one empty cell, and the
    // final line end starts no further row.
    EXPECT_EQ(SplitTextTable(L"a\t\tb\r\n\nc\t\r\n"), (TextTable{{L"a", {}, L"b"}, {std::wstring()}, {L"c", {}}}));
    EXPECT_TRUE(SplitTextTable(L"").empty());
}

} // namespace
