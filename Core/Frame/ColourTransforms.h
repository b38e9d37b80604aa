// Colour shades in the hue-luminance-saturation model, as the owner-drawn bars derive highlight
// shades from system colours. A packed HLS value holds the hue in byte 0 (0 to 255 for 0 to 360
// degrees), the luminance in byte 1 and the saturation in byte 2. The arithmetic is single precision
// and every conversion to an integer truncates, so that the shades come out the same on every run.
#pragma once
#include <windows.h>

#include <cstdint>

uint32_t RgbToHls(COLORREF colour);
COLORREF HlsToRgb(uint32_t hls);
// One channel (0 to 255) of the colour between m1 and m2 at hue h in degrees.
int HueToChannel(float m1, float m2, float h);
// Moves the luminance and the saturation by a percentage each: a positive one towards 255, a negative
// one towards 0. Taken back and forth, a channel may come out one lower even at 0 percent.
COLORREF AdjustColour(COLORREF colour, int luminancePercent, int saturationPercent);
// The fill of a hovered part of the highlight look, and the darker one while it is pressed.
COLORREF HighlightShade(bool pressed);
