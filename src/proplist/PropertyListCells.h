#pragma once

// The cell controls that only the property grid has.

#include "framework/gui/grid/ToBaseGridEditCtrl.h"

/// A text cell that keeps its text further from its sides.
class CORVEditControl final : public sharedsource::ToBaseGridEditCtrl
{
public:
    using ToBaseGridEditCtrl::ToBaseGridEditCtrl;

    RECT GetCellRect(const RECT& rect, const widgets::GridStyle& style) const override;
};

/// A property's name. While the grid has drag and drop on, the cursor shows that the row can be dragged.
class CPropertyListHeaderControl final : public widgets::GridControl
{
public:
    using GridControl::GridControl;

    bool OnMouseOver(widgets::GridCell cell, POINT point) override;
};
