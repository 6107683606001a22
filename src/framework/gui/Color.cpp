/*
 * Converts colors between RGB and hue, saturation and lightness, and makes lighter or darker
 * shades by changing the lightness alone. RGBToHSL works from the largest and smallest components.
 * HSLToRGB finds those two bounds again and reads one curve between them three times, with the hue
 * shifted by 120 degrees for red and blue.
 */
#include "framework/gui/Color.h"

#include <algorithm>

namespace
{

constexpr int kFull = 255;
constexpr double kCircle = 360;
constexpr double kSector = 60;

BYTE ToComponent(double share) noexcept
{
    // The product is rounded to the precision of the shares first, or one that stands for a whole step could fall
    // short.
    const volatile float scaled = static_cast<float>(share * kFull);
    return static_cast<BYTE>(static_cast<int>(scaled));
}

/// One of red, green and blue: it rises from `low` to `high`, stays there and falls again as the hue goes round.
BYTE Channel(double low, double high, double hue) noexcept
{
    // One turn is enough, because a hue from 0 to 360 lies between -120 and 480 after the shift.
    if (hue > kCircle)
        hue -= kCircle;
    else if (hue < 0)
        hue += kCircle;

    if (hue < kSector)
        return ToComponent(low + (high - low) * hue / kSector);
    if (hue < 3 * kSector)
        return ToComponent(high);
    if (hue < 4 * kSector)
        return ToComponent(low + (high - low) * (4 * kSector - hue) / kSector);
    return ToComponent(low);
}

} // namespace

HslColor RGBToHSL(COLORREF color) noexcept
{
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    const auto [smallest, largest] = std::minmax({red, green, blue});
    const int sum = largest + smallest;
    const auto lightness = static_cast<float>(sum / (2.0 * kFull));
    // Grays have no hue, and their spread of 0 would be a divisor below.
    if (largest == smallest)
        return {0, 0, lightness};

    const double spread = largest - smallest;
    // For RGB(200, 100, 50) the spread is 150 and the sum 250, so the saturation is 0.6.
    const double saturation = spread / (sum <= kFull ? sum : 2 * kFull - sum);
    // Red counts from 6 rather than 0, so that more blue than green cannot make the hue negative.
    // RGB(200, 100, 50) gives 6.33 sectors or 380 degrees, which is brought back to 20 below.
    double sectors = 6 + (green - blue) / spread;
    if (blue == largest)
        sectors = 4 + (red - green) / spread;
    else if (green == largest)
        sectors = 2 + (blue - red) / spread;

    const double hue = sectors * kSector;
    return {static_cast<float>(hue > kCircle ? hue - kCircle : hue), static_cast<float>(saturation), lightness};
}

COLORREF HSLToRGB(const HslColor& color) noexcept
{
    const double saturation = color.saturation;
    const double lightness = color.lightness;
    // With saturation 1 and lightness 0.5, high is 1 and low is 0.
    const double high =
        lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double low = 2 * lightness - high;
    return RGB(Channel(low, high, color.hue + 2 * kSector), Channel(low, high, color.hue),
               Channel(low, high, color.hue - 2 * kSector));
}

COLORREF LightenColor(COLORREF color, double factor) noexcept
{
    HslColor hsl = RGBToHSL(color);
    // A lightness of 0.4 and a factor of 0.5 give 0.7.
    hsl.lightness = static_cast<float>(hsl.lightness + (1.0 - hsl.lightness) * factor);
    return HSLToRGB(hsl);
}

COLORREF DarkenColor(COLORREF color, double factor) noexcept
{
    HslColor hsl = RGBToHSL(color);
    hsl.lightness = static_cast<float>(hsl.lightness * (1 - factor));
    return HSLToRGB(hsl);
}

COLORREF GetDarkenedButtonFace() noexcept
{
    return DarkenColor(GetSysColor(COLOR_BTNFACE), 0.2);
}
