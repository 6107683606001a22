#pragma once

#include "base/UniqueHandle.h"

#include <winkit/Geometry.h>

#include <string_view>

constexpr int kPointsPerInch = 72;

/// The font of controls that were given none. It is the system's and is never deleted.
HFONT DefaultGuiFont() noexcept;

/// Describes `font`, or the default font for null.
LOGFONTW GetLogFont(HFONT font) noexcept;
UniqueFont MakeFont(const LOGFONTW& description) noexcept;
UniqueFont MakeBoldFont(HFONT font) noexcept;

/// The height of a line, and the size of a text, on the screen.
int FontHeight(HFONT font) noexcept;
CSize MeasureText(HFONT font, std::wstring_view text) noexcept;
