#include "framework/gui/grid/OrvGridSortCtrl.h"

#include "resources/grid/Ids.h"

#include <widgets/Grid.h>
#include <winkit/Resources.h>

RECT COrvGridSortCtrl::GetCellRect(const RECT& rect, const widgets::GridStyle& style) const
{
    return CRect(ToGridSortCtrl::GetCellRect(rect, style)).Inflated(-kOrvCellIndent, 0);
}

bool COrvGridSortCtrl::OnSortCellHover()
{
    GetGrid().SetGridCursor(LoadCursorResource(IDC_SORT_CURSOR));
    return true;
}
