#include "LinkArrows.h"

#include "CBrush.h"
#include "CDC.h"
#include "CPen.h"

namespace
{
constexpr int kHorizontalRun = 8;
constexpr int kHeadLength = 4;
// The frame is wider than the head, so framing the head's region fills it completely.
constexpr int kHeadFrame = 10;

int DrawArrow(CDC* dc, COLORREF colour, int x1, int y1, int x2, int y2)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2 - kHorizontalRun, y2);
    dc->LineTo(x2, y2);
    const POINT head[] = {{x2, y2}, {x2 - kHeadLength, y2 - kHeadLength}, {x2 - kHeadLength, y2 + kHeadLength}};
    HRGN region = ::CreatePolygonRgn(head, 3, ALTERNATE);
    CBrush brush;
    brush.CreateSolidBrush(colour);
    ::FrameRgn(dc->GetSafeHdc(), region, brush, kHeadFrame, kHeadFrame);
    ::DeleteObject(region);
    dc->SelectObject(previousPen);
    return 1;
}
} // namespace

int DrawLinkArrow(CDC* dc, int x1, int y1, int x2, int y2)
{
    return DrawArrow(dc, RGB(255, 0, 255), x1, y1, x2, y2);
}

int DrawLinkArrowBlue(CDC* dc, int x1, int y1, int x2, int y2)
{
    return DrawArrow(dc, RGB(0, 0, 255), x1, y1, x2, y2);
}
