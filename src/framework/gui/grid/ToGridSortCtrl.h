#pragma once

#include "framework/gui/grid/ToGridCtrlBmpTxt.h"

namespace sharedsource
{

/// A column header whose image is a sort button. While the pointer is on the image, the grid selects no columns; while
/// it is anywhere on the cell, the cursor is the one that the derived class sets.
class ToGridSortCtrl : public ToGridCtrlBmpTxt
{
public:
    ToGridSortCtrl(widgets::Grid& grid, const Layout& layout, HIMAGELIST shared, ButtonImageIndexes indexes)
        : ToGridCtrlBmpTxt(grid, layout, shared, indexes)
    {
    }

    bool OnMouseOver(widgets::GridCell cell, POINT point) override;
    void OnMouseLeft(widgets::GridCell cell, POINT point) override;

protected:
    /// With `reset`, the grid's cursor becomes the arrow again.
    virtual void RestoreSelectionSetting(bool reset);
    /// While the pointer is over the cell. True when it has set the grid's cursor.
    virtual bool OnSortCellHover() = 0;
    virtual void OnSelectionSaved() = 0;
    virtual void OnSelectionRestored() = 0;

private:
    void KeepColumnsUnselected();

    /// The grid's own `SelectionFlags`.
    std::optional<unsigned> m_savedSelection;
};

} // namespace sharedsource
