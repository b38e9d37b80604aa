// The drawing level's shapes with curved or cut-off outlines: round and chamfered rectangles,
// ellipses, arcs and pies.
#include <algorithm>
#include <cmath>

#include "Entities/CGraphicEntity.h"
#include "CRgn.h"
#include "Entities/EllipseTracer.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

namespace
{
constexpr COLORREF kBlack = 0;
} // namespace

void CGraphicEntity::BuildCornerPoints(const RECT& rect, int c, POINT* out)
{
    // Clockwise on screen from the left end of the top edge. DrawChamferedRectBevel moves the
    // points inwards in pairs by this order, so the two must change together. The rectangle (0, 0,
    // 100, 60) with c = 10 gives (10, 0), (90, 0), (100, 10), (100, 50), (90, 60), (10, 60), (0,
    // 50), (0, 10).
    const POINT points[8] = {{rect.left + c, rect.top},     {rect.right - c, rect.top},
                             {rect.right, rect.top + c},    {rect.right, rect.bottom - c},
                             {rect.right - c, rect.bottom}, {rect.left + c, rect.bottom},
                             {rect.left, rect.bottom - c},  {rect.left, rect.top + c}};
    std::copy(points, points + 8, out);
}

std::vector<POINT> CGraphicEntity::TraceRoundedOutline(const RECT& rect, int radius, double fromDegrees,
                                                       double toDegrees)
{
    // When the corners meet, the straight edges of that direction collapse to the middle.
    int rx = std::min<int>(radius, (rect.right - rect.left) / 2);
    // Each direction is limited on its own, so a radius of 20 in a box 30 wide and 100 high
    // becomes rx 15 and ry 20, and the corners turn elliptic.
    int ry = std::min<int>(radius, (rect.bottom - rect.top) / 2);
    // An inverted rectangle would give a negative radius; at 0 the corner boxes shrink to points.
    rx = std::max(rx, 0);
    ry = std::max(ry, 0);
    // The four quarter arcs counterclockwise from the top-right corner, each in its corner's box.
    const RECT corners[4] = {{rect.right - 2 * rx, rect.top, rect.right, rect.top + 2 * ry},
                             {rect.left, rect.top, rect.left + 2 * rx, rect.top + 2 * ry},
                             {rect.left, rect.bottom - 2 * ry, rect.left + 2 * rx, rect.bottom},
                             {rect.right - 2 * rx, rect.bottom - 2 * ry, rect.right, rect.bottom}};
    std::vector<POINT> points;
    // Two turns of quarters, so that a part running over the right edge needs no splitting. 225 to
    // 405 takes 225-270 from quarter 2, 270-360 from quarter 3 and 360-405 from quarter 4. No
    // straight edges are added: they arise where the end of one arc is joined to the start of the
    // next.
    for (int quarter = 0; quarter < 8; ++quarter)
    {
        double start = 90.0 * quarter;
        double from = std::max(start, fromDegrees);
        double to = std::min(start + 90.0, toDegrees);
        // Skips quarters outside the range and one that merely touches its start. An empty piece
        // at the very end is kept: for 0 to 360, quarter 4 asks for the arc 0 to 0 in the
        // top-right box, whose point completes the right edge.
        if (from > to || (from == to && from != toDegrees))
            continue;
        // Quarters 4 to 7 reuse the four boxes with the angles turned back by 360, so 360-405
        // becomes 0-45 in the top-right corner.
        EllipseTracer(corners[quarter % 4])
            .TraceArc(points, from - 360.0 * (quarter / 4), to - 360.0 * (quarter / 4));
    }
    return points;
}

