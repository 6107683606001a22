#pragma once

#include "base/com/ComPtr.h"

/// The OLE font for a logical font on the display of `window`; empty when it cannot be made.
ComPtr<IFontDisp> LogFontToFontDisp(const LOGFONTW& font, HWND window) noexcept;
