/*
 * Copies pixels from a window or the screen into memory, for checks on colors and for photographs.
 * A Picture is taken once, in its constructor, so later painting does not change it. Both paths
 * share ReadPixels, whose rows follow each other without gaps; Picture::At and SavePng rely on
 * that layout.
 */
#include "support/Screen.h"

#include "base/ScopeExit.h"
#include "base/com/ComPtr.h"
#include "base/com/HResult.h"
#include "base/hv/qar/StringBase.h"
#include "support/Pump.h"

#include <wincodec.h>
#include <winkit/Painting.h>

#include <cstdlib>

namespace
{

/// The pixels of `area` as 0x00RRGGBB, from the top row down.
std::vector<DWORD> ReadPixels(HDC source, const CRect& area)
{
    // A bitmap without pixels cannot be created, so an empty area is answered here.
    if (area.IsEmpty())
        return {};
    // The negative height puts the top row first. At 32 bits a pixel, rows need no padding.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), area.Width(), -area.Height(), 1, 32, BI_RGB}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(source, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDC copy(CreateCompatibleDC(source));
    if (!bitmap || !copy)
        throw std::bad_alloc();

    const CSelectedObject selected(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, area.Width(), area.Height(), source, area.left, area.top, SRCCOPY);
    // GDI may still hold the copy in its batch; it has to be carried out before the bits are read
    // directly.
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + area.Width() * area.Height());
    // The top byte has no defined content in this format and would upset comparisons of colors.
    for (DWORD& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

void SavePng(const String& path, CSize size, std::vector<DWORD> pixels)
{
    ComPtr<IWICImagingFactory> factory;
    ThrowIfFailed(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                                   factory.put_void()));
    ComPtr<IWICBitmap> bitmap;
    // The stride is four bytes a pixel: 800 pixels make rows of 3200 bytes.
    ThrowIfFailed(factory->CreateBitmapFromMemory(size.cx, size.cy, GUID_WICPixelFormat32bppBGR,
                                                  size.cx * sizeof(DWORD), pixels.size() * sizeof(DWORD),
                                                  reinterpret_cast<BYTE*>(pixels.data()), bitmap.put()));
    ComPtr<IWICStream> file;
    ThrowIfFailed(factory->CreateStream(file.put()));
    ThrowIfFailed(file->InitializeFromFilename(path.c_str(), GENERIC_WRITE));

    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ThrowIfFailed(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put()));
    ThrowIfFailed(encoder->Initialize(file.get(), WICBitmapEncoderNoCache));
    ThrowIfFailed(encoder->CreateNewFrame(frame.put(), nullptr));
    ThrowIfFailed(frame->Initialize(nullptr));
    ThrowIfFailed(frame->WriteSource(bitmap.get(), nullptr));
    // The frame has to be committed before the encoder, which then completes the file.
    ThrowIfFailed(frame->Commit());
    ThrowIfFailed(encoder->Commit());
}

} // namespace

Picture::Picture(HWND window)
{
    // Lets pending paint messages run, so that the picture shows the window's current state.
    PumpMessages();
    CRect client;
    GetClientRect(window, &client);
    m_size = client.Size();

    // The window's own surface is up to date at once, the screen only some time later.
    const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    const ScopeExit release([&] { ReleaseDC(window, dc); });
    m_pixels = ReadPixels(dc, client);
}

COLORREF Picture::At(CPoint client) const
{
    if (!CRect({}, m_size).Contains(client))
        return CLR_INVALID;
    // In a picture 100 pixels wide, the point (3, 2) is at index 203.
    const DWORD pixel = m_pixels[client.y * m_size.cx + client.x];
    // COLORREF keeps red in the lowest byte, the stored pixel in the third, so GetBValue fetches
    // red here: 0x00FF8000 becomes RGB(255, 128, 0).
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}

int Picture::Count(COLORREF color, const CRect& area) const
{
    // The right and bottom edges are excluded. Points outside the picture read as CLR_INVALID and
    // so match no real color.
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
            count += At({x, y}) == color;
    }
    return count;
}

bool Picture::IsPlain(const CRect& area) const
{
    // The top left pixel sets the color that all others must have. An area partly outside the
    // picture is therefore not plain.
    return Count(At(area.TopLeft()), area) == area.Width() * area.Height();
}

void Photograph(const wchar_t* name)
{
    // Without a folder in the environment nothing is saved, and the wait below is spared too.
    const wchar_t* const folder = _wgetenv(L"PORV_PHOTOS");
    if (!folder || !*folder)
        return;

    // Wine copies its windows to the display while the thread waits, and tells nobody when that is done.
    static_cast<void>(PumpUntil([] { return false; }, std::chrono::milliseconds(200)));
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // The result is ignored because the folder may exist already; if it cannot be made, SavePng
    // throws when it opens the file.
    CreateDirectoryW(folder, nullptr);
    SavePng(FormatString(L"%ls\\%ls.png", folder, name), screen, ReadPixels(CClientDC(nullptr), {{}, screen}));
}
