/*
 * Draws the basic figures into a device context from a record, scaled by the view's zoom and
 * shifted by m_DrawOffset. A draw call first settles the offset, then scales the points, fills and
 * outlines. In pen mode a geometric pen draws the outline; otherwise CDashStroker walks it into a
 * path that is stroked in one go. Fill patterns are bitmaps coloured for the device. SetDrawOffset
 * has to precede the AtOffset calls, because any draw with offset flag 0 clears the stored offset.
 */
#include "Entities/CGraphicEntity.h"

#include <algorithm>
#include <vector>

#include "Entities/BrushRequest.h"
#include "CBitmap.h"
#include "Entities/CDashStroker.h"
#include "CRgn.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "FillPatternColours.h"
#include "PatternBitmapCache.h"
#include "Entities/LineStyleDashTable.h"
#include "Module.h"
#include "Entities/PenRequest.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kPenMode = 90;
constexpr int32_t kNoFill = 1;
constexpr COLORREF kBlack = 0;
constexpr COLORREF kWhite = 0xFFFFFF;
} // namespace

int CGraphicEntity::OnPropertiesCancelled()
{
    return 1;
}

// A null offset or frame leaves the former value in force, while the mode is replaced on each
// call. The offset then lasts until a draw with flag 0 resets it.
int CGraphicEntity::SetDrawOffset(POINT* offset, RECT* frame, int mode)
{
    if (offset != nullptr)
        m_DrawOffset = *offset;
    if (frame != nullptr)
        m_Frame = *frame;
    m_FrameMode = mode;
    return 1;
}

bool CGraphicEntity::IsPenMode(const EditorViewOptions& options)
{
    return options.m_DrawingMode == kPenMode;
}

POINT CGraphicEntity::ScalePoint(POINT point, const EditorViewOptions& options) const
{
    // The offset is added after the zoom, so it is in view units, and the limit applies to the
    // final sum.
    return LimitToView(POINT{ToView(point.x, options.m_Zoom) + m_DrawOffset.x,
                             ToView(point.y, options.m_Zoom) + m_DrawOffset.y});
}

POINT CGraphicEntity::LimitToView(POINT point)
{
    // Each coordinate is limited by itself, so a point far outside moves along one axis and the
    // slope of its line can change.
    auto limit = [](LONG value) { return std::clamp<LONG>(value, -kViewLimit, kViewLimit); };
    return POINT{limit(point.x), limit(point.y)};
}

CRect CGraphicEntity::ScaleRecordRect(const ColouredFigureRecord& record, const EditorViewOptions& options,
                                      int grow) const
{
    // Sorted before growing, so that grow always widens the right and bottom. Corners (50,40) and
    // (10,10) with grow 1 give (10,10) and (51,41) before the zoom, which scales the extra unit as
    // well.
    CRect plain(record.m_StartPoint, record.m_EndPoint);
    plain.NormalizeRect();
    CRect rect(ScalePoint(plain.TopLeft(), options),
               ScalePoint(POINT{plain.right + grow, plain.bottom + grow}, options));
    rect.NormalizeRect();
    return rect;
}

void CGraphicEntity::ShiftIntoFrame(POINT* points, int count, const RECT& frame)
{
    // An empty frame means no restriction, not a frame of size zero.
    if (points == nullptr || IsRectEmpty(&frame))
        return;
    for (int i = 0; i < count; ++i)
    {
        LONG dx = points[i].x < frame.left ? frame.left - points[i].x
                                           : (points[i].x > frame.right ? frame.right - points[i].x : 0);
        LONG dy = points[i].y < frame.top ? frame.top - points[i].y
                                          : (points[i].y > frame.bottom ? frame.bottom - points[i].y : 0);
        if (dx == 0 && dy == 0)
            continue;
        // The whole list moves with the outlying point, which keeps the shape intact. In a frame
        // from 0 to 100, x values -10 and 50 become 0 and 60. Later points are tested at their
        // shifted places, so for a shape wider than the frame the last outlying point decides.
        for (int j = 0; j < count; ++j)
        {
            points[j].x += dx;
            points[j].y += dy;
        }
    }
}

