#include <widgets/Grid.h>

#include <cstdlib>

namespace widgets
{
namespace
{

constexpr UINT_PTR kAutoScrollTimer = 1;
constexpr UINT kAutoScrollMilliseconds = 50;

} // namespace

void Grid::OnLButtonDown(UINT keys, CPoint point)
{
    if (!m_initialized)
        return;
    EndGesture();
    SetFocus();

    const GridCell cell = CellAt(point);
    const int col = ResizableColAt(point);
    const Gesture gesture = col != kNoLine ? Gesture::Resizing : ChooseGesture(cell, keys, point);
    if (gesture == Gesture::None)
        return;

    SetCapture(Handle());
    m_mouse.gesture = gesture;
    m_mouse.downCell = cell;
    m_mouse.downPoint = m_mouse.point = point;
    m_mouse.line = col;
    if (gesture == Gesture::Moving)
        BeginMove(*HeadedAxis(cell));
    else if (gesture == Gesture::Pressing)
        Invalidate(GetCoveredRange(cell));
}

Grid::Gesture Grid::ChooseGesture(GridCell cell, UINT keys, CPoint point)
{
    if (!cell.IsValid())
    {
        if (CanSelect(nullptr, false, false))
            ClearSelection();
        return Gesture::None;
    }
    if (GetControl(*ComposeStyle(cell).control).IsOnButton(cell, point))
        return Gesture::Pressing;

    if (m_selection.Contains(cell))
    {
        const std::optional<Axis> axis = HeadedAxis(cell);
        if (axis && m_params.canMove[*axis] && CanStartMove(*axis, m_selection.WholeLines(*axis)))
            return Gesture::Moving;
        if (m_params.isDragSource && m_params.dragEnabled && !(keys & (MK_CONTROL | MK_SHIFT)))
            return Gesture::AwaitingDrag;
    }
    return StartSelection(cell, keys, point) ? Gesture::Selecting : Gesture::Pressing;
}

bool Grid::StartSelection(GridCell cell, UINT keys, CPoint point)
{
    // A header that selects nothing is only a button.
    const std::optional<Axis> axis = HeadedAxis(cell);
    const bool isCorner = !axis && IsHeaderLine(Axis::Rows, cell.row);
    if ((axis && !Allows(SelectLinesFlag(*axis))) || (isCorner && !Allows(kSelectTable)) ||
        !CanStartSelection(cell, keys, point))
        return false;

    Anchor anchor{cell, {}};
    if ((keys & MK_SHIFT) && Allows(kSelectWithShiftClick) && m_anchor.cell.IsValid() && !isCorner)
    {
        anchor = m_anchor;
        if (axis)
            anchor.cell[Across(*axis)] = cell[Across(*axis)];
    }
    else if ((keys & MK_CONTROL) && Allows(kSelectWithCtrl))
        anchor.others = m_selection;

    if (axis && anchor.others.Contains(cell) && !(keys & MK_SHIFT))
    {
        anchor.others.RemoveLine(*axis, cell[*axis]);
        SetSelection(anchor.others);
        m_anchor = std::move(anchor);
        return false;
    }

    // A click on a header leaves the current cell among the data, in the first column or row that shows.
    GridCell current = cell;
    for (const Axis each : kAxes)
        current[each] = IsHeaderLine(each, cell[each]) ? LayOut(each).ScrollPosition() : cell[each];
    SetCurrentCell(current);
    SetSelection(anchor.others);
    m_anchor = std::move(anchor);
    ExtendSelection(cell, false, false);
    return true;
}

void Grid::OnLButtonDblClk(UINT keys, CPoint point)
{
    if (!m_initialized)
        return;
    const int col = ResizableColAt(point);
    if (col != kNoLine)
        return FitCol(col);

    const bool onCurrentCell = Layout().HitTest(point) == GridHit::Cell && CellAt(point) == GetCurrentCell();
    if (!onCurrentCell || !BeginEdit())
        OnLButtonDown(keys, point);
}

void Grid::OnRButtonDown(UINT, CPoint)
{
    EndGesture();
    SetFocus();
}

bool Grid::HandleMouseMove(UINT, CPoint point)
{
    if (!m_initialized)
        return false;

    m_mouse.point = point;
    switch (m_mouse.gesture)
    {
    case Gesture::None:
        OnHover(CellAt(point), point);
        break;
    case Gesture::Pressing:
        break;
    case Gesture::Selecting:
        ContinueSelection(point);
        break;
    case Gesture::Resizing:
        TrackResize();
        break;
    case Gesture::Moving:
        TrackMove(m_mouse.moveAxis, point);
        break;
    case Gesture::AwaitingDrag:
        if (IsDragDistance(point - m_mouse.downPoint))
        {
            const GridCell cell = m_mouse.downCell;
            EndGesture();
            StartDrag(cell);
        }
        break;
    }
    return true;
}

void Grid::OnHover(GridCell cell, CPoint point)
{
    if (const GridCell previous = std::exchange(m_hoverCell, cell); previous != cell)
    {
        if (Exists(previous))
            GetControl(*ComposeStyle(previous).control).OnMouseLeft(previous, point);
        if (m_toolTip && m_toolTipsEnabled)
            m_toolTip->UpdateText(cell);
    }

    if (ResizableColAt(point) != kNoLine)
        SetGridCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    else if (!cell.IsValid() || !GetControl(*ComposeStyle(cell).control).OnMouseOver(cell, point))
        SetGridCursor(nullptr);
}

void Grid::OnLButtonUp(UINT keys, CPoint point)
{
    m_mouse.point = point;
    const Mouse mouse = m_mouse;
    const int width = mouse.gesture == Gesture::Resizing ? DraggedColWidth() : 0;
    EndGesture();

    if (mouse.gesture == Gesture::Resizing)
    {
        if (point != mouse.downPoint)
            OnColWidthChanged(mouse.line, ResizeCause::UserDrag, width);
    }
    else if (mouse.gesture != Gesture::None && CellAt(point) == mouse.downCell)
    {
        // The press on a selected cell that did not become a drag was a click after all.
        if (mouse.gesture == Gesture::AwaitingDrag || mouse.gesture == Gesture::Moving)
            StartSelection(mouse.downCell, keys, point);
        OnCellClicked(mouse.downCell);
    }
    else if (mouse.gesture == Gesture::Moving)
        DropLines(mouse.moveAxis, MoveTargetAt(mouse.moveAxis, point));
}

void Grid::EndGesture()
{
    if (m_mouse.gesture == Gesture::None)
        return;

    if (m_mouse.gesture == Gesture::Pressing)
        Invalidate(GetCoveredRange(m_mouse.downCell));
    SetTrackLine({});
    SetStatusText({});
    KillTimer(Handle(), kAutoScrollTimer);
    m_mouse.gesture = Gesture::None;
    if (GetCapture() == Handle())
        ReleaseCapture();
}

void Grid::OnCaptureChanged(HWND next)
{
    if (next != Handle())
        EndGesture();
}

GridCell Grid::GetPressedCell() const
{
    return m_mouse.gesture == Gesture::Pressing ? m_mouse.downCell : GridCell();
}

void Grid::SetGridCursor(HCURSOR cursor)
{
    m_cursor = cursor;
    SetCursor(cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW));
}

