#pragma once

#include "base/Win32.h"

struct HslColor
{
    /// In degrees; 0 and 360 are both red.
    float hue;
    // From 0 to 1.
    float saturation;
    float lightness;
};

HslColor RGBToHSL(COLORREF color) noexcept;
COLORREF HSLToRGB(const HslColor& color) noexcept;

/// Moves the lightness by the share `factor` of the way to white, or to black.
COLORREF LightenColor(COLORREF color, double factor) noexcept;
COLORREF DarkenColor(COLORREF color, double factor) noexcept;

COLORREF GetDarkenedButtonFace() noexcept;
