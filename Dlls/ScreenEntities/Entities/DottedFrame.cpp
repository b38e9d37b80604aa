#include "Entities/DottedFrame.h"

#include "CPen.h"

// The flag sits where the show-all flag and the list filter follow it.
bool DrawsOutlines(const EditorViewOptions& view)
{
    return view.m_ExtraFlag != 1;
}

void DrawDottedFrame(CDC* dc, const RECT& rect, COLORREF colour)
{
    CPen pen;
    pen.CreatePen(PS_DOT, 1, colour);
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    HGDIOBJ oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    ::SelectObject(dc->GetSafeHdc(), oldBrush);
    ::SelectObject(dc->GetSafeHdc(), oldPen);
}
