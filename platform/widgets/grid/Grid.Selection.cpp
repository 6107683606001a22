#include <widgets/Grid.h>

#include <winkit/Painting.h>

namespace widgets
{

GridCell Grid::GetCurrentCell()
{
    return Exists(m_current) ? m_current : GridCell();
}

bool Grid::CanBeCurrent(GridCell cell)
{
    return Exists(cell) && GetCoveredRange(cell).TopLeft() == cell && *ComposeStyle(cell).enabled;
}

bool Grid::SetCurrentCell(GridCell cell)
{
    if (!CanBeCurrent(cell))
        return false;

    EndEdit(true);
    InvalidateCurrentCell();
    m_current = cell;
    m_anchor = {cell, {}};
    ScrollIntoView(cell);
    InvalidateCurrentCell();
    OnCurrentCellMoved(cell);
    return true;
}

bool Grid::MoveCurrentCell(Axis axis, int distance)
{
    const GridCell current = GetCurrentCell();
    const GridSpan data{m_params.lastHeader[axis] + 1, GetLineCount(axis)};
    const GridSpan ahead =
        data.Intersect(distance < 0 ? GridSpan{0, current[axis] - 1} : GridSpan{current[axis] + 1, INT_MAX});
    if (!current.IsValid() || ahead.IsEmpty())
        return false;

    // Where the target cannot be the current cell, the next one beyond it will do, or else the last one before it.
    const int target = std::clamp(current[axis] + distance, ahead.first, ahead.last);
    const int forward = distance < 0 ? -1 : 1;
    for (const int step : {forward, -forward})
    {
        GridCell cell = current;
        for (cell[axis] = target; ahead.Contains(cell[axis]); cell[axis] += step)
        {
            if (GetLineSize(axis, cell[axis]) > 0 && SetCurrentCell(cell))
                return true;
        }
    }
    return false;
}

GridRangeList Grid::GetSelectionOrCurrentCell()
{
    const GridCell current = GetCurrentCell();
    return m_selection.IsEmpty() && current.IsValid() ? GridRangeList(GridRange::Cell(current)) : m_selection;
}

void Grid::SetSelection(GridRangeList selection)
{
    const GridRangeList previous = std::exchange(m_selection, std::move(selection));
    if (previous == m_selection || !m_initialized || !Handle() || m_locked)
        return;

    const GridLayout layout = Layout();
    const CClientDC dc(Handle());
    for (const GridAxis::Slot& row : layout.rows.Slots())
    {
        for (const GridAxis::Slot& col : layout.cols.Slots())
        {
            const GridCell cell = GetCoveredRange({row.line, col.line}).TopLeft();
            if (previous.Contains(cell) != m_selection.Contains(cell))
                MarkCell(dc, {col.start, row.start, col.end, row.end}, cell);
        }
    }
    InvalidateCurrentCell();
}

bool Grid::CanSelect(const GridRange* range, bool, bool byKeyboard)
{
    if (!range)
        return true;
    switch (range->GetKind())
    {
    case GridRange::Kind::Table:
        return Allows(kSelectTable);
    case GridRange::Kind::Rows:
        return byKeyboard || Allows(kSelectRows);
    case GridRange::Kind::Cols:
        return byKeyboard || Allows(kSelectCols);
    default:
        return byKeyboard || Allows(kSelectCells);
    }
}

GridRange Grid::RangeFromAnchor(GridCell cell)
{
    // An anchor in a header takes all the lines across it.
    GridRange range = GridRange::Table();
    for (const Axis axis : kAxes)
    {
        const int from = m_anchor.cell[axis];
        if (!IsHeaderLine(axis, from))
            range[axis] = GridSpan::Between(from, std::max(cell[axis], m_params.lastHeader[axis] + 1));
    }
    return range;
}

void Grid::ExtendSelection(GridCell cell, bool dragging, bool byKeyboard)
{
    const GridRange range = RangeFromAnchor(cell);
    if (!m_anchor.cell.IsValid() || !CanSelect(&range, dragging, byKeyboard))
        return;

    // On its own, the current cell needs no selection.
    GridRangeList selection = m_anchor.others;
    if (!selection.IsEmpty() || range != GridRange::Cell(m_current))
        selection.Add(range);
    SetSelection(std::move(selection));
}

} // namespace widgets
