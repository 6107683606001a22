#include "framework/gui/grid/ToGridSortCtrl.h"

#include <widgets/Grid.h>

namespace sharedsource
{

bool ToGridSortCtrl::OnMouseOver(widgets::GridCell cell, POINT point)
{
    if (IsOnButton(cell, point) && !GetGrid().GetSelection().Contains(cell))
        KeepColumnsUnselected();
    else
        RestoreSelectionSetting(false);
    // A grid that selects no columns sorts at a click anywhere on the cell, so the cursor says so over all of it.
    return OnSortCellHover();
}

void ToGridSortCtrl::KeepColumnsUnselected()
{
    unsigned& selection = GetGrid().Params().selection;
    if (!m_savedSelection)
    {
        m_savedSelection = selection;
        OnSelectionSaved();
    }
    selection = *m_savedSelection & ~widgets::kSelectCols;
}

void ToGridSortCtrl::OnMouseLeft(widgets::GridCell cell, POINT point)
{
    if (!IsOnButton(cell, point))
        RestoreSelectionSetting(true);
    ToGridCtrlBmpTxt::OnMouseLeft(cell, point);
}

void ToGridSortCtrl::RestoreSelectionSetting(bool reset)
{
    unsigned& selection = GetGrid().Params().selection;
    if (!m_savedSelection || *m_savedSelection == selection)
        return;

    selection = *std::exchange(m_savedSelection, std::nullopt);
    if (reset)
        GetGrid().SetGridCursor(nullptr);
    OnSelectionRestored();
}

} // namespace sharedsource
