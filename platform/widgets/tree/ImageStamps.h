#pragma once

#include "base/UniqueHandle.h"

#include <winkit/Geometry.h>

#include <commctrl.h>

#include <map>

namespace widgets
{

/// Draws images on a plain background, for the length of one paint. An image list takes many times longer over an
/// image than a copy of the pixels does, and rows mostly repeat the same few: so it is asked for each only once.
class ImageStamps
{
public:
    ImageStamps(HDC target, COLORREF background) noexcept : m_target(target), m_background(background) {}

    /// At the left of `place`, and in the middle of its height. Nothing for a negative index or an empty place.
    void Draw(HIMAGELIST images, int index, CSize size, const CRect& place);

private:
    HDC m_target;
    COLORREF m_background;
    std::map<std::pair<HIMAGELIST, int>, UniqueBitmap> m_stamps;
    UniqueMemoryDC m_source{CreateCompatibleDC(m_target)};
};

} // namespace widgets
