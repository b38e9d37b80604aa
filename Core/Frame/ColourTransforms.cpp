/*
 * Converts colours to packed hue, luminance and saturation bytes and back, and builds shades on
 * top of that. AdjustColour unpacks the result of RgbToHls, shifts two of the bytes by a
 * percentage, repacks them and returns through HlsToRgb. HighlightShade applies it to the system
 * highlight colour.
 */
#include "Frame/ColourTransforms.h"

#include <algorithm>

namespace
{
// Takes a share of the distance to 255 or to 0: 200 at 50 percent gives 200 + 55 * 50 / 100 = 227,
// and at -50 percent 100. Percentages from -100 to 100 keep a byte within its range.
int ShiftedByPercent(int value, int percent)
{
    if (percent > 0)
        return value + (255 - value) * percent / 100;
    if (percent < 0)
        return value * (percent + 100) / 100;
    return value;
}

uint32_t PackHls(int hue, int luminance, int saturation)
{
    return static_cast<uint32_t>(hue & 0xFF) | static_cast<uint32_t>(luminance & 0xFF) << 8 |
           static_cast<uint32_t>(saturation & 0xFF) << 16;
}
} // namespace

uint32_t RgbToHls(COLORREF colour)
{
    const int red = GetRValue(colour);
    const int green = GetGValue(colour);
    const int blue = GetBValue(colour);
    const int maximum = std::max({red, green, blue});
    const int minimum = std::min({red, green, blue});
    const float luminance = static_cast<float>(maximum + minimum) / 510.0f;
    // Greys leave here, since the divisions by range below would divide by zero.
    if (maximum == minimum)
        return PackHls(0, static_cast<int>(luminance * 255.0f), 0);
    const float range = static_cast<float>(maximum - minimum);
    const float saturation = luminance <= 0.5f ? range / static_cast<float>(maximum + minimum)
                                               : range / static_cast<float>(510 - maximum - minimum);
    const float redDistance = static_cast<float>(maximum - red) / range;
    const float greenDistance = static_cast<float>(maximum - green) / range;
    const float blueDistance = static_cast<float>(maximum - blue) / range;
    float hue;
    if (blue == maximum)
        hue = (4.0f + greenDistance - redDistance) * 60.0f;
    else if (green == maximum)
        hue = (2.0f + redDistance - blueDistance) * 60.0f;
    else
        hue = (6.0f + blueDistance - greenDistance) * 60.0f;
    // Happens when red is largest and green exceeds blue: RGB(255, 128, 0) gives about 390
    // degrees, which becomes about 30.
    if (hue > 360.0f)
        hue -= 360.0f;
    return PackHls(static_cast<int>(hue * 255.0f / 360.0f), static_cast<int>(luminance * 255.0f),
                   static_cast<int>(saturation * 255.0f));
}

// Runs once around the colour circle: rises from m1 to m2 over the first 60 degrees, stays at m2
// up to 180, falls back by 240 and stays at m1. The wrap corrects one turn at most, which covers
// the 120-degree offsets of HlsToRgb.
int HueToChannel(float m1, float m2, float h)
{
    if (h > 360.0f)
        h -= 360.0f;
    else if (h < 0.0f)
        h += 360.0f;
    float value;
    if (h < 60.0f)
        value = m1 + (m2 - m1) * h / 60.0f;
    else if (h < 180.0f)
        value = m2;
    else if (h < 240.0f)
        value = m1 + (m2 - m1) * (240.0f - h) / 60.0f;
    else
        value = m1;
    return static_cast<int>(value * 255.0f);
}

COLORREF HlsToRgb(uint32_t hls)
{
    const int hueByte = static_cast<int>(hls & 0xFF);
    const int luminanceByte = static_cast<int>(hls >> 8 & 0xFF);
    const int saturationByte = static_cast<int>(hls >> 16 & 0xFF);
    if (saturationByte == 0)
        return RGB(luminanceByte, luminanceByte, luminanceByte);
    const float luminance = static_cast<float>(luminanceByte) / 255.0f;
    const float saturation = static_cast<float>(saturationByte) / 255.0f;
    const float hue = static_cast<float>(hueByte) * 360.0f / 255.0f;
    // m2 is the highest channel level and m1 the lowest; their mean is the luminance.
    const float m2 = luminance > 0.5f ? luminance + saturation - luminance * saturation
                                      : luminance + luminance * saturation;
    const float m1 = 2.0f * luminance - m2;
    return RGB(HueToChannel(m1, m2, hue + 120.0f), HueToChannel(m1, m2, hue), HueToChannel(m1, m2, hue - 120.0f));
}

COLORREF AdjustColour(COLORREF colour, int luminancePercent, int saturationPercent)
{
    const uint32_t hls = RgbToHls(colour);
    const int luminance = ShiftedByPercent(static_cast<int>(hls >> 8 & 0xFF), luminancePercent);
    const int saturation = ShiftedByPercent(static_cast<int>(hls >> 16 & 0xFF), saturationPercent);
    return HlsToRgb(PackHls(static_cast<int>(hls & 0xFF), luminance, saturation));
}

COLORREF HighlightShade(bool pressed)
{
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    return pressed ? AdjustColour(highlight, 50, -50) : AdjustColour(highlight, 70, -57);
}
