#pragma once

#include <widgets/GridRange.h>
#include <winkit/ToolTip.h>

namespace widgets
{

/// Shows the `toolTip` of the cell under the pointer.
class GridToolTip : public CToolTipCtrl
{
public:
    explicit GridToolTip(CWnd& grid) : m_grid(grid) {}

    /// Makes the window.
    virtual void Setup(TextSource source) { Create(m_grid, std::move(source)); }

    /// The pointer has reached another cell.
    virtual void UpdateText(GridCell cell)
    {
        SendMessage(TTM_ACTIVATE, TRUE);
        SetHotPart(MAKELPARAM(cell.row, cell.col));
    }

private:
    CWnd& m_grid;
};

} // namespace widgets
