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

    /// Takes any message of the grid window, and passes on those that show and hide a tip.
    void RelayEvent(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        const MSG event{m_grid.Handle(), message, wParam, lParam, {}, {}};
        if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
            SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&event));
    }

private:
    CWnd& m_grid;
};

} // namespace widgets
