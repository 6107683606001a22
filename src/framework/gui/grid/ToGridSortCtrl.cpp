#include "framework/gui/grid/ToGridSortCtrl.h"

#include <widgets/Grid.h>

namespace sharedsource
{

bool ToGridSortCtrl::OnMouseOver(widgets::GridCell cell, POINT point)
{
    if (!IsOnButton(cell, point))
    {
        RestoreSelectionSetting(false);
        return ToGridCtrlBmpTxt::OnMouseOver(cell, point);
    }
    if (GetGrid().GetSelection().Contains(cell))
        return false;

    unsigned& selection = GetGrid().Params().selection;
    if (!m_savedSelection)
    {
        m_savedSelection = selection;
        OnSelectionSaved();
    }
    selection = *m_savedSelection & ~widgets::kSelectCols;
    return OnSortImageHover();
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
