/*
 * Marks selected cells and the row under the pointer by darkening them with a tint after the base
 * class has drawn them. In tinted mode `MarkCell` merely invalidates, and `DrawCell` does the
 * tinting. The hover row follows `OnHover` and is cleared when a selection starts or the mouse
 * leaves, which Windows reports only after `HandleMouseMove` has asked for it.
 */
#include "framework/gui/grid/ToQuoGrid.h"

#include "framework/gui/Color.h"

#include <winkit/Painting.h>

namespace sharedsource
{

using namespace widgets;

namespace
{

constexpr float kSelectionLightness = 0.84f;
constexpr float kHeaderSelectionLightness = 0.60f;
constexpr float kHoverLightness = 0.93f;
constexpr float kHoverSelectedLightness = 0.79f;
constexpr float kMaxTintSaturation = 0.5f;

/// The raster operation "destination AND brush", which darkens a cell without hiding its text.
constexpr DWORD kPatternAnd = 0x00A000C9;

} // namespace

ToQuoGrid::ToQuoGrid()
    : m_selectionTint(TintColor(GetSysColor(COLOR_HIGHLIGHT), kSelectionLightness)),
      m_headerSelectionTint(TintColor(GetSysColor(COLOR_HIGHLIGHT), kHeaderSelectionLightness)),
      m_hoverTint(TintColor(GetSysColor(COLOR_HIGHLIGHT), kHoverLightness)),
      m_hoverSelectedTint(TintColor(GetSysColor(COLOR_HIGHLIGHT), kHoverSelectedLightness))
{
}

COLORREF ToQuoGrid::TintColor(COLORREF color, float factor)
{
    // The factor is a lower limit and the saturation constant an upper one: lightness 0.42 with
    // factor 0.84 becomes 0.84, and saturation 1 becomes 0.5. A pale tint keeps the text readable.
    HslColor hsl = RGBToHSL(color);
    hsl.lightness = std::max(hsl.lightness, factor);
    hsl.saturation = std::min(hsl.saturation, kMaxTintSaturation);
    return HSLToRGB(hsl);
}

void ToQuoGrid::SetHighlightMode(int mode)
{
    if (mode == kHighlightInverted || mode == kHighlightTinted)
        m_highlightMode = mode;
}

bool ToQuoGrid::TintsCurrentCell()
{
    return HighlightCurrentCell() || (HasRowOrColumnSelection() && !GetActiveEditor());
}

void ToQuoGrid::DrawCell(HDC dc, const CRect& rect, GridCell cell, const GridStyle& composed)
{
    ToBaseGrid::DrawCell(dc, rect, cell, composed);
    if (GetHighlightMode() != kHighlightTinted)
        return;

    // The current cell stays untinted inside a selection unless `TintsCurrentCell` says otherwise.
    const bool selected = GetSelection().Contains(cell) && (cell != GetCurrentCell() || TintsCurrentCell());
    // One tint per cell: a second AND would darken it further, so a selected cell in the hover row
    // has its own colour.
    if (TrackHoverRow() && cell.row == m_hoverRow && !IsEditing(cell))
        PaintHoverTint(dc, rect, cell, selected);
    else if (selected)
        PaintTint(dc, rect, cell, nullptr);
}

void ToQuoGrid::MarkCell(HDC dc, const CRect& rect, GridCell cell)
{
    // Inverting a cell twice restores it, but the AND cannot be undone, so the cell is drawn anew.
    // During painting no invalidation is needed, as `DrawCell` adds the tint.
    if (GetHighlightMode() != kHighlightTinted)
        ToBaseGrid::MarkCell(dc, rect, cell);
    else if (!IsPainting() && (cell != GetCurrentCell() || TintsCurrentCell()))
        InvalidateRect(rect);
}

void ToQuoGrid::PaintTint(HDC dc, const CRect& rect, GridCell cell, const COLORREF* tint)
{
    const COLORREF selectionTint = IsHeaderCell(cell) ? m_headerSelectionTint : m_selectionTint;
    const UniqueBrush brush(CreateSolidBrush(tint ? *tint : selectionTint));
    // Declared after the brush, so it is destroyed first, before the brush is deleted.
    const CSelectedObject selectedBrush(dc, brush.get());
    // White takes the tint's colour, and black stays black.
    PatBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), kPatternAnd);
}

void ToQuoGrid::PaintHoverTint(HDC dc, const CRect& rect, GridCell cell, bool selected)
{
    PaintTint(dc, rect, cell, selected ? &m_hoverSelectedTint : &m_hoverTint);
}

bool ToQuoGrid::SetHoverRow(int row)
{
    const int previous = std::exchange(m_hoverRow, row);
    if (previous == row)
        return false;
    Invalidate(GridRange::Lines(Axis::Rows, previous, previous));
    Invalidate(GridRange::Lines(Axis::Rows, row, row));
    return true;
}

void ToQuoGrid::OnHover(GridCell cell, CPoint point)
{
    ToBaseGrid::OnHover(cell, point);
    if (TrackHoverRow())
        SetHoverRow(cell.IsValid() && !IsHeaderLine(Axis::Rows, cell.row) ? cell.row : kNoLine);
}

bool ToQuoGrid::CanStartSelection(GridCell cell, UINT keys, CPoint point)
{
    if (!ToBaseGrid::CanStartSelection(cell, keys, point))
        return false;
    ClearHoverRow();
    return true;
}

bool ToQuoGrid::HandleMouseMove(UINT keys, CPoint point)
{
    if (!IsInitialized())
        return false;
    if (!m_tracksLeave && GetClientRect().Contains(point))
    {
        // Windows sends one `WM_MOUSELEAVE` per request, so the flag is dropped when it arrives
        // and the next move asks again. A failed request leaves the flag false and is retried too.
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, Handle(), 0};
        m_tracksLeave = TrackMouseEvent(&request);
    }
    if (!ToBaseGrid::HandleMouseMove(keys, point))
        return false;
    OnDragMouseMove(keys, point);
    return true;
}

LRESULT ToQuoGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSELEAVE)
    {
        m_tracksLeave = false;
        if (ClearHoverRow())
            return 0;
    }
    return ToBaseGrid::WindowProc(message, wParam, lParam);
}

} // namespace sharedsource
