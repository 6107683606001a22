#pragma once

#include <algorithm>
#include <climits>
#include <vector>

namespace widgets
{

/// Rows and columns behave alike; a "line" is either.
enum class Axis
{
    Rows,
    Cols,
};

inline constexpr Axis kAxes[] = {Axis::Rows, Axis::Cols};
inline constexpr int kNoLine = -1;

constexpr Axis Across(Axis axis)
{
    return axis == Axis::Rows ? Axis::Cols : Axis::Rows;
}

template <class T>
struct PerAxis
{
    T rows{};
    T cols{};

    T& operator[](Axis axis) { return axis == Axis::Rows ? rows : cols; }
    const T& operator[](Axis axis) const { return axis == Axis::Rows ? rows : cols; }
    bool operator==(const PerAxis&) const = default;
};

/// Row 0 and column 0 are headers; a grid of n rows has the rows 0 to n.
struct GridCell
{
    int row = kNoLine;
    int col = kNoLine;

    bool IsValid() const { return row >= 0 && col >= 0; }
    int& operator[](Axis axis) { return axis == Axis::Rows ? row : col; }
    int operator[](Axis axis) const { return axis == Axis::Rows ? row : col; }
    bool operator==(const GridCell&) const = default;
};

/// The lines from `first` to `last`, both included.
struct GridSpan
{
    int first = 0;
    int last = -1;

    static constexpr GridSpan All() { return {0, INT_MAX}; }
    static constexpr GridSpan Between(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

    bool IsEmpty() const { return last < first; }
    bool IsSingle() const { return first == last; }
    bool Contains(int line) const { return first <= line && line <= last; }
    GridSpan Intersect(GridSpan other) const { return {std::max(first, other.first), std::min(last, other.last)}; }
    bool operator==(const GridSpan&) const = default;
};

/// A block of cells. Whole rows span all columns, however many the grid has, and the other way round.
struct GridRange : PerAxis<GridSpan>
{
    enum class Kind
    {
        None,
        Cells,
        Rows,
        Cols,
        Table,
    };

    static GridRange Cell(GridCell cell) { return Cells(cell, cell); }
    static GridRange Cells(GridCell corner, GridCell opposite);
    static GridRange Lines(Axis axis, int from, int to);
    static GridRange Table() { return {{GridSpan::All(), GridSpan::All()}}; }

    Kind GetKind() const;
    bool IsEmpty() const { return rows.IsEmpty() || cols.IsEmpty(); }
    /// Whole rows or whole columns, but not the whole table.
    bool IsLines(Axis axis) const { return GetKind() == (axis == Axis::Rows ? Kind::Rows : Kind::Cols); }
    bool Contains(GridCell cell) const { return rows.Contains(cell.row) && cols.Contains(cell.col); }
    GridCell TopLeft() const { return {rows.first, cols.first}; }
    GridRange Intersect(const GridRange& other) const;
    bool operator==(const GridRange&) const = default;
};

/// Ranges in the order in which they were selected; they may overlap.
class GridRangeList
{
public:
    GridRangeList() = default;
    explicit GridRangeList(const GridRange& range) { Add(range); }

    auto begin() const { return m_ranges.begin(); }
    auto end() const { return m_ranges.end(); }
    bool IsEmpty() const { return m_ranges.empty(); }
    bool Contains(GridCell cell) const;
    bool operator==(const GridRangeList&) const = default;

    /// An empty range is not added.
    void Add(const GridRange& range);
    /// Takes one line out of the ranges of whole lines, splitting them where need be.
    void RemoveLine(Axis axis, int line);

    /// From the lowest to the highest line that is selected as a whole; empty when none is.
    GridSpan WholeLines(Axis axis) const;
    /// Every line up to `count` that a range touches, once, in the order of the ranges.
    std::vector<int> TouchedLines(Axis axis, int count) const;

private:
    std::vector<GridRange> m_ranges;
};

} // namespace widgets
