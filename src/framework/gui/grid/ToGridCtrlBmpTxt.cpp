/*
 * Shares a cell between an image and its text. The public constructors first run the private one,
 * which creates the button child, and then fill that child from their own source. `GetBitmapRect`
 * places the image, and `GetCellRect` takes the image's width and both margins off the same side
 * of the text.
 */
#include "framework/gui/grid/ToGridCtrlBmpTxt.h"

namespace sharedsource
{

ToGridCtrlBmpTxt::ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout) : GridControl(grid), m_layout(layout)
{
    auto child = std::make_unique<ToGridBmpButtonChild>(*this);
    // Taken before the move, which leaves `child` empty.
    m_child = child.get();
    SetButton(std::move(child));
}

ToGridCtrlBmpTxt::ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout, ButtonBitmapIds bitmaps, bool mapColors)
    : ToGridCtrlBmpTxt(grid, layout)
{
    m_child->LoadBitmaps(bitmaps, mapColors);
}

ToGridCtrlBmpTxt::ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout, HIMAGELIST shared,
                                   ButtonImageIndexes indexes)
    : ToGridCtrlBmpTxt(grid, layout)
{
    m_child->CopyImages(shared, indexes);
}

ToGridCtrlBmpTxt::ToGridCtrlBmpTxt(widgets::Grid& grid, const Layout& layout, HIMAGELIST list)
    : ToGridCtrlBmpTxt(grid, layout)
{
    m_foreignList = list;
    m_child->SetImageList(list);
}

CSize ToGridCtrlBmpTxt::GetBitmapSize() const
{
    return m_layout.size == CSize() ? m_child->GetSize() : m_layout.size;
}

CRect ToGridCtrlBmpTxt::GetBitmapRect(const CRect& interior) const
{
    const CSize size = GetBitmapSize();
    const int left = m_layout.alignment == Alignment::Left ? interior.left + m_layout.margin
                                                           : interior.right - m_layout.margin - size.cx;
    // Centres the image: 16 high in 20 leaves 2 above. One of 24 starts at the top, and the
    // intersection cuts off its lower 4.
    const int top = interior.top + std::max<int>(0, interior.Height() - size.cy) / 2;
    return CRect({left, top}, size).Intersection(interior);
}

RECT ToGridCtrlBmpTxt::GetCellRect(const RECT& rect, const widgets::GridStyle& style) const
{
    RECT text = GridControl::GetCellRect(rect, style);
    const int taken = GetBitmapSize().cx + 2 * m_layout.margin;
    if (m_layout.alignment == Alignment::Left)
        text.left += taken;
    else
        text.right -= taken;
    return text;
}

} // namespace sharedsource