std::vector<POINT> CGraphicEntity::ScalePointList(const POINT* points, int count,
                                                  const EditorViewOptions& options, int offsetFlag) const
{
    std::vector<POINT> scaled;
    if (points == nullptr || count <= 0)
        return scaled;
    scaled.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scaled.push_back(POINT{ToView(points[i].x, options.m_Zoom), ToView(points[i].y, options.m_Zoom)});
    // Done between zoom and offset: m_Frame is compared with scaled points that do not yet include
    // m_DrawOffset.
    if (offsetFlag != 0)
        ShiftIntoFrame(scaled.data(), count, m_Frame);
    for (POINT& point : scaled)
        point = LimitToView(POINT{point.x + m_DrawOffset.x, point.y + m_DrawOffset.y});
    return scaled;
}

// Clears the member itself, not a copy, so the offset is gone for later draws too. It must run
// before any scaling, which reads m_DrawOffset.
void CGraphicEntity::ResetOffsetUnless(int offsetFlag)
{
    if (offsetFlag == 0)
        m_DrawOffset = POINT{0, 0};
}

int CGraphicEntity::CreateFigurePen(CPen* pen, const ColouredFigureRecord& record,
                                    const EditorViewOptions& options)
{
    PenRequest request;
    request.m_Pen = pen;
    request.m_LineWidth = record.m_LineWidth;
    request.m_LineColour = record.m_LineColour;
    request.m_Zoom = options.m_Zoom;
    return CreateGeometricPen(request, record.m_LineStyle);
}

int CGraphicEntity::CreateGeometricPen(const PenRequest& request, int32_t lineStyle)
{
    // The solid brush serves only to fill the LOGBRUSH that a geometric pen is created from.
    CBrush solid;
    if (request.m_Pen == nullptr || !solid.CreateSolidBrush(request.m_LineColour))
        return 0;
    LOGBRUSH logBrush = {};
    solid.GetLogBrush(&logBrush);
    LineStyleDashRow row = ScaleDashLengths(LineStyleDashTable(lineStyle), request.m_Zoom);
    // A row without lengths stands for an unbroken line.
    if (row.count == 0)
    {
        // Round caps are the default of PS_GEOMETRIC, so that case needs no cap flag.
        DWORD style = m_RoundCap == 1 ? PS_GEOMETRIC : (PS_GEOMETRIC | PS_ENDCAP_SQUARE);
        return request.m_Pen->CreatePen(static_cast<int>(style), request.m_LineWidth, &logBrush);
    }
    // Room for six lengths: no row of the dash table may hold more.
    DWORD lengths[6];
    for (uint32_t i = 0; i < row.count; ++i)
        lengths[i] = static_cast<DWORD>(row.lengths[i]);
    // Flat caps keep the dashes at their stated length; round or square caps would extend each one
    // into the gaps beside it.
    return request.m_Pen->CreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE, request.m_LineWidth,
                                    &logBrush, static_cast<int>(row.count), lengths);
}

int CGraphicEntity::CreateBevelPen(CPen* pen, const ColouredFigureRecord& record,
                                   const EditorViewOptions& options, BOOL dark)
{
    // A fresh record carries the bevel colour, so the caller's record keeps its own line colour.
    ColouredFigureRecord coloured;
    coloured.m_LineStyle = record.m_LineStyle;
    coloured.m_LineWidth = record.m_LineWidth;
    coloured.m_LineColour = dark ? kBlack : kWhite;
    return CreateFigurePen(pen, coloured, options);
}

int CGraphicEntity::CreateFillBrush(CDC* dc, CBrush* brush, const ColouredFigureRecord& record)
{
    BrushRequest request;
    request.m_Brush = brush;
    request.m_Foreground = record.m_LineColour;
    request.m_Background = record.m_SecondColour;
    request.m_FillPattern = record.m_FillPattern;
    return CreateFillBrush(dc, request);
}

int CGraphicEntity::CreateFillBrush(CDC* dc, const BrushRequest& request)
{
    if (request.m_Brush == nullptr)
        return 0;
    // No fill still gives a valid brush that paints nothing, so callers can use it like any other
    // and 0 is left to mean failure.
    if (request.m_FillPattern == kNoFill)
    {
        LOGBRUSH hollow = {BS_NULL, 0, 0};
        return request.m_Brush->CreateBrushIndirect(&hollow);
    }
    int32_t pattern = request.m_FillPattern;
    // Stays 0 when the message sets no number; LoadFillPattern then skips the application's
    // instance.
    int32_t bitmapId = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_PATTERN_BITMAP_ID, reinterpret_cast<WPARAM>(&pattern),
               reinterpret_cast<LPARAM>(&bitmapId));
    return CreatePatternFillBrush(dc, request.m_Brush, bitmapId, request.m_Foreground, request.m_Background);
}

