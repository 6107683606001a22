#pragma once

#include <winkit/Painting.h>

#include <commctrl.h>

#include <array>

namespace widgets
{

/// Draws the images of one list on the window's colour, for the length of one paint. An image list takes many times
/// longer over an image than a copy of the pixels does, and rows mostly repeat the same few: so those are kept.
class ImageStamps
{
public:
    ImageStamps(HDC target, HIMAGELIST images, CSize size) noexcept;

    /// At the left of `place`, and in the middle of its height. Nothing for a negative index or an empty place.
    void Draw(int index, const CRect& place) noexcept;

private:
    static constexpr int kSlots = 16;

    HDC m_target;
    HIMAGELIST m_images;
    CSize m_size;
    /// The image that each slot of the strip holds, or -1.
    std::array<int, kSlots> m_held;
    UniqueBitmap m_strip{CreateCompatibleBitmap(m_target, m_size.cx* kSlots, m_size.cy)};
    UniqueMemoryDC m_source{CreateCompatibleDC(m_target)};
    CSelectedObject m_selected{m_source.get(), m_strip.get()};
};

} // namespace widgets
