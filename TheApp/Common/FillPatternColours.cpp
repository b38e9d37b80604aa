#include "FillPatternColours.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"

namespace
{
// Raster operations that paint the selected brush where the source is black, then where it is white.
constexpr DWORD kBrushWhereBlack = 0x00B8074A;
constexpr DWORD kBrushWhereWhite = 0x00E20746;

void PaintWhere(CDC& work, CDC& source, COLORREF colour, DWORD operation)
{
    CBrush brush;
    brush.CreateSolidBrush(colour);
    HGDIOBJ previous = work.SelectObject(&brush);
    work.BitBlt(0, 0, kFillPatternSize, kFillPatternSize, &source, 0, 0, operation);
    work.SelectObject(previous);
}
} // namespace

BOOL ColourFillPattern(CDC& dc, CBitmap& pattern, COLORREF foreground, COLORREF background, CBitmap& coloured)
{
    CDC source;
    CDC work;
    if (!source.CreateCompatibleDC(&dc) || !work.CreateCompatibleDC(&dc) ||
        !coloured.CreateCompatibleBitmap(&dc, kFillPatternSize, kFillPatternSize))
        return FALSE;
    HGDIOBJ previousSource = source.SelectObject(&pattern);
    HGDIOBJ previousWork = work.SelectObject(&coloured);
    // A monochrome source reads through the work context's text and background colours.
    work.SetTextColor(RGB(0, 0, 0));
    work.SetBkColor(RGB(255, 255, 255));
    PaintWhere(work, source, foreground, kBrushWhereBlack);
    PaintWhere(work, source, background, kBrushWhereWhite);
    work.SelectObject(previousWork);
    source.SelectObject(previousSource);
    return TRUE;
}