// A context other than a printer's takes the coloured pattern the library keeps for the pattern, the
// colours and the modules it is loaded from (PatternBitmapCache); a pattern that does not load or colour
// is not kept and takes the way below, as every printer does.
int CGraphicEntity::CreatePatternFillBrush(CDC* dc, CBrush* brush, int32_t bitmapId, COLORREF foreground,
                                           COLORREF background)
{
    if (dc->GetDeviceCaps(TECHNOLOGY) != DT_RASPRINTER)
    {
        // The key uses the colours the device can show, so two colours that map to the same
        // nearest colour share one kept pattern.
        const COLORREF nearForeground = dc->GetNearestColor(foreground);
        const COLORREF nearBackground = dc->GetNearestColor(background);
        // The shift keeps the two handles from cancelling out: if both are the same module, a
        // plain exclusive or would give 0 for every such module.
        const uintptr_t modules = reinterpret_cast<uintptr_t>(AfxGetInstanceHandle()) ^
                                  (reinterpret_cast<uintptr_t>(AfxGetResourceHandle()) << 1);
        CBitmap* kept = PatternBitmapCache::Shared().ColouredPattern(
            bitmapId, nearForeground, nearBackground, modules,
            [&](CBitmap& coloured)
            {
                CBitmap pattern;
                return LoadFillPattern(pattern, bitmapId) &&
                       ColourFillPattern(*dc, pattern, nearForeground, nearBackground, coloured);
            });
        if (kept != nullptr)
            return brush->CreatePatternBrush(kept);
    }
    CBitmap pattern;
    // A missing bitmap still gives a fill in the foreground colour, whereas a pattern that loads
    // but cannot be coloured gives 0 and no brush.
    if (!LoadFillPattern(pattern, bitmapId))
        return brush->CreateSolidBrush(dc->GetNearestColor(foreground)); // a plain fill without the pattern
    CBitmap coloured;
    if (!ColourFillPattern(*dc, pattern, dc->GetNearestColor(foreground), dc->GetNearestColor(background),
                           coloured))
        return 0;
    return brush->CreatePatternBrush(&coloured);
}

// From the application's instance, else from the resource library.
BOOL CGraphicEntity::LoadFillPattern(CBitmap& pattern, int32_t bitmapId)
{
    HINSTANCE application = AfxGetInstanceHandle();
    HINSTANCE resources = AfxGetResourceHandle();
    if (bitmapId == 0 || !pattern.LoadBitmap(application, static_cast<UINT>(bitmapId)))
        pattern.LoadBitmap(resources, static_cast<UINT>(bitmapId));
    // Success is read from the handle, which covers both load attempts at once.
    return pattern.GetSafeHandle() != nullptr;
}

void CGraphicEntity::StrokeOutline(CDC* dc, const EditorViewOptions& options,
                                   const ColouredFigureRecord& record, const POINT* points, int count,
                                   bool closed)
{
    StrokeOutlineInColour(dc, options, record, record.m_LineColour, points, count, closed);
}

void CGraphicEntity::StrokeOutline(CDC* dc, const EditorViewOptions& options,
                                   const ColouredFigureRecord& record, const std::vector<POINT>& points,
                                   bool closed)
{
    StrokeOutline(dc, options, record, points.data(), static_cast<int>(points.size()), closed);
}

