// A memory context with a given bitmap selected for as long as it lives, so that the views draw into
// bitmaps they keep (the content of the editing view, the preview's picture) and the bitmap is free
// of every context again afterwards. The context is made for the canvas, or is one the caller keeps:
// making a context costs more than painting a screen of a hundred objects.
#pragma once
#include <windows.h>

#include "CDC.h"

class BitmapCanvas
{
public:
    struct Kept
    {
    };

    // A context of its own, compatible with another.
    BitmapCanvas(CDC& like, HBITMAP bitmap) : m_dc(&m_own)
    {
        m_own.CreateCompatibleDC(&like);
        m_previous = m_own.SelectObject(bitmap);
    }
    // The caller's memory context; whatever the drawing changes in it (objects, colours, origins) is
    // undone with the bitmap, so that each use starts from the same state.
    BitmapCanvas(Kept, CDC& memory, HBITMAP bitmap) : m_dc(&memory), m_saved(::SaveDC(memory.GetSafeHdc()))
    {
        m_previous = memory.SelectObject(bitmap);
    }
    ~BitmapCanvas()
    {
        if (m_saved != 0)
            ::RestoreDC(m_dc->GetSafeHdc(), m_saved);
        else
            m_dc->SelectObject(m_previous);
    }
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;
    CDC& Dc() { return *m_dc; }

    // Fills the area from the origin with the brush.
    static void Fill(CDC& dc, HBRUSH brush, int width, int height)
    {
        HGDIOBJ previous = dc.SelectObject(brush);
        ::PatBlt(dc.GetSafeHdc(), 0, 0, width, height, PATCOPY);
        dc.SelectObject(previous);
    }

private:
    CDC m_own;
    CDC* m_dc;
    HGDIOBJ m_previous = nullptr;
    int m_saved = 0;
};
