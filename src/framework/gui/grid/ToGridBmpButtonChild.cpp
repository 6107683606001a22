/*
 * Paints a cell's image from one of three sources: bitmaps loaded from resources, an image list of
 * its own, or a list that belongs to the caller. Each of the three loading methods records the
 * source together with the image size, and `Draw` branches on that source. The first two choose an
 * image by the button's state; the last asks the owner which image the cell shows and ignores the
 * state.
 */
#include "framework/gui/grid/ToGridBmpButtonChild.h"

#include "framework/gui/grid/ToGridCtrlBmpTxt.h"

#include <winkit/Painting.h>
#include <winkit/Resources.h>

namespace sharedsource
{
namespace
{

enum ImageSlot
{
    kNormal,
    kPressed,
    kFocused,
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);

UniqueBitmap LoadMappedBitmap(UINT id)
{
    COLORMAP colors[] = {{kWhite, GetSysColor(COLOR_3DFACE)}, {kCyan, kWhite}};
    return UniqueBitmap(CreateMappedBitmap(ModuleInstance(), id, 0, colors, static_cast<int>(std::size(colors))));
}

/// The slot for `state` among those that exist.
template <class Exists>
ImageSlot SlotFor(widgets::GridButton::State state, Exists exists)
{
    // Pressed wins over focused. A button that is both, but has no pressed image, shows the
    // focused one, or the normal one if that is missing too.
    if (state.pressed && exists(kPressed))
        return kPressed;
    return state.focused && exists(kFocused) ? kFocused : kNormal;
}

} // namespace

void ToGridBmpButtonChild::LoadBitmaps(ButtonBitmapIds ids, bool mapColors)
{
    const auto load = [&](UINT id) {
        // Zero means no bitmap for this state; the empty handle makes `SlotFor` pass the slot
        // over.
        if (id == 0)
            return UniqueBitmap();
        return mapColors ? LoadMappedBitmap(id) : LoadBitmapResource(id);
    };
    m_bitmaps = {load(ids.normal), load(ids.pressed), load(ids.focused)};
    m_source = Source::Bitmaps;

    // The normal bitmap sets the size for the other states too. Without one, `GetObjectW` fills
    // nothing in and the size is 0 by 0.
    BITMAP normal{};
    GetObjectW(m_bitmaps[kNormal].get(), sizeof normal, &normal);
    m_size = {normal.bmWidth, normal.bmHeight};
}

void ToGridBmpButtonChild::CopyImages(HIMAGELIST shared, ButtonImageIndexes indexes)
{
    m_source = Source::OwnImageList;
    m_size = ImageSize(shared);
    m_images = shared ? CImageList(m_size) : CImageList();
    for (const int index : {indexes.normal, indexes.pressed, indexes.focused})
    {
        // `ImageList_GetIcon` creates an icon that the caller must destroy, so it is held until
        // the list has taken its copy.
        if (shared && index >= 0)
            m_images.Add(UniqueIcon(ImageList_GetIcon(shared, index, ILD_NORMAL)).get());
    }
}

void ToGridBmpButtonChild::SetImageList(HIMAGELIST list)
{
    m_source = Source::ForeignImageList;
    m_size = ImageSize(list);
}

RECT ToGridBmpButtonChild::GetRect(const RECT& interior) const
{
    return m_owner.GetBitmapRect(interior);
}

void ToGridBmpButtonChild::Draw(HDC dc, const RECT& rect, widgets::GridCell cell, State state)
{
    const CSavedDC clipped(dc, rect);
    switch (m_source)
    {
    case Source::OwnImageList:
        return m_images.Draw(dc, SlotFor(state, [&](int slot) { return slot < m_images.GetImageCount(); }),
                             CRect(rect).TopLeft());
    case Source::Bitmaps:
        return DrawBitmap(dc, rect, state);
    case Source::ForeignImageList:
        const ToGridCtrlBmpTxt::Image image = m_owner.GetImage(cell);
        ImageList_Draw(image.list, image.index, dc, rect.left, rect.top, ILD_TRANSPARENT);
    }
}

void ToGridBmpButtonChild::DrawBitmap(HDC dc, const RECT& rect, State state) const
{
    const ImageSlot slot = SlotFor(state, [&](int each) { return static_cast<bool>(m_bitmaps[each]); });
    const UniqueMemoryDC source(CreateCompatibleDC(dc));
    const CSelectedObject bitmap(source.get(), m_bitmaps[slot].get());
    BitBlt(dc, rect.left, rect.top, m_size.cx, m_size.cy, source.get(), 0, 0, SRCCOPY);
}

} // namespace sharedsource