bool Grid::OnSetCursor(HWND under, UINT hitTest)
{
    if (under != Handle() || hitTest != HTCLIENT)
        return Default();
    SetGridCursor(m_cursor);
    return true;
}

void Grid::ContinueSelection(CPoint point)
{
    const GridLayout layout = Layout();
    const CRect client = GetClientRect();
    m_mouse.autoScrollRect = {layout.cols.HeaderSize(), layout.rows.HeaderSize(), client.right, client.bottom};
    SetTimer(Handle(), kAutoScrollTimer, kAutoScrollMilliseconds, nullptr);

    // Over the headers the selection ends at the first line that shows, not at the first of all.
    GridCell cell;
    for (const Axis axis : kAxes)
        cell[axis] = std::max(layout[axis].NearestLine(Along(axis, point)), layout[axis].ScrollPosition());
    ExtendSelection(cell, true, false);
}

void Grid::OnTimer(UINT_PTR id)
{
    if (id == kAutoScrollTimer && m_mouse.gesture == Gesture::Selecting)
        AutoScroll();
}

void Grid::AutoScroll()
{
    const PerAxis<int> before = m_scrollPosition;
    const CRect still = m_mouse.autoScrollRect;
    for (const Axis axis : kAxes)
    {
        const int position = Along(axis, m_mouse.point);
        const int step = (position >= Along(axis, still.BottomRight())) - (position < Along(axis, still.TopLeft()));
        if (step != 0 && !IsHeaderLine(axis, m_anchor.cell[axis]))
            ScrollTo(axis, m_scrollPosition[axis] + step);
    }
    if (m_scrollPosition != before)
        ContinueSelection(m_mouse.point);
}

} // namespace widgets
