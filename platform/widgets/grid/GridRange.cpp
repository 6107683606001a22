/*
 * Describes areas of cells by a span of rows and a span of columns, and a selection as a list of
 * such ranges. A range that has GridSpan::All() on one axis stands for whole lines of the other.
 * The ranges of a list may overlap; Add drops empty ones, which RemoveLine relies on.
 */
#include <widgets/GridRange.h>

#include <utility>

namespace widgets
{

GridRange GridRange::Cells(GridCell corner, GridCell opposite)
{
    return {{GridSpan::Between(corner.row, opposite.row), GridSpan::Between(corner.col, opposite.col)}};
}

GridRange GridRange::Lines(Axis axis, int from, int to)
{
    GridRange range = Table();
    range[axis] = GridSpan::Between(from, to);
    return range;
}

GridRange::Kind GridRange::GetKind() const
{
    if (IsEmpty())
        return Kind::None;
    if (cols == GridSpan::All())
        return rows == GridSpan::All() ? Kind::Table : Kind::Rows;
    return rows == GridSpan::All() ? Kind::Cols : Kind::Cells;
}

GridRange GridRange::Intersect(const GridRange& other) const
{
    return {{rows.Intersect(other.rows), cols.Intersect(other.cols)}};
}

bool GridRangeList::Contains(GridCell cell) const
{
    return std::ranges::any_of(m_ranges, [&](const GridRange& range) { return range.Contains(cell); });
}

void GridRangeList::Add(const GridRange& range)
{
    if (!range.IsEmpty())
        m_ranges.push_back(range);
}

void GridRangeList::RemoveLine(Axis axis, int line)
{
    // The list is emptied and rebuilt, and a range of whole lines is split around the line.
    // Removing 3 from 2 to 5 leaves 2 to 2 and 4 to 5; from 3 to 5 it leaves only 4 to 5. Blocks
    // of cells stay as they are.
    for (GridRange range : std::exchange(m_ranges, {}))
    {
        if (range.IsLines(axis) && range[axis].Contains(line))
        {
            GridRange before = range;
            before[axis].last = line - 1;
            Add(before);
            range[axis].first = line + 1;
        }
        Add(range);
    }
}

GridSpan GridRangeList::WholeLines(Axis axis) const
{
    GridSpan bounds;
    for (const GridRange& range : m_ranges)
    {
        if (!range.IsLines(axis))
            continue;
        const GridSpan span = range[axis];
        // The result spans gaps as well: 2 to 3 and 7 to 8 give 2 to 8.
        if (bounds.IsEmpty())
            bounds = span;
        else
            bounds = {std::min(bounds.first, span.first), std::max(bounds.last, span.last)};
    }
    return bounds;
}

std::vector<int> GridRangeList::TouchedLines(Axis axis, int count) const
{
    std::vector<int> lines;
    std::vector<bool> listed(count + 1);
    for (const GridRange& range : m_ranges)
    {
        // Clipping keeps the index within listed, even for an unbounded span. Lines appear once,
        // in the order first met: 5 to 6 and then 4 to 5 give 5, 6, 4.
        const GridSpan span = range[axis].Intersect({0, count});
        for (int line = span.first; line <= span.last; ++line)
        {
            if (!listed[line])
                lines.push_back(line);
            listed[line] = true;
        }
    }
    return lines;
}

} // namespace widgets