void CGraphicEntity::StrokeOutlineInColour(CDC* dc, const EditorViewOptions& options,
                                           const ColouredFigureRecord& record, COLORREF colour,
                                           const POINT* points, int count, bool closed)
{
    if (points == nullptr || count < 1)
        return;
    CPen pen;
    // The pen is solid even for dashed styles, because the stroker makes the gaps by lifting the
    // pen. If the pen cannot be made, nothing is drawn.
    if (!pen.CreatePen(PS_SOLID, record.m_LineWidth, colour))
        return;
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    LineStyleDashRow row = ScaleDashLengths(LineStyleDashTable(record.m_LineStyle), options.m_Zoom);
    CDashStroker stroker(dc, row.lengths.data(), row.count);
    // From here the stroker's moves and lines are only recorded. StrokePath draws them with the
    // pen selected at that moment, so the old pen may come back only afterwards.
    dc->BeginPath();
    stroker.MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        stroker.LineTo(points[i].x, points[i].y);
    // The closing edge goes through the stroker too, so the dash pattern runs on around the last
    // corner.
    if (closed)
        stroker.LineTo(points[0].x, points[0].y);
    dc->EndPath();
    dc->StrokePath();
    // The pen must be out of the context before its destructor deletes it at the end of the scope.
    dc->SelectObject(oldPen);
}

int CGraphicEntity::PolylineWithFigurePen(CDC* dc, const EditorViewOptions& options,
                                          const ColouredFigureRecord& record,
                                          const std::vector<POINT>& points, bool closed)
{
    // An answer of 0 means that nothing was drawn, and callers then fall back to StrokeOutline.
    CPen pen;
    if (!IsPenMode(options) || !CreateFigurePen(&pen, record, options))
        return 0;
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    // Polygon would also fill with the current brush and cover what FillPolygon painted; the null
    // brush leaves the outline alone.
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    int count = static_cast<int>(points.size());
    if (closed)
        dc->Polygon(points.data(), count);
    else
        dc->Polyline(points.data(), count);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    return 1;
}

void CGraphicEntity::FillPolygon(CDC* dc, const ColouredFigureRecord& record,
                                 const std::vector<POINT>& points)
{
    // Fewer than three points enclose no area.
    if (points.size() < 3)
        return;
    CBrush brush;
    if (!CreateFillBrush(dc, &brush, record))
        return;
    CRgn region;
    // ALTERNATE fills by the even-odd rule, so an outline that crosses itself can leave unfilled
    // holes.
    if (region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE))
        dc->FillRgn(&region, &brush);
}

int CGraphicEntity::DrawLine(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                             int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    POINT ends[2] = {ScalePoint(record->m_StartPoint, *options), ScalePoint(record->m_EndPoint, *options)};
    CPen pen;
    // The pen is created only in pen mode; outside it, or when creation fails, the dash walker
    // draws the line.
    if (!IsPenMode(*options) || !CreateFigurePen(&pen, *record, *options))
    {
        StrokeOutline(dc, *options, *record, ends, 2, false);
        return 1;
    }
    // Compared after scaling, so a slightly slanted line that the zoom flattens onto one row or
    // column counts as straight.
    bool vertical = ends[0].x == ends[1].x;
    bool horizontal = ends[0].y == ends[1].y;
    if (record->m_LineWidth == 2 && (vertical || horizontal))
    {
        // Two 1-unit lines side by side, so that the line covers exactly two rows or columns.
        record->m_LineWidth = 1;
        CPen thin;
        BOOL made = CreateFigurePen(&thin, *record, *options);
        // The record belongs to the caller: its width is 1 only while the thin pen is made and is
        // put back whether or not that succeeds.
        record->m_LineWidth = 2;
        if (made)
        {
            HGDIOBJ oldPen = dc->SelectObject(&thin);
            for (int step = 0; step < 2; ++step)
            {
                // A horizontal line at y 20 is drawn on rows 20 and 21, a vertical one at x 10 on
                // columns 10 and 11. When both ends coincide, the vertical case applies.
                int dx = vertical ? step : 0;
                int dy = vertical ? 0 : step;
                dc->MoveTo(ends[0].x + dx, ends[0].y + dy);
                dc->LineTo(ends[1].x + dx, ends[1].y + dy);
            }
            dc->SelectObject(oldPen);
            return 1;
        }
    }
    // Also reached when the thin pen could not be made; the line is then drawn with the 2-unit
    // pen.
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    dc->MoveTo(ends[0].x, ends[0].y);
    dc->LineTo(ends[1].x, ends[1].y);
    dc->SelectObject(oldPen);
    return 1;
}

