/*
 * Draws grids and frame pictures with GDI, selecting its own pens and brushes and putting the
 * previous ones back. The pitch grid is computed from running sums of the scaled pitch. The two
 * frame drawings instead scale the cells first and then pick them through the frame's index lists.
 * They depend on the order of those lists, by left edge and then by top edge, to find corners and
 * columns.
 */
#include "CGridPainter.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CPen.h"
#include "ScaledFrameCells.h"

namespace
{
// Paints the brush where the source is black and leaves the target where it is white.
constexpr DWORD kPaintWhereBlack = 0x00B8074A;

// Adds a half before cutting, which rounds values from 0 upwards: 5 at zoom 1.5 is 7.5 and gives
// 8, where ScaledFrameCells::Scale gives 7.
int32_t Rounded(int32_t value, float zoom)
{
    return static_cast<int32_t>(static_cast<float>(value) * zoom + 0.5f);
}

POINT TopLeft(const RECT& rect)
{
    return {rect.left, rect.top};
}

POINT BottomRight(const RECT& rect)
{
    return {rect.right, rect.bottom};
}
} // namespace

// LineTo leaves out its end point, so a one-pixel pen would draw nothing for a line of no length;
// hence SetPixel. With the two-pixel pen the colour argument is not used, and the caller must have
// selected a pen of that colour.
void CGridPainter::Dot(int x, int y, COLORREF colour)
{
    if (PenWidth() == 1)
        m_dc.SetPixel(x, y, colour);
    else
        Line({x, y}, {x, y});
}

void CGridPainter::Line(POINT from, POINT to)
{
    m_dc.MoveTo(from.x, from.y);
    m_dc.LineTo(to.x, to.y);
}

void CGridPainter::DrawPitchGrid(int32_t width, int32_t height, uint32_t pitchX, uint32_t pitchY,
                                 uint8_t style, COLORREF colour, bool truncated)
{
    m_dc.SetBkMode(TRANSPARENT);
    CPen pen;
    // Windows makes a PS_DOT pen wider than one pixel solid, so the pen also suits the points that
    // Dot draws at zoom 4.0.
    pen.CreatePen(style != 0 ? PS_DOT : PS_SOLID, PenWidth(), colour);
    HGDIOBJ previous = m_dc.SelectObject(&pen);
    int32_t right = truncated ? ScaledFrameCells::Scale(width, m_zoom) : Rounded(width, m_zoom);
    int32_t bottom = truncated ? ScaledFrameCells::Scale(height, m_zoom) : Rounded(height, m_zoom);
    float stepX = static_cast<float>(pitchX) * m_zoom;
    float stepY = static_cast<float>(pitchY) * m_zoom;
    // A pitch or zoom of 0 would leave the sums below standing still and the loops without an end.
    if (stepX != 0.0f && stepY != 0.0f)
    {
        if (style == 0)
        {
            // The sum stays a float and is cut only for drawing, so the error does not build up:
            // pitch 5 at zoom 1.5 puts lines at 0, 7, 15 and 22.
            for (float sum = 0.0f; sum <= static_cast<float>(bottom); sum += stepY)
                Line({0, static_cast<int>(sum)}, {right, static_cast<int>(sum)});
            for (float sum = 0.0f; sum <= static_cast<float>(right); sum += stepX)
                Line({static_cast<int>(sum), 0}, {static_cast<int>(sum), bottom});
        }
        else
        {
            // The cut position is compared here, not the sum itself: with right = 22 a dot at 22.5
            // is still drawn at 22, while the line loop stops before it.
            for (float sumY = 0.0f; static_cast<int>(sumY) <= bottom; sumY += stepY)
                for (float sumX = 0.0f; static_cast<int>(sumX) <= right; sumX += stepX)
                    Dot(static_cast<int>(sumX), static_cast<int>(sumY), colour);
        }
    }
    m_dc.SelectObject(previous);
}

