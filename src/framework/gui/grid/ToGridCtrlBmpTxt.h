#pragma once

#include "framework/gui/grid/ToGridBmpButtonChild.h"

namespace sharedsource
{

/// A static cell with an image beside its text.
class ToGridCtrlBmpTxt : public widgets::GridControl
{
public:
    enum class Alignment
    {
        Left = 0,
        Right = 2,
    };

    struct Layout
    {
        /// On either side of the image.
        int margin = 0;
        /// Zero for the image's own size.
        CSize size = {};
        Alignment alignment = Alignment::Left;
    };

    struct Image
    {
        HIMAGELIST list;
        int index;
    };

    ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout, ButtonBitmapIds bitmaps, bool mapColors);
    /// Copies its images from `shared`.
    ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout, HIMAGELIST shared, ButtonImageIndexes indexes);
    /// `list` stays the caller's; see `GetImage`.
    ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout, HIMAGELIST list);

    /// Which image a cell shows when the list is the caller's: the first, unless this is overridden.
    virtual Image GetImage(widgets::GridCell /*cell*/) const { return {m_foreignList, 0}; }
    CRect GetBitmapRect(const CRect& interior) const;

    RECT GetCellRect(const RECT& rect, const widgets::GridStyle& style) const override;

private:
    ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout);

    CSize GetBitmapSize() const;

    Layout m_layout;
    /// Owned by the base.
    ToGridBmpButtonChild* m_child;
    HIMAGELIST m_foreignList = nullptr;
};

} // namespace sharedsource
