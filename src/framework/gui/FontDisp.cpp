#include "framework/gui/FontDisp.h"

#include <winkit/OleFont.h>
#include <winkit/Painting.h>

#include <cstdlib>

ComPtr<IFontDisp> LogFontToFontDisp(const LOGFONTW& font, HWND window) noexcept
{
    // The height counts as that of the characters, whatever its sign, and `CreateOleFont` measures on the screen.
    LOGFONTW onScreen = font;
    onScreen.lfHeight = -MulDiv(std::abs(font.lfHeight), GetDeviceCaps(CClientDC(nullptr), LOGPIXELSY),
                                GetDeviceCaps(CClientDC(window), LOGPIXELSY));
    return CreateOleFont(onScreen);
}