// The answer 0 does not mean that nothing was drawn, because the frame picture comes before the
// test for touch cells.
int CGridPainter::DrawFrameCellGrid(const CPanelFrame& frame, uint8_t style, COLORREF colour)
{
    ScaledFrameCells cells(frame, m_zoom);
    bool dots = style != 0;
    CPen pen;
    pen.CreatePen(PS_SOLID, PenWidth(), colour);
    if (frame.HasFramePieces())
        DrawFramePicture(frame, colour);
    const CWordArray& touch = frame.TouchCells();
    int count = touch.GetSize();
    if (count == 0)
        return 0;
    const RECT& first = cells[touch[0]].m_Inner;
    const RECT& last = cells[touch[count - 1]].m_Inner;
    POINT origin = TopLeft(first);
    POINT end = BottomRight(last);
    HGDIOBJ previous = m_dc.SelectObject(&pen);
    if (dots)
    {
        Dot(end.x, origin.y, colour);
        for (int index = 1; index < count; ++index)
        {
            const RECT& cell = cells[touch[index]].m_Inner;
            Dot(cell.left, cell.top, colour);
            Dot(cell.left, cell.bottom, colour);
            Dot(end.x, cell.top, colour);
        }
        Dot(end.x, end.y, colour);
    }
    else
    {
        // Example with two columns of three cells: cells 1 and 2 draw their top lines across the
        // whole width, cell 3 draws the first column's left edge and the bottom line, and cells 4
        // and 5 only move previousCorner on. The two lines after the loop add the second column's
        // left edge and the right border.
        Line(origin, {end.x, origin.y});
        POINT columnStart = origin;
        POINT previousCorner = origin;
        bool closed = false;
        for (int index = 1; index < count; ++index)
        {
            const RECT& cell = cells[touch[index]].m_Inner;
            if (cell.left != columnStart.x)
            {
                // A new column: the left edge of the one before, and once the bottom line.
                m_dc.LineTo(previousCorner.x, previousCorner.y);
                columnStart = TopLeft(cell);
                if (!closed)
                {
                    Line(previousCorner, end);
                    closed = true;
                }
                m_dc.MoveTo(cell.left, cell.top);
            }
            if (!closed)
            {
                Line(TopLeft(cell), {end.x, cell.top});
                // Line has moved the current position, and the LineTo that draws the column's left
                // edge must start at the column's top.
                m_dc.MoveTo(columnStart.x, columnStart.y);
            }
            previousCorner = {cell.left, cell.bottom};
        }
        Line(columnStart, previousCorner);
        Line({end.x, origin.y}, end);
    }
    m_dc.SelectObject(previous);
    return 1;
}

// Builds a mask in memory, black for the housing and white for the openings, and paints the colour
// through it so that the target's pixels in the openings survive.
void CGridPainter::DrawFramePicture(const CPanelFrame& frame, COLORREF colour)
{
    if (!frame.HasFramePieces())
        return;
    ScaledFrameCells cells(frame, m_zoom);
    int32_t width = ScaledFrameCells::Scale(frame.GetWidth(), m_zoom);
    int32_t height = ScaledFrameCells::Scale(frame.GetHeight(), m_zoom);
    CDC memory;
    CBitmap bitmap;
    // The bitmap is made compatible with m_dc because a new memory context holds a monochrome
    // bitmap and would pass that format on.
    if (!memory.CreateCompatibleDC(&m_dc) || !bitmap.CreateCompatibleBitmap(&m_dc, width, height))
        return;
    HGDIOBJ previousBitmap = memory.SelectObject(&bitmap);
    RECT all = {0, 0, width, height};
    CBrush black, white, paint;
    black.CreateSolidBrush(RGB(0, 0, 0));
    white.CreateSolidBrush(RGB(255, 255, 255));
    memory.FillRect(&all, &black);
    CPen blackPen;
    blackPen.CreatePen(PS_SOLID, PenWidth(), RGB(0, 0, 0));
    HGDIOBJ previousPen = memory.SelectObject(&blackPen);
    HGDIOBJ previousBrush = memory.SelectObject(&black);
    const CWordArray& pieces = frame.FramePieces();
    for (int index = 0; index < pieces.GetSize(); ++index)
    {
        const FrameCell& piece = cells[pieces[index]];
        // The black outer rectangle must come before the white opening, or it would cover it.
        memory.Rectangle(piece.m_Outer.left - 1, piece.m_Outer.top - 1, piece.m_Outer.right + 1,
                         piece.m_Outer.bottom + 1);
        memory.FillRect(&piece.m_Inner, &white);
    }
    memory.SelectObject(previousBrush);
    memory.SelectObject(previousPen);
    paint.CreateSolidBrush(colour);
    // The raster operation takes its colour from the brush selected in the target context, not
    // from the one in memory.
    HGDIOBJ previousTargetBrush = m_dc.SelectObject(&paint);
    POINT corner = TopLeft(cells[pieces[0]].m_Outer);
    m_dc.BitBlt(corner.x, corner.y, width, height - corner.y, &memory, corner.x, corner.y, kPaintWhereBlack);
    m_dc.SelectObject(previousTargetBrush);
    // A bitmap must not be selected in a context when it is deleted, so it is released before the
    // locals go.
    memory.SelectObject(previousBitmap);
}
