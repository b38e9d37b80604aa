/*
 * Fills a rectangle with two vertical gradients in one GradientFill call, both built from the
 * shades of one colour.
 */
#include "CustomControls/TwoWayGradient.h"

namespace
{
constexpr COLOR16 kDarkening = 0x5500;
} // namespace

void TwoWayGradient::Shades(COLORREF colour, COLOR16 full[3], COLOR16 dark[3])
{
    const BYTE channels[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    for (int i = 0; i < 3; ++i)
    {
        full[i] = static_cast<COLOR16>(channels[i] << 8);
        // A channel of 200 gives 0xC800 full and 0x7300 dark; one of 64 gives 0x4000, which is
        // below the step, so its dark shade is 0.
        dark[i] = full[i] > kDarkening ? static_cast<COLOR16>(full[i] - kDarkening) : 0;
    }
}

void TwoWayGradient::Fill(HDC dc, const RECT& rect, LONG middle, COLORREF colour)
{
    COLOR16 full[3];
    COLOR16 dark[3];
    Shades(colour, full, dark);
    // Vertices 0 and 1 span the upper half, 2 and 3 the lower, each pair as top left and bottom
    // right.
    TRIVERTEX vertices[4] = {
        {rect.left, rect.top, dark[0], dark[1], dark[2], 0},
        {rect.right, middle, full[0], full[1], full[2], 0},
        {rect.left, middle, full[0], full[1], full[2], 0},
        {rect.right, rect.bottom, dark[0], dark[1], dark[2], 0},
    };
    // Each rectangle names its two corners among the four vertices handed over.
    GRADIENT_RECT halves[2] = {{0, 1}, {2, 3}};
    ::GradientFill(dc, vertices, 4, halves, 2, GRADIENT_FILL_RECT_V);
}
