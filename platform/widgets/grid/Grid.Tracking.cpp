// Resizing a column and moving lines: the gestures that show a line where they would end.

#include <widgets/Grid.h>

#include <numeric>

namespace widgets
{
namespace
{

constexpr int kTrackLineWidth = 2;
constexpr PerAxis<const wchar_t*> kMoveText{L"Move Rows", L"Move Columns"};

/// A line across the whole window, in front of the line of `axis` that starts at `position`.
CRect TrackLineAt(Axis axis, int position, const CRect& client)
{
    const int from = position - kTrackLineWidth / 2;
    return axis == Axis::Rows ? CRect(0, from, client.right, from + kTrackLineWidth)
                              : CRect(from, 0, from + kTrackLineWidth, client.bottom);
}

} // namespace

int Grid::ResizableColAt(CPoint point)
{
    const GridLayout layout = Layout();
    if (layout.HitTest(point) != GridHit::ColBoundary)
        return kNoLine;
    const int col = layout.cols.BoundaryAt(point.x);
    return CanResizeCol(col) ? col : kNoLine;
}

int Grid::DraggedColWidth()
{
    const int start = LayOut(Axis::Cols).Extent({m_mouse.line, m_mouse.line}).start;
    const int width = GetColWidth(m_mouse.line) + m_mouse.point.x - m_mouse.downPoint.x;
    return std::max(0, std::min<int>(width, GetClientRect().right - start));
}

void Grid::TrackResize()
{
    const int start = LayOut(Axis::Cols).Extent({m_mouse.line, m_mouse.line}).start;
    SetTrackLine(TrackLineAt(Axis::Cols, start + DraggedColWidth(), GetClientRect()));
}

void Grid::FitCol(int col)
{
    int width = 0;
    const GridAxis rows = LayOut(Axis::Rows);
    for (const GridAxis::Slot& row : rows.Slots())
    {
        const GridStyle style = ComposeStyle({row.line, col});
        width = std::max(width, GetControl(*style.control).GetPreferredWidth(style));
    }
    OnColWidthChanged(col, ResizeCause::Fit, width);
}

bool Grid::CanStartMove(Axis, GridSpan)
{
    return !IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT);
}

void Grid::BeginMove(Axis axis)
{
    m_mouse.gesture = Gesture::Moving;
    m_mouse.moveAxis = axis;
    m_mouse.line = m_mouse.downCell[axis];
}

int Grid::MoveTargetAt(Axis axis, CPoint point)
{
    const GridAxis lines = LayOut(axis);
    return std::max(lines.NearestLine(Along(axis, point)), lines.FirstDataLine());
}

void Grid::TrackMove(Axis axis, CPoint point)
{
    if (MoveTargetAt(axis, point) != m_mouse.line)
        ShowMoveTarget(axis, point);
}

void Grid::ShowMoveTarget(Axis axis, CPoint point)
{
    SetTrackLine({});
    const int target = m_mouse.line = MoveTargetAt(axis, point);
    const GridSpan lines = m_selection.WholeLines(axis);
    if (!CanMoveTo(axis, lines, target))
        return;

    SetStatusText(kMoveText[axis]);
    const GridAxis::Slot slot = LayOut(axis).Extent({target, target});
    SetTrackLine(TrackLineAt(axis, target > lines.last ? slot.end : slot.start, GetClientRect()));
    UpdateWindow();
}

void Grid::DropLines(Axis axis, int target)
{
    const GridSpan lines = m_selection.WholeLines(axis).Intersect({0, GetLineCount(axis)});
    if (lines.IsEmpty() || lines.Contains(target) || !CanMoveTo(axis, lines, target))
        return;

    const bool backward = target < lines.first;
    const GridSpan affected = backward ? GridSpan{target, lines.last} : GridSpan{lines.first, target};
    std::vector<int> order(affected.last - affected.first + 1);
    std::iota(order.begin(), order.end(), affected.first);
    std::ranges::rotate(order, order.begin() + ((backward ? lines.first : lines.last + 1) - affected.first));
    if (!ReorderLines(axis, affected.first, order))
        return;

    const int shift = target - (backward ? lines.first : lines.last);
    SetSelection(GridRangeList(GridRange::Lines(axis, lines.first + shift, lines.last + shift)));
    Redraw();
}

} // namespace widgets
