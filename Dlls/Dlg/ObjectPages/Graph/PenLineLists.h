// The line style and line width lists of the trend chart's two pen pages, which restrict each other:
// the six styles (0 solid to 5) only while the width is 1 or 2 pixels, else the solid one alone; the
// widths 1 and 2 pixels always, 3 and 5 only with the solid style. A width item carries its pixels.
#pragma once
#include <windows.h>

#include <cstdint>

class PenLineLists
{
public:
    static constexpr int kStyleCount = 6;
    static constexpr int kWidthCount = 4;

    // The width list's place of a width in pixels (2, 3, 5; all else is the 1-pixel place 0).
    static int WidthPlace(uint32_t pixels);
    static uint32_t WidthPixels(int place);
    // Whether a style (0 to 5) and a width in pixels go together.
    static bool Fits(int style, uint32_t pixels);

    // The lists filled for the style and width given and those two selected (the width list under a
    // dashed style ends at 2 pixels, the style list under a wide line at the solid style).
    static void Show(HWND page, int styleList, int widthList, int style, uint32_t pixels);
    // After a choice in one list the other is refilled and keeps its place; a place it no longer has
    // becomes its first (the solid style, the 1-pixel width), the only one left that fits.
    static void StyleChosen(HWND page, int styleList, int widthList);
    static void WidthChosen(HWND page, int styleList, int widthList);

    // The chosen style (0 without a choice) and width in pixels (1 without a choice).
    static int Style(HWND page, int styleList);
    static uint32_t Width(HWND page, int widthList);
    // The shown texts of the chosen entries.
    static void FillStyles(HWND page, int styleList, uint32_t pixels);
    static void FillWidths(HWND page, int widthList, int style);
};