int CGraphicEntity::DrawRoundRect(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                  int cornerSize, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    bool penMode = IsPenMode(*options);
    bool bevelled = record->m_Bevel != 0;
    // Windows leaves out the right and bottom edge of the rectangle passed to RoundRect, hence the
    // extra unit in pen mode; the traced outline runs on its coordinates themselves.
    CRect rect = ScaleRecordRect(*record, *options, penMode ? 1 : 0);
    int radius = ToView(std::max(cornerSize, 0), options->m_Zoom);
    CPen pen;
    // A bevelled shape gets a black outline in place of the line colour, in both modes.
    BOOL made = penMode && (bevelled ? CreateBevelPen(&pen, *record, *options, TRUE)
                                     : CreateFigurePen(&pen, *record, *options));
    if (made)
    {
        CBrush brush;
        BOOL haveBrush = CreateFillBrush(dc, &brush, *record);
        HGDIOBJ oldPen = dc->SelectObject(&pen);
        HGDIOBJ oldBrush = haveBrush ? dc->SelectObject(&brush) : dc->SelectStockObject(NULL_BRUSH);
        // RoundRect expects the full width and height of the corner ellipse, not its radius, so
        // the corner size is doubled.
        int ellipse = ToView(2 * std::max(cornerSize, 0), options->m_Zoom);
        dc->RoundRect(rect.left, rect.top, rect.right, rect.bottom, ellipse, ellipse);
        // The old objects go back before the pen and brush are destroyed, as Windows does not
        // delete an object still selected into a device context.
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    else
    {
        std::vector<POINT> outline = TraceRoundedOutline(rect, radius, 0.0, 360.0);
        FillPolygon(dc, *record, outline);
        StrokeOutlineInColour(dc, *options, *record, bevelled ? kBlack : record->m_LineColour, outline.data(),
                              static_cast<int>(outline.size()), true);
        // The bevel counts its insets from a right and bottom edge just past the drawn line, as in
        // pen mode. At zoom 1 an outline stroked at 100 is passed on as 101.
        rect.right += 1;
        rect.bottom += 1;
    }
    if (bevelled)
        DrawRoundRectBevel(dc, *options, *record, rect, radius);
    return 1;
}

int CGraphicEntity::DrawChamferedRect(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                      const POINT* cornerPoints, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    if (cornerPoints == nullptr)
        return 1;
    std::vector<POINT> scaled = ScalePointList(cornerPoints, 8, *options, offsetFlag);
    bool bevelled = record->m_Bevel != 0;
    // Filled here for both modes, which is why Polygon below runs with the null brush. The fill
    // comes first so that it cannot cover the outline.
    FillPolygon(dc, *record, scaled);
    CPen pen;
    BOOL made = IsPenMode(*options) && (bevelled ? CreateBevelPen(&pen, *record, *options, TRUE)
                                                 : CreateFigurePen(&pen, *record, *options));
    if (made)
    {
        HGDIOBJ oldPen = dc->SelectObject(&pen);
        HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
        dc->Polygon(scaled.data(), 8);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    else
    {
        StrokeOutlineInColour(dc, *options, *record, bevelled ? kBlack : record->m_LineColour, scaled.data(),
                              8, true);
    }
    // Takes the points already scaled and shifted, so the bevel follows the outline when offset
    // mode has moved it into the frame.
    if (bevelled)
        DrawChamferedRectBevel(dc, *options, *record, scaled.data());
    return 1;
}

// A closed curve has no ends for the caps to shape: drawn over with a solid line one dot wide, the plain
// pen of that width and colour sets the dots the geometric pen sets, while the geometric one costs about
// seven times as much an ellipse (it is drawn through a region of every segment of the curve).
int CGraphicEntity::CreateClosedCurvePen(CDC* dc, CPen* pen, const ColouredFigureRecord& record,
                                         const EditorViewOptions& options)
{
    const bool solidThin = record.m_LineStyle == 0 && record.m_LineWidth >= 0 && record.m_LineWidth <= 1;
    // The plain pen stands in only while dots simply overwrite. In a mode such as R2_XORPEN the
    // result depends on how often a dot is set.
    if (solidThin && dc->GetROP2() == R2_COPYPEN)
        return pen->CreatePen(PS_SOLID, record.m_LineWidth, record.m_LineColour);
    return CreateFigurePen(pen, record, options);
}

int CGraphicEntity::DrawEllipse(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    CRect rect = ScaleRecordRect(*record, *options, 0);
    CBrush brush;
    BOOL haveBrush = CreateFillBrush(dc, &brush, *record);
    CPen pen;
    if (IsPenMode(*options) && CreateClosedCurvePen(dc, &pen, *record, *options))
    {
        HGDIOBJ oldPen = dc->SelectObject(&pen);
        HGDIOBJ oldBrush = haveBrush ? dc->SelectObject(&brush) : dc->SelectStockObject(NULL_BRUSH);
        dc->Ellipse(rect.left, rect.top, rect.right, rect.bottom);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    else
    {
        // Without a brush the interior is left as it is, and the outline is still stroked.
        if (haveBrush)
        {
            CRgn region;
            if (region.CreateEllipticRgn(rect.left, rect.top, rect.right, rect.bottom))
                dc->FillRgn(&region, &brush);
        }
        StrokeOutline(dc, *options, *record, EllipseTracer(rect).TraceOutline(), false);
    }
    // Comes last because it runs on the outline itself and must cover it with the light and dark
    // halves.
    if (record->m_Bevel != 0)
        DrawEllipseBevel(dc, *options, *record, rect);
    return 1;
}

std::vector<POINT> CGraphicEntity::TraceArcPoints(const RECT& rect, POINT start, POINT end)
{
    EllipseTracer tracer(rect);
    double from = tracer.AngleFromStart(start);
    double sweep = tracer.AngleToEnd(start, end);
    std::vector<POINT> points;
    if (sweep <= 0.0)
        return points; // a box or a radial point without extent: nothing to run
    // The sweep is added to the start angle without wrapping at 360: a start of 300 with a sweep
    // of 120 is traced from 300 to 420.
    tracer.TraceArc(points, std::max(from, 0.0), std::max(from, 0.0) + sweep);
    return points;
}

int CGraphicEntity::DrawArc(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, POINT start,
                            POINT end, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    CRect rect = ScaleRecordRect(*record, *options, 0);
    POINT from = ScalePoint(start, *options);
    POINT to = ScalePoint(end, *options);
    CPen pen;
    // When the pen cannot be made, control falls through to the stroker, so the arc is still
    // drawn.
    if (IsPenMode(*options) && CreateFigurePen(&pen, *record, *options))
    {
        HGDIOBJ oldPen = dc->SelectObject(&pen);
        dc->Arc(rect.left, rect.top, rect.right, rect.bottom, from.x, from.y, to.x, to.y);
        dc->SelectObject(oldPen);
        return 1;
    }
    StrokeOutline(dc, *options, *record, TraceArcPoints(rect, from, to), false);
    return 1;
}

int CGraphicEntity::DrawPie(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, POINT start,
                            POINT end, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    CRect rect = ScaleRecordRect(*record, *options, 0);
    POINT from = ScalePoint(start, *options);
    POINT to = ScalePoint(end, *options);
    CBrush brush;
    BOOL haveBrush = CreateFillBrush(dc, &brush, *record);
    CPen pen;
    bool penMode = IsPenMode(*options) && CreateFigurePen(&pen, *record, *options);
    // In path mode the null pen makes Pie fill the interior only; the outline is stroked
    // afterwards, over the fill.
    HGDIOBJ oldPen = penMode ? dc->SelectObject(&pen) : dc->SelectStockObject(NULL_PEN);
    HGDIOBJ oldBrush = haveBrush ? dc->SelectObject(&brush) : dc->SelectStockObject(NULL_BRUSH);
    dc->Pie(rect.left, rect.top, rect.right, rect.bottom, from.x, from.y, to.x, to.y);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    if (penMode)
        return 1;
    // The outline at the same offset: the arc, then both radii from the centre.
    StrokeOutline(dc, *options, *record, TraceArcPoints(rect, from, to), false);
    POINT centre = rect.CenterPoint();
    // One run through the centre draws both radii. In the box (0, 0, 100, 60), from (100, 30) to
    // (50, 0), it is (100, 30), (50, 30), (50, 0).
    POINT radii[3] = {from, centre, to};
    StrokeOutline(dc, *options, *record, radii, 3, false);
    return 1;
}
