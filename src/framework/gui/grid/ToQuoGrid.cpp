/*
 * Sets the grid's styles and handles its context menu, tips for cut-off text, header selection and
 * focus. Menu requests from the mouse and the keyboard meet in `ShowContextMenu`, which works out
 * the cell and the point. Right clicks and moves of the current cell both use `SelectHeadedLine`,
 * so reaching a header by `MoveCurrentCell` can select its row or column.
 */
#include "framework/gui/grid/ToQuoGrid.h"

#include "framework/gui/Color.h"
#include "framework/gui/grid/ToToolTipCtrlProxy.h"

#include <widgets/GridEditControl.h>

namespace sharedsource
{

using namespace widgets;

namespace
{

COLORREF ReadOnlyColor()
{
    constexpr double kLightening = 0.4;
    return LightenColor(GetSysColor(COLOR_BTNFACE), kLightening);
}

} // namespace

void ToQuoGrid::OnGridInitialUpdate()
{
    // Runs first, so that the settings below win over those it makes.
    ToBaseGrid::OnGridInitialUpdate();

    GridStyle readOnly;
    readOnly.readOnly = true;
    readOnly.interior = GridBrush{ReadOnlyColor()};
    m_readOnlyStyle = Styles().Register(L"ReadOnly Style", readOnly);
    m_invalidCellStyle = Styles().Register(L"Invalid Cell Style", BuildInvalidCellStyle());

    Params().gridLine = {.style = PS_DOT, .color = GetDarkenedButtonFace()};
    for (const GridStyleId header : {kRowHeaderStyle, kColHeaderStyle})
    {
        Styles()[header].SetBorders({.style = PS_NULL});
        Styles()[header].interior = readOnly.interior;
    }
    Styles()[kColHeaderStyle].fontWeight = FW_NORMAL;
    Styles()[kColHeaderStyle].wordWrap = false;
    Styles()[kStandardStyle].verticalAlignment = DT_VCENTER;
}

GridStyle ToQuoGrid::BuildStaticCellStyle() const
{
    GridStyle style;
    style.control = kStaticControl;
    style.readOnly = true;
    style.interior = GridBrush{.color = ReadOnlyColor(), .hatched = true};
    return style;
}

bool ToQuoGrid::IsHeaderCell(GridCell cell) const
{
    if (UseSimpleHeaders())
        return cell.row == 0 || cell.col == 0;
    return IsHeaderLine(Axis::Rows, cell.row) || IsHeaderLine(Axis::Cols, cell.col);
}

void ToQuoGrid::EnableToolTips(bool enable)
{
    // Made once and kept when tips are switched off, so switching them on again reuses it.
    if (enable && !GetToolTip())
        SetToolTip(std::make_unique<ToToolTipCtrlProxy>(*this));
    EnableCellToolTips(enable);
}

bool ToQuoGrid::AddTruncatedTextTip(GridStyle& style, GridCell cell)
{
    if (!style.value || style.value->empty())
        return false;

    int width = 0;
    // A cell may cover several columns: with widths 80 and 40 its text has 120. The intersection
    // leaves out columns that the grid does not have.
    const GridSpan cols = GetCoveredRange(cell).cols.Intersect({0, GetColCount()});
    for (int col = cols.first; col <= cols.last; ++col)
        width += GetColWidth(col);

    // `style` may leave settings such as the control unset, so the text is measured with the
    // composed style.
    const GridStyle composed = ComposeStyle(cell, style);
    const GridControl& control = GetControl(*composed.control);
    if (control.GetPreferredWidth(composed) > width)
        style.toolTip = *composed.value;
    // True for a cell with text, whether or not the text was cut off.
    return true;
}

bool ToQuoGrid::IsContextMenuKey(UINT message, WPARAM key)
{
    return message == WM_KEYUP && (key == VK_APPS || (key == 'M' && IsKeyDown(VK_CONTROL)));
}

bool ToQuoGrid::ProcessKeys(CWnd& sender, UINT message, WPARAM key)
{
    if (!IsContextMenuKey(message, key))
        return ToBaseGrid::ProcessKeys(sender, message, key);
    ShowContextMenu(nullptr, sender);
    return true;
}

std::optional<CPoint> ToQuoGrid::KeyboardMenuPoint(CWnd& sender)
{
    const GridCell current = GetCurrentCell();
    if (!current.IsValid())
        return std::nullopt;
    if (const auto* edit = dynamic_cast<GridEditControl*>(&sender))
        return edit->GetCaretPoint();
    // Scrolled first, because scrolling changes the cell's rectangle.
    ScrollIntoView(current);
    return sender.ScreenToClient(ClientToScreen(RectOf(current).BottomRight()));
}

void ToQuoGrid::ShowContextMenu(const CPoint* point, CWnd& sender)
{
    if (point)
        OnContextMenu(point, sender, RowColFromPoint(ScreenToClient(sender.ClientToScreen(*point))));
    else if (const std::optional<CPoint> atCurrentCell = KeyboardMenuPoint(sender))
        OnContextMenu(&*atCurrentCell, sender, GetCurrentCell());
    else
        OnContextMenu(nullptr, sender, {});
}

void ToQuoGrid::OnRButtonDown(UINT keys, CPoint point)
{
    ToBaseGrid::OnRButtonDown(keys, point);

    const GridCell cell = RowColFromPoint(point);
    // A right click inside the selection keeps it, so that the menu can act on all of it. Outside
    // the cells, `CanClearSelectionAt` decides.
    if (cell.IsValid() ? GetSelection().Contains(cell) : !CanClearSelectionAt(point))
        return;
    ClearSelection();
    if (cell.IsValid())
        SelectHeadedLine(cell);
}

void ToQuoGrid::OnRButtonUp(UINT, CPoint point)
{
    // The default handling would ask the parent for a second menu.
    ShowContextMenu(&point, *this);
}

void ToQuoGrid::SelectHeadedLine(GridCell cell)
{
    const std::optional<Axis> axis = HeadedAxis(cell);
    if (axis && Allows(SelectLinesFlag(*axis)))
        SetSelection(GridRangeList(GridRange::Lines(*axis, cell[*axis], cell[*axis])));
}

void ToQuoGrid::OnCurrentCellMoved(GridCell cell)
{
    ToBaseGrid::OnCurrentCellMoved(cell);
    // With Shift extending the selection, selecting the line here would replace what has been
    // extended.
    if (!IsKeyDown(VK_SHIFT) || !Allows(kSelectWithShiftKeys))
        SelectHeadedLine(cell);
}

bool ToQuoGrid::MoveCurrentCell(Axis axis, int distance)
{
    if (ToBaseGrid::MoveCurrentCell(axis, distance))
        return true;

    // Moving left leads into the row header, where the whole row is selected; moving up likewise.
    GridCell cell = GetCurrentCell();
    // No step is taken for moves right or down, from a header, towards a header of zero size, or
    // where the lines it heads may not be selected. Moving along a row enters the row header,
    // hence the flag of the other axis.
    if (distance >= 0 || cell.row <= 0 || cell.col <= 0 || GetLineSize(axis, 0) <= 0 ||
        !Allows(SelectLinesFlag(Across(axis))))
        return false;
    // Steps over hidden lines and over cells that refuse to be current: from column 2 with column
    // 1 hidden, column 0 is tried.
    while (--cell[axis] >= 0)
    {
        if (GetLineSize(axis, cell[axis]) > 0 && SetCurrentCell(cell))
            return true;
    }
    return false;
}

void ToQuoGrid::OnSetFocus(HWND previous)
{
    ToBaseGrid::OnSetFocus(previous);
    // Focus that returns from a child window, such as a cell's editor, must not move the current
    // cell, and an existing one is kept.
    if (!IsInitialized() || !IsWindowVisible() || IsChild(Handle(), previous) || GetCurrentCell().IsValid())
        return;
    const GridLayout layout = Layout();
    SetCurrentCell({layout.rows.ScrollPosition(), layout.cols.ScrollPosition()});
}

bool ToQuoGrid::PasteCellText(GridCell cell, const std::wstring& text)
{
    // A cell that refuses its text does not end the paste.
    ToBaseGrid::PasteCellText(cell, text);
    return true;
}

bool ToQuoGrid::ClearCells(const GridRangeList& ranges)
{
    const bool cleared = ToBaseGrid::ClearCells(ranges);
    // Done whatever the base returned.
    Redraw();
    return cleared;
}

} // namespace sharedsource
