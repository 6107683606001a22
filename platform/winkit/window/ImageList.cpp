#include <winkit/ImageList.h>

#include <winkit/Resources.h>

#include <new>

CImageList::CImageList(CSize imageSize, UINT flags, int initialCount, int growth)
    : m_list(ImageList_Create(imageSize.cx, imageSize.cy, flags, initialCount, growth))
{
    if (!m_list)
        throw std::bad_alloc();
}

CImageList CImageList::FromBitmapResource(UINT id, CSize imageSize, COLORREF mask)
{
    CImageList list(imageSize);
    list.Add(LoadBitmapResource(id).get(), mask);
    return list;
}

int CImageList::GetImageCount() const noexcept
{
    return m_list ? ImageList_GetImageCount(Handle()) : 0;
}

int CImageList::Add(HICON icon) noexcept
{
    return m_list && icon ? ImageList_ReplaceIcon(Handle(), -1, icon) : -1;
}

int CImageList::Add(HBITMAP strip, COLORREF mask) noexcept
{
    // The system blackens the masked pixels of the bitmap that it is given.
    const UniqueBitmap copy(static_cast<HBITMAP>(CopyImage(strip, IMAGE_BITMAP, 0, 0, 0)));
    return m_list && copy ? ImageList_AddMasked(Handle(), copy.get(), mask) : -1;
}

void CImageList::Truncate(int count) noexcept
{
    if (count >= 0 && count < GetImageCount())
        ImageList_SetImageCount(Handle(), count);
}

void CImageList::Draw(HDC dc, int index, CPoint at, UINT style) const noexcept
{
    if (m_list)
        ImageList_Draw(Handle(), index, dc, at.x, at.y, style);
}

CSize ImageSize(HIMAGELIST images) noexcept
{
    int width = 0;
    int height = 0;
    if (images)
        ImageList_GetIconSize(images, &width, &height);
    return {width, height};
}
