#include "ImageStamps.h"

#include <winkit/Painting.h>

namespace widgets
{

void ImageStamps::Draw(HIMAGELIST images, int index, CSize size, const CRect& place)
{
    if (!images || index < 0 || place.IsEmpty())
        return;

    UniqueBitmap& stamp = m_stamps[{images, index}];
    const bool isNew = !stamp;
    if (isNew)
        stamp.reset(CreateCompatibleBitmap(m_target, size.cx, size.cy));

    const CSelectedObject selected(m_source.get(), stamp.get());
    if (isNew)
    {
        FillSolidRect(m_source.get(), {CPoint(), size}, m_background);
        ImageList_Draw(images, index, m_source.get(), 0, 0, ILD_TRANSPARENT);
    }
    BitBlt(m_target, place.left, place.top + (place.Height() - size.cy) / 2, size.cx, size.cy, m_source.get(), 0, 0,
           SRCCOPY);
}

} // namespace widgets
