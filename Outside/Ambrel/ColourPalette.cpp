#include "ColourPalette.h"

#include <array>

namespace
{
constexpr COLORREF kBase[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                                RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                                RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                                RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

std::array<COLORREF, 256> MakePalette()
{
    std::array<COLORREF, 256> palette = {};
    int next = 0;
    for (COLORREF colour : kBase)
        palette[next++] = colour;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[next++] = RGB(r * 51, g * 51, b * 51);
    for (int grey = 0; grey < 24; ++grey)
        palette[next++] = RGB(8 + grey * 10, 8 + grey * 10, 8 + grey * 10);
    return palette;
}

const std::array<COLORREF, 256>& Palette()
{
    static const std::array<COLORREF, 256> palette = MakePalette();
    return palette;
}

int Distance(COLORREF a, COLORREF b)
{
    int r = GetRValue(a) - GetRValue(b);
    int g = GetGValue(a) - GetGValue(b);
    int bl = GetBValue(a) - GetBValue(b);
    return r * r + g * g + bl * bl;
}
} // namespace

COLORREF ColourPalette::ToRgb(uint32_t colourNumber)
{
    return Palette()[colourNumber & 0xFF];
}

uint8_t ColourPalette::ToNumber(COLORREF colour)
{
    colour &= 0xFFFFFF;
    int best = 0;
    for (int i = 1; i < 256; ++i)
        if (Distance(Palette()[i], colour) < Distance(Palette()[best], colour))
            best = i;
    return static_cast<uint8_t>(best);
}
