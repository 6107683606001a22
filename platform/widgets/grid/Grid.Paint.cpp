#include <widgets/Grid.h>

#include "base/ScopeExit.h"

#include <winkit/Painting.h>

namespace widgets
{
namespace
{

void DrawOutline(HDC dc, const CRect& rect, int systemColor)
{
    FrameRect(dc, &rect, GetSysColorBrush(systemColor));
}

} // namespace

void Grid::Redraw()
{
    if (!Handle() || m_locked)
        return;
    if (m_initialized)
        UpdateScrollBars(false);
    Invalidate();
    if (!m_painting)
        UpdateWindow();
}

void Grid::Invalidate(const GridRange& range)
{
    if (m_initialized && !m_locked)
        InvalidateRect(Layout().RectOf(range));
}

void Grid::InvalidateCurrentCell()
{
    if (m_current.IsValid())
        Invalidate(GetCoveredRange(m_current));
}

void Grid::SetStatusText(std::wstring text)
{
    if (text == m_statusText)
        return;
    m_statusText = std::move(text);
    Invalidate();
}

void Grid::SetTrackLine(const CRect& line)
{
    InvalidateRect(std::exchange(m_mouse.trackLine, line));
    InvalidateRect(line);
}

void Grid::OnPaint()
{
    // The first sign that a hidden parent has been shown, or that the derived class has other counts now.
    if (m_initialized)
        UpdateScrollBars(true);

    const CPaintDC dc(Handle());
    Paint(dc, dc.UpdateRect());
}

void Grid::Paint(HDC target, const CRect& area)
{
    const ScopedValue painting(m_painting, true);
    const CBufferedDC dc(target, area);
    FillSolidRect(dc, area, ResolveColor(m_styles[kStandardStyle].interior->color));
    if (!m_initialized)
        return;

    const GridLayout layout = Layout();
    DrawCells(dc, area, layout);
    if (const GridCell current = GetCurrentCell(); current.IsValid() && !IsHeaderLine(Axis::Rows, current.row))
        DrawOutline(dc, layout.RectOf(GetCoveredRange(current)), HasFocus() ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW);
    FillSolidRect(dc, m_mouse.trackLine, GetSysColor(COLOR_HIGHLIGHT));
    DrawStatusText(dc);
}

void Grid::DrawCells(HDC dc, const CRect& area, const GridLayout& layout)
{
    for (const GridAxis::Slot& row : layout.rows.Slots())
    {
        for (const GridAxis::Slot& col : layout.cols.Slots())
        {
            // A covered range is drawn once, at the first of its cells that is visible.
            const GridRange range = GetCoveredRange({row.line, col.line});
            const CRect rect = layout.RectOf(range);
            if (rect.TopLeft() != CPoint(col.start, row.start) || rect.Intersection(area).IsEmpty())
                continue;

            const GridCell cell = range.TopLeft();
            const CSavedDC clipped(dc, rect);
            DrawCell(dc, rect, cell, ComposeStyle(cell));
            if (m_selection.Contains(cell))
                MarkCell(dc, rect, cell);
        }
    }
}

void Grid::DrawCell(HDC dc, const CRect& rect, GridCell cell, const GridStyle& composed)
{
    DrawCellBackground(dc, rect, composed);
    if (!IsEditing(cell))
        GetControl(*composed.control).Draw(dc, rect, cell, composed);
    DrawCellFrame(dc, rect, composed, m_params.gridLine);
}

void Grid::MarkCell(HDC dc, const CRect& rect, GridCell)
{
    InvertRect(dc, &rect);
}

void Grid::DrawStatusText(HDC dc)
{
    if (m_statusText.empty())
        return;

    const GridFont& font = GetCellFont(m_styles[kStandardStyle]);
    const int height = GetDefaultRowHeight();
    const CRect label({0, GetClientRect().bottom - height}, CSize(font.TextWidth(m_statusText) + height, height));
    FillSolidRect(dc, label, GetSysColor(COLOR_INFOBK));
    DrawOutline(dc, label, COLOR_BTNSHADOW);
    const CSelectedObject selectedFont(dc, font.Handle());
    DrawLabel(dc, m_statusText, label, DT_SINGLELINE | DT_CENTER | DT_VCENTER, GetSysColor(COLOR_INFOTEXT));
}

} // namespace widgets
