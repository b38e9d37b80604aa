// The settings of the part canvas's context that a rendering changes, read once from the fresh
// context and put back after each rendering, so that nothing one design selects or sets carries
// over to the next. Only a setting that differs is put back: saving and restoring the whole context
// re-selects every object, and re-selecting the font alone costs more than drawing a simple part.
// The designs' drawing selects pens, brushes and the key labels' fonts, sets the text colour and
// the background mode and moves the current position; the rest are read as cheap guards. No drawing
// sets a clip region or a world transform on the canvas.
#pragma once
#include <windows.h>

class CanvasSettings
{
public:
    void Read(HDC dc);
    void PutBack(HDC dc) const;

private:
    void PutBackObjects(HDC dc) const;
    void PutBackAttributes(HDC dc) const;
    void PutBackMapping(HDC dc) const;

    HGDIOBJ m_pen = nullptr;
    HGDIOBJ m_brush = nullptr;
    HGDIOBJ m_font = nullptr;
    HGDIOBJ m_bitmap = nullptr;
    COLORREF m_textColour = 0;
    COLORREF m_backColour = 0;
    int m_backMode = 0;
    int m_mixMode = 0;
    int m_fillMode = 0;
    int m_stretchMode = 0;
    UINT m_textAlign = 0;
    POINT m_position = {0, 0};
    int m_mapMode = 0;
    POINT m_windowOrigin = {0, 0};
    POINT m_viewportOrigin = {0, 0};
};
