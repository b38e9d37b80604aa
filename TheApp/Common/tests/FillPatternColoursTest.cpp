#include <gtest/gtest.h>

#include <vector>

#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "FillPatternColours.h"

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A monochrome pattern whose left half is black (clear bits) and right half white.
HBITMAP HalfPattern()
{
    std::vector<BYTE> rows;
    for (int y = 0; y < kFillPatternSize; ++y)
        rows.insert(rows.end(), {0x00, 0x00, 0xFF, 0xFF});
    return CreateBitmap(kFillPatternSize, kFillPatternSize, 1, 1, rows.data());
}
} // namespace

TEST(FillPatternColours, APatternBrushFillsInThePatternsColoursWhateverTheTargetsTextColours)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP surface = CreateCompatibleBitmap(screen, 80, 8);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, surface);
    CDC target;
    target.Attach(memory);
    // Colours a monochrome brush would draw in.
    target.SetTextColor(RGB(0, 255, 0));
    target.SetBkColor(RGB(255, 255, 0));

    CBitmap pattern;
    pattern.Attach(HalfPattern());
    CBitmap coloured;
    ASSERT_TRUE(ColourFillPattern(target, pattern, kRed, kBlue, coloured));
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&coloured));
    RECT area = {0, 0, 80, 8};
    target.FillRect(&area, &brush);
    EXPECT_EQ(GetPixel(memory, 3, 3), kRed);   // black pixels: the foreground
    EXPECT_EQ(GetPixel(memory, 20, 3), kBlue); // white pixels: the background
    EXPECT_EQ(GetPixel(memory, 33, 3), kRed);  // repeated every 32 dots

    target.Detach();
    SelectObject(memory, previous);
    DeleteObject(surface);
    DeleteDC(memory);
}
