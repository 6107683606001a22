#include <widgets/Grid.h>

namespace widgets
{
namespace
{

int BarOf(Axis axis)
{
    return axis == Axis::Rows ? SB_VERT : SB_HORZ;
}

int ThumbPosition(HWND window, Axis axis)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(window, BarOf(axis), &info);
    return info.nTrackPos;
}

} // namespace

void Grid::ScrollTo(Axis axis, int position)
{
    const GridAxis lines = LayOut(axis);
    position = std::clamp(position, lines.FirstDataLine(), lines.MaxScrollPosition());
    if (position == m_scrollPosition[axis])
        return;

    EndEdit(true);
    m_scrollPosition[axis] = position;
    if (m_initialized)
        UpdateScrollBars(false);
    Invalidate();
}

void Grid::ScrollIntoView(GridCell cell)
{
    // A window that has no size yet would scroll every cell to its edge.
    if (GetClientRect().IsEmpty())
        return;
    for (const Axis axis : kAxes)
        ScrollTo(axis, LayOut(axis).ScrollPositionFor(cell[axis]));
}

void Grid::ShowScrollBar(Axis axis, bool show)
{
    ::ShowScrollBar(Handle(), BarOf(axis), show);
}

bool Grid::IsScrollBarShown(Axis axis) const
{
    return (GetStyle() & (axis == Axis::Rows ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

void Grid::SetScrollBarRange(Axis axis, const GridAxis& lines)
{
    const int page = lines.PageSize();
    const SCROLLINFO info{.cbSize = sizeof(SCROLLINFO),
                          .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                          .nMin = lines.FirstDataLine(),
                          .nMax = std::max(lines.MaxScrollPosition(), lines.ScrollPosition()) + page - 1,
                          .nPage = static_cast<UINT>(page),
                          .nPos = lines.ScrollPosition(),
                          .nTrackPos = 0};

    // The system shows a bar as soon as it has a range.
    const bool shown = IsScrollBarShown(axis);
    SetScrollInfo(Handle(), BarOf(axis), &info, shown);
    if (IsScrollBarShown(axis) != shown)
        ShowScrollBar(axis, shown);
}

void Grid::OnScrollBar(Axis axis, UINT code)
{
    const GridAxis lines = LayOut(axis);
    const int position = lines.ScrollPosition();
    switch (code)
    {
    case SB_LINEUP:
        return ScrollTo(axis, position - 1);
    case SB_LINEDOWN:
        return ScrollTo(axis, position + 1);
    case SB_PAGEUP:
        return ScrollTo(axis, position - lines.PageSize());
    case SB_PAGEDOWN:
        return ScrollTo(axis, position + lines.PageSize());
    case SB_TOP:
        return ScrollTo(axis, 0);
    case SB_BOTTOM:
        return ScrollTo(axis, lines.Count());
    case SB_THUMBTRACK:
        return ScrollTo(axis, ThumbPosition(Handle(), axis));
    }
}

void Grid::OnMouseWheel(UINT, int delta, CPoint)
{
    const GridAxis rows = LayOut(Axis::Rows);
    ScrollTo(Axis::Rows, rows.ScrollPosition() + m_wheel.Turn(delta, rows.PageSize()));
}

} // namespace widgets
