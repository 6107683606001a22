#pragma once

#include "base/UniqueHandle.h"

#include <winkit/Geometry.h>

#include <commctrl.h>

/// Owns an image list. Controls only borrow it: give list views LVS_SHAREIMAGELISTS.
class CImageList
{
public:
    CImageList() noexcept = default;
    /// Takes over `list`.
    explicit CImageList(HIMAGELIST list) noexcept : m_list(list) {}
    /// An empty list; throws `std::bad_alloc` when it cannot be made.
    explicit CImageList(CSize imageSize, UINT flags = ILC_COLOR32 | ILC_MASK, int initialCount = 10, int growth = 10);

    /// The images of a bitmap resource, side by side in it; pixels of the colour `mask` are transparent.
    static CImageList FromBitmapResource(UINT id, CSize imageSize, COLORREF mask);

    HIMAGELIST Handle() const noexcept { return m_list.get(); }
    explicit operator bool() const noexcept { return static_cast<bool>(m_list); }
    int GetImageCount() const noexcept;

    // Both copy the image, and return the index of the first one added or -1.
    int Add(HICON icon) noexcept;
    int Add(HBITMAP strip, COLORREF mask) noexcept;
    /// Drops the images from `count` on.
    void Truncate(int count) noexcept;

    void Draw(HDC dc, int index, CPoint at, UINT style = ILD_TRANSPARENT) const noexcept;

private:
    UniqueHandle<HIMAGELIST, &ImageList_Destroy> m_list;
};

/// The size of each image of a list; zero for no list.
CSize ImageSize(HIMAGELIST images) noexcept;
