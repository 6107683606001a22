#pragma once

// OLE measures controls in hundredths of a millimetre.

#include <winkit/Painting.h>

namespace winkit
{

constexpr int kHimetricPerInch = 2540;

inline CSize GetPixelsPerInch() noexcept
{
    const CClientDC screen(nullptr);
    return {GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
}

inline CSize PixelsToHimetric(CSize pixels) noexcept
{
    const CSize inch = GetPixelsPerInch();
    return {MulDiv(pixels.cx, kHimetricPerInch, inch.cx), MulDiv(pixels.cy, kHimetricPerInch, inch.cy)};
}

inline CSize HimetricToPixels(CSize himetric) noexcept
{
    const CSize inch = GetPixelsPerInch();
    return {MulDiv(himetric.cx, inch.cx, kHimetricPerInch), MulDiv(himetric.cy, inch.cy, kHimetricPerInch)};
}

} // namespace winkit
