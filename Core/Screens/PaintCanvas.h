// The memory bitmap the editing views compose a paint in before the one copy to the window. One for
// all views (paints run one at a time on the user-interface thread; all windows are on one display),
// kept between paints and made again only when a paint needs more room: a bitmap of the window's size
// made for each paint costs more than drawing a screen of a hundred objects, nearly all of it in
// touching its new memory.
#pragma once
#include <windows.h>

#include "CBitmap.h"
#include "CDC.h"

class PaintCanvas
{
public:
    // The canvas of the process.
    static PaintCanvas& Shared();

    // A context compatible with the paint context, with a bitmap of at least this size selected;
    // what it holds is left from the last paint. Null when no bitmap could be made.
    CDC* Prepare(CDC& paint, int width, int height);
    // A second memory context compatible with the paint context, made once, for the bitmaps a view
    // keeps between paints (selected into it only while a paint uses them). Null when none could be made.
    CDC* Source(CDC& paint);

    PaintCanvas() = default;
    ~PaintCanvas();
    PaintCanvas(const PaintCanvas&) = delete;
    PaintCanvas& operator=(const PaintCanvas&) = delete;

private:
    void Release();

    CDC m_dc;
    CDC m_source;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
    int m_width = 0;
    int m_height = 0;
};
