/*
 * Adjusts two kinds of cell in the property grid: one narrows the rectangle for its text, the
 * other swaps the cursor over a row's name.
 */
#include "proplist/PropertyListCells.h"

#include "framework/gui/grid/OrvGridSortCtrl.h"
#include "resources/proplist/Ids.h"

#include <widgets/Grid.h>
#include <winkit/Resources.h>

RECT CORVEditControl::GetCellRect(const RECT& rect, const widgets::GridStyle& style) const
{
    // The negative amount moves the left and right sides inwards; top and bottom stay.
    return CRect(ToBaseGridEditCtrl::GetCellRect(rect, style)).Inflated(-kOrvCellIndent, 0);
}

bool CPropertyListHeaderControl::OnMouseOver(widgets::GridCell, POINT point)
{
    if (!GetGrid().Params().dragEnabled || GetGrid().Layout().HitTest(point) != widgets::GridHit::Header)
        return false;
    GetGrid().SetGridCursor(LoadCursorResource(IDC_PROPLIST_DRAG_CURSOR));
    return true;
}
