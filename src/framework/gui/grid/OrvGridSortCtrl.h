#pragma once

#include "framework/gui/grid/ToGridSortCtrl.h"

/// How far the property grid's texts keep from the sides of their cells, beyond the grid's own margin.
inline constexpr int kOrvCellIndent = 5;

/// The sortable header cell of the property grid.
class COrvGridSortCtrl : public sharedsource::ToGridSortCtrl
{
public:
    using ToGridSortCtrl::ToGridSortCtrl;

    RECT GetCellRect(const RECT& rect, const widgets::GridStyle& style) const override;

protected:
    bool OnSortCellHover() override;
    void OnSelectionSaved() override {}
    void OnSelectionRestored() override {}
};