int CGraphicEntity::DrawRectangle(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                  int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    bool penMode = IsPenMode(*options);
    bool bevelled = record->m_Bevel != 0;
    CRect rect =
        ScaleRecordRect(*record, *options, penMode ? 1 : 0); // in pen mode the edges belong to the shape
    CBrush brush;
    BOOL haveBrush = CreateFillBrush(dc, &brush, *record);
    if (penMode)
    {
        CPen pen;
        BOOL made = bevelled ? CreateBevelPen(&pen, *record, *options, TRUE)
                             : CreateFigurePen(&pen, *record, *options);
        if (!made)
            return 0;
        HGDIOBJ oldPen = dc->SelectObject(&pen);
        // A failed brush costs only the fill: the null brush still lets Rectangle draw the edges.
        HGDIOBJ oldBrush = haveBrush ? dc->SelectObject(&brush) : dc->SelectStockObject(NULL_BRUSH);
        // Rectangle leaves out the right and bottom coordinates, which the grown rectangle makes
        // up for. Unzoomed, a record from 10 to 50 gives 10 to 51, and column 50 is the last one
        // drawn.
        dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    else
    {
        // Filled before the outline, which then covers the right and bottom edges that FillRect
        // leaves out.
        if (haveBrush)
            dc->FillRect(&rect, &brush);
        POINT corners[4] = {{rect.left, rect.top},
                            {rect.right, rect.top},
                            {rect.right, rect.bottom},
                            {rect.left, rect.bottom}};
        // A bevelled rectangle gets a black edge here, matching the dark bevel pen of pen mode,
        // and ignores the record's line colour.
        StrokeOutlineInColour(dc, *options, *record, bevelled ? kBlack : record->m_LineColour, corners, 4,
                              true);
        rect.right += 1; // the bevel insets count from the edge beyond the outline, as in pen mode
        rect.bottom += 1;
    }
    if (bevelled)
        DrawRectangleBevel(dc, *options, *record, rect);
    return 1;
}

int CGraphicEntity::DrawPolyline(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                 const POINT* points, int count, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    std::vector<POINT> scaled = ScalePointList(points, count, *options, offsetFlag);
    // A single point makes no line; the call still answers 1.
    if (scaled.size() < 2)
        return 1;
    if (!PolylineWithFigurePen(dc, *options, *record, scaled, false))
        StrokeOutline(dc, *options, *record, scaled, false);
    return 1;
}

int CGraphicEntity::DrawPolygon(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                const POINT* points, int count, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    std::vector<POINT> scaled = ScalePointList(points, count, *options, offsetFlag);
    if (scaled.size() < 2)
        return 1;
    // The fill comes first so that the outline lies on top of it.
    FillPolygon(dc, *record, scaled);
    if (!PolylineWithFigurePen(dc, *options, *record, scaled, true))
        StrokeOutline(dc, *options, *record, scaled, true);
    return 1;
}

// Flag 1 keeps the offset given to SetDrawOffset; DrawLine with flag 0 would clear it before
// scaling. The other AtOffset methods pass the same flag.
int CGraphicEntity::DrawLineAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record)
{
    return DrawLine(dc, options, record, 1);
}

int CGraphicEntity::DrawRectangleAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record)
{
    return DrawRectangle(dc, options, record, 1);
}

int CGraphicEntity::DrawRoundRectAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                          int cornerSize)
{
    return DrawRoundRect(dc, options, record, cornerSize, 1);
}

int CGraphicEntity::DrawChamferedRectAtOffset(CDC* dc, EditorViewOptions* options,
                                              ColouredFigureRecord* record, const POINT* cornerPoints)
{
    return DrawChamferedRect(dc, options, record, cornerPoints, 1);
}

// For point lists the flag does more than keep the offset: ScalePointList also shifts the points
// into m_Frame, unless that is empty.
int CGraphicEntity::DrawPolylineAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                         const POINT* points, int count)
{
    return DrawPolyline(dc, options, record, points, count, 1);
}

int CGraphicEntity::DrawPolygonAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                        const POINT* points, int count)
{
    return DrawPolygon(dc, options, record, points, count, 1);
}

int CGraphicEntity::DrawEllipseAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record)
{
    return DrawEllipse(dc, options, record, 1);
}

int CGraphicEntity::DrawArcAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                    POINT start, POINT end)
{
    return DrawArc(dc, options, record, start, end, 1);
}

// The start and end points are handed on unscaled, as the caller gave them.
int CGraphicEntity::DrawPieAtOffset(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                    POINT start, POINT end)
{
    return DrawPie(dc, options, record, start, end, 1);
}
