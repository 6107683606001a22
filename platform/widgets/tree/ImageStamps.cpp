/*
 * Draws each image once into a slot of an off-screen strip, then copies it from there while the
 * slot still holds it.
 */
#include "ImageStamps.h"

#include <utility>

namespace widgets
{

ImageStamps::ImageStamps(HDC target, HIMAGELIST images, CSize size) noexcept
    : m_target(target), m_images(images), m_size(size)
{
    m_held.fill(-1);
}

void ImageStamps::Draw(int index, const CRect& place) noexcept
{
    if (!m_images || index < 0 || place.IsEmpty())
        return;

    // Images 3 and 19 share slot 3, so drawing them in turn renders each anew.
    const int slot = index % kSlots;
    const CRect stamp(CPoint(slot * m_size.cx, 0), m_size);
    if (std::exchange(m_held[slot], index) != index)
    {
        // Clears the slot's previous image, which would show through the transparent parts of the
        // new one.
        FillSolidRect(m_source.get(), stamp, GetSysColor(COLOR_WINDOW));
        ImageList_Draw(m_images, index, m_source.get(), stamp.left, stamp.top, ILD_TRANSPARENT);
    }

    const int top = place.top + (place.Height() - m_size.cy) / 2;
    BitBlt(m_target, place.left, top, m_size.cx, m_size.cy, m_source.get(), stamp.left, stamp.top, SRCCOPY);
}

} // namespace widgets
