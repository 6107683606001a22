#pragma once

#include "base/Win32.h"

#include <widgets/GridRange.h>

#include <functional>
#include <vector>

namespace widgets
{

/// Where the rows, or the columns, lie at one moment. The headers stay in place and the other lines scroll; a line
/// of size 0 is hidden. The cost of everything here depends on the lines that fit the window, not on their number.
class GridAxis
{
public:
    struct Shape
    {
        int count = 0;
        int lastHeader = 0;
        /// The line that follows the headers on the screen.
        int scrollPosition = 1;
        /// The window's size along this axis.
        int extent = 0;
        std::function<int(int line)> sizeOf;
    };

    /// A line that is at least partly visible, from `start` up to but not including `end`.
    struct Slot
    {
        int line;
        int start;
        int end;
    };

    explicit GridAxis(Shape shape);

    int Count() const { return m_shape.count; }
    int FirstDataLine() const { return m_shape.lastHeader + 1; }
    int ScrollPosition() const { return m_shape.scrollPosition; }
    const std::vector<Slot>& Slots() const { return m_slots; }
    /// The pixels that the headers take.
    int HeaderSize() const { return m_headerSize; }
    /// The scrolling lines that are at least partly visible.
    GridSpan VisibleDataLines() const;

    /// `kNoLine` where there is none.
    int LineAt(int position) const;
    /// The line at `position` or else the visible one nearest to it; `kNoLine` when none is visible.
    int NearestLine(int position) const;
    /// The line whose far edge is within reach of `position`, or `kNoLine`.
    int BoundaryAt(int position) const;
    /// The pixels that the visible lines of `lines` take together, with `line` = `kNoLine` when none is visible.
    Slot Extent(GridSpan lines) const;

    /// Whether the lines from the scroll position on end within the window.
    bool RestFits() const;
    /// The scroll position at which the last line meets the window's edge.
    int MaxScrollPosition() const;
    /// The nearest scroll position that shows `line` whole.
    int ScrollPositionFor(int line) const;
    /// The number of lines that paging moves by; at least 1.
    int PageSize() const;

private:
    /// The lowest scroll position from which the lines up to `last` fit.
    int FirstThatFits(int last) const;

    Shape m_shape;
    int m_headerSize = 0;
    std::vector<Slot> m_slots;
};

enum class GridHit
{
    Nothing,
    Cell,
    Header,
    /// The right edge of a column, within the header rows.
    ColBoundary,
};

/// Where the cells lie at one moment, in client coordinates.
struct GridLayout : PerAxis<GridAxis>
{
    /// Either part is `kNoLine` where there is no such line.
    GridCell CellAt(POINT point) const { return {rows.LineAt(point.y), cols.LineAt(point.x)}; }
    GridHit HitTest(POINT point) const;
    /// The rectangle of the visible part of `range`, which is empty when there is none.
    RECT RectOf(const GridRange& range) const;
};

inline int Along(Axis axis, POINT point)
{
    return axis == Axis::Rows ? point.y : point.x;
}

} // namespace widgets
