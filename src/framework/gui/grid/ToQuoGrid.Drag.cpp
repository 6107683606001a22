/*
 * Turns the dragging of selected whole rows or columns into a drag out of the grid. One path
 * starts in `OnDragMouseMove`, while the user is selecting; the other in `CanMoveTo`, while lines
 * are being moved. Both end in `StartDragOut`, and `DragRulesFor` tells them what the axis
 * permits.
 */
#include "framework/gui/grid/ToQuoGrid.h"

#include "base/ScopeExit.h"

namespace sharedsource
{

using namespace widgets;

namespace
{

constexpr int kDragRectMargin = 20;

GridCell HeaderOf(Axis axis, int line)
{
    GridCell header{0, 0};
    header[axis] = line;
    return header;
}

} // namespace

ToQuoGrid::DragRules ToQuoGrid::DragRulesFor(Axis axis) const
{
    if (axis == Axis::Rows)
        return {IsRowDragOutsideOnly(), IsRowDragEnabled(), IsRowDragOutEnabled(), IsRowDragSingle()};
    return {IsColDragOutsideOnly(), IsColDragEnabled(), IsColDragOutEnabled(), IsColDragSingle()};
}

void ToQuoGrid::SetDragOptions(Axis axis, std::uint8_t options)
{
    m_dragOptions[axis] = options;
    if (DragRulesFor(axis).enabled)
        Params().canMove[axis] = true;
}

bool ToQuoGrid::CanSelect(const GridRange* range, bool dragging, bool byKeyboard)
{
    return CanDragRange(range, dragging, byKeyboard) && ToBaseGrid::CanSelect(range, dragging, byKeyboard);
}

bool ToQuoGrid::CanDragRange(const GridRange* range, bool dragging, bool byKeyboard) const
{
    if (!range || !dragging || byKeyboard || IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT))
        return true;
    // Where lines are dragged one at a time, selecting rows 2 to 4 with the mouse is refused and
    // row 2 alone passes.
    return std::ranges::none_of(kAxes, [&](Axis axis) {
        return range->IsLines(axis) && DragRulesFor(axis).single && !(*range)[axis].IsSingle();
    });
}

void ToQuoGrid::OnDragMouseMove(UINT keys, CPoint point)
{
    if (GetGesture() != Gesture::Selecting || !Params().isDragSource)
        return;

    const PerAxis<GridSpan> selected{GetSelection().WholeLines(Axis::Rows), GetSelection().WholeLines(Axis::Cols)};
    const Axis axis = selected.rows.IsEmpty() ? Axis::Cols : Axis::Rows;
    const GridSpan lines = selected[axis];
    // Equal emptiness means that no whole lines are selected or that both axes have some; neither
    // tells which way to drag.
    if (selected.rows.IsEmpty() == selected.cols.IsEmpty() || !DragRulesFor(axis).out)
        return;

    // With Ctrl or Shift held, or where several lines may be selected, moving inside the window
    // still extends the selection, so the pointer has to leave the window to start a drag.
    const bool selectsOne = DragRulesFor(axis).single && !(keys & (MK_CONTROL | MK_SHIFT));
    if (!selectsOne)
        InflateDragRect(AutoScrollRect(), axis);

    if (IsInsideWindow(point))
    {
        if (!selectsOne)
            return;
        if (DragRulesFor(axis).outsideOnly)
            return BeginMove(axis);
        // With row 5 selected, the drag starts once the pointer is over another row.
        if (!lines.IsSingle() || RowColFromXY(point.x, point.y)[axis] == lines.first)
            return;
    }
    StartDragOut(HeaderOf(axis, lines.first));
}

void ToQuoGrid::InflateDragRect(CRect& rect, Axis axis) const
{
    rect = axis == Axis::Rows ? rect.Inflated(0, kDragRectMargin) : rect.Inflated(kDragRectMargin, 0);
}

void ToQuoGrid::StartDragOut(GridCell origin)
{
    EndGesture();
    StartDrag(origin);
}

bool ToQuoGrid::CanStartMove(Axis axis, GridSpan lines)
{
    m_dragging = false;
    return ToBaseGrid::CanStartMove(axis, lines);
}

void ToQuoGrid::TrackMove(Axis axis, CPoint point)
{
    // The pointer can leave the window without crossing a line, and that too may start a drag out.
    if (DragRulesFor(axis).enabled && !IsInsideWindow(point))
        ShowMoveTarget(axis, point);
    else
        ToBaseGrid::TrackMove(axis, point);
}

bool ToQuoGrid::CanMoveTo(Axis axis, GridSpan lines, int target)
{
    // This question has a side effect: it may start the drag out. Once that has happened the
    // answer is no, so the lines do not also move within the grid.
    return BeginHeaderDrag(axis, lines) == HeaderDrag::NotStarted && ToBaseGrid::CanMoveTo(axis, lines, target);
}

ToQuoGrid::HeaderDrag ToQuoGrid::BeginHeaderDrag(Axis axis, GridSpan lines)
{
    if (!DragRulesFor(axis).enabled)
        return HeaderDrag::NotStarted;
    if (m_dragging)
        return HeaderDrag::AlreadyDragging;
    if (DragRulesFor(axis).outsideOnly && IsInsideWindow(GetMousePoint()))
        return HeaderDrag::NotStarted;

    // Set while the drag runs, so that a further `CanMoveTo` during it does not start a second
    // one.
    const ScopedValue dragging(m_dragging, true);
    StartDragOut(HeaderOf(axis, lines.first));
    return HeaderDrag::Started;
}

} // namespace sharedsource
