// Draws the pitch grid, the frame-cell grid and the frame picture into the caller's device context at
// one zoom. The pens are two pixels wide at zoom 4.0 exactly and one pixel otherwise; a dot is a set
// pixel, or a point-long line with a two-pixel pen. Nothing is kept between drawings.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CDC.h"
#include "CPanelFrame.h"

class CGridPainter
{
public:
    // Construction
    CGridPainter(CDC& dc, float zoom) : m_dc(dc), m_zoom(zoom) {}

    // Operations
    // The lines or dots of the pitch grid over the screen area (width, height in screen units),
    // its edges rounded to pixels unless truncated is asked.
    void DrawPitchGrid(int32_t width, int32_t height, uint32_t pitchX, uint32_t pitchY, uint8_t style,
                       COLORREF colour, bool truncated);
    // The matrix outline of the frame's touch cells (lines, or the corners in dots), after the frame
    // picture in the same colour; 0 when the frame has no touch cells.
    int DrawFrameCellGrid(const CPanelFrame& frame, uint8_t style, COLORREF colour);
    // The housing of the frame painted in the colour, its display openings left as they were.
    void DrawFramePicture(const CPanelFrame& frame, COLORREF colour);

    int PenWidth() const { return m_zoom == 4.0f ? 2 : 1; }

private:
    void Dot(int x, int y, COLORREF colour);
    void Line(POINT from, POINT to);

    CDC& m_dc;
    float m_zoom;
};
