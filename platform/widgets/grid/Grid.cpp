#include <widgets/Grid.h>

#include <widgets/GridComboControl.h>
#include <widgets/GridEditControl.h>

namespace widgets
{
namespace
{
constexpr int kDefaultColWidth = 80;
constexpr int kRowPadding = 4;
} // namespace

Grid::Grid()
{
    RegisterControl(kStaticControl, std::make_unique<GridControl>(*this));
}

Grid::~Grid()
{
    // The editors' windows must not report their loss of focus to a grid that is half gone.
    m_editor = nullptr;
    m_initialized = false;
    DestroyWindow();
}

void Grid::Initialize()
{
    m_toolTip.reset(); // It served an earlier window.
    OnGridInitialUpdate();
    m_initialized = true;
    UpdateScrollBars(false);
    Invalidate();
}

void Grid::OnGridInitialUpdate()
{
    ModifyStyle(0, WS_CLIPCHILDREN);
    RegisterControl(kEditControl, std::make_unique<GridEditControl>(*this));
    RegisterControl(kTabbedComboControl, std::make_unique<GridComboControl>(*this, kTabbedComboControl));
}

void Grid::RegisterControl(GridControlId id, std::unique_ptr<GridControl> control)
{
    EndEdit(false);
    m_controls[id] = std::move(control);
}

GridControl& Grid::GetControl(GridControlId id)
{
    const auto control = m_controls.find(id);
    return control != m_controls.end() ? *control->second : *m_controls.at(kStaticControl);
}

int Grid::GetRowHeight(int)
{
    return GetDefaultRowHeight();
}

int Grid::GetColWidth(int col)
{
    const auto width = m_colWidths.find(col);
    return width != m_colWidths.end() ? width->second : kDefaultColWidth;
}

int Grid::GetDefaultRowHeight()
{
    return GetCellFont(m_styles[kStandardStyle]).LineHeight() + kRowPadding;
}

void Grid::OnColWidthChanged(int col, ResizeCause, int width)
{
    m_colWidths[col] = width;
    UpdateScrollBars(false);
    Invalidate();
}

std::optional<Axis> Grid::HeadedAxis(GridCell cell) const
{
    for (const Axis axis : kAxes)
    {
        if (IsHeaderLine(Across(axis), cell[Across(axis)]) && cell[axis] > m_params.lastHeader[axis])
            return axis;
    }
    return std::nullopt;
}

GridStyle Grid::ComposeStyle(GridCell cell)
{
    GridStyle style;
    return ComposeStyle(cell, GetStyleRowCol(cell, style) ? std::move(style) : GridStyle());
}

GridStyle Grid::ComposeStyle(GridCell cell, GridStyle style) const
{
    if (IsHeaderLine(Axis::Rows, cell.row))
        return m_styles.Compose(std::move(style), kColHeaderStyle);
    return m_styles.Compose(std::move(style), IsHeaderLine(Axis::Cols, cell.col) ? kRowHeaderStyle : kStandardStyle);
}

void Grid::CoverCells(const GridRange& range)
{
    m_covered.Add(range);
    Invalidate(range);
}

GridRange Grid::GetCoveredRange(GridCell cell) const
{
    const auto cover = std::ranges::find_if(m_covered, [&](const GridRange& range) { return range.Contains(cell); });
    return cover != m_covered.end() ? *cover : GridRange::Cell(cell);
}

GridAxis Grid::LayOut(Axis axis)
{
    return GridAxis({.count = GetLineCount(axis),
                     .lastHeader = m_params.lastHeader[axis],
                     .scrollPosition = m_scrollPosition[axis],
                     .extent = Along(axis, GetClientRect().BottomRight()),
                     .sizeOf = [this, axis](int line) { return GetLineSize(axis, line); }});
}

GridLayout Grid::Layout()
{
    return {{LayOut(Axis::Rows), LayOut(Axis::Cols)}};
}

GridCell Grid::CellAt(CPoint point)
{
    return GetCoveredRange(Layout().CellAt(point)).TopLeft();
}

void Grid::SetToolTip(std::unique_ptr<GridToolTip> toolTip)
{
    m_toolTip = std::move(toolTip);
    m_toolTip->Setup([this](CPoint point) {
        const GridCell cell = CellAt(point);
        const bool hasTip = m_toolTipsEnabled && cell.IsValid() && !IsEditing(cell);
        return hasTip ? String(*ComposeStyle(cell).toolTip) : String();
    });
}

void Grid::EnableCellToolTips(bool enable)
{
    m_toolTipsEnabled = enable;
    if (m_toolTip)
        m_toolTip->SendMessage(TTM_ACTIVATE, enable);
}

const wchar_t* Grid::WindowClass() const
{
    return RegisterWindowClass(L"OrvGrid");
}

LRESULT Grid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        if (m_initialized && ProcessKeys(*this, message, wParam))
            return 0;
        break;
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam), GetClientRect());
        return 0;
    case WM_DRAWITEM:
        return ::SendMessageW(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem, OCM_DRAWITEM, wParam, lParam);
    case WM_SYSCOLORCHANGE:
        Invalidate();
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void Grid::OnSize(UINT, CSize)
{
    EndEdit(true);
    if (m_initialized)
        UpdateScrollBars(false);
    Invalidate();
}

void Grid::OnSetFocus(HWND)
{
    InvalidateCurrentCell();
}

void Grid::OnKillFocus(HWND)
{
    InvalidateCurrentCell();
}

} // namespace widgets
