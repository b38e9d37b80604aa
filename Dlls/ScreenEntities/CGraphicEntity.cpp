/*
 * Draws lines, rectangles and polygons from a figure record, with a geometric GDI pen in pen mode
 * and by stroking a path of dashes otherwise. Each drawing routine settles the draw offset, then
 * turns record points into view points through ScalePoint; rectangles and polygons also take a
 * brush from CreateFillBrush. The offset is kept between calls, and a call with offset flag 0
 * clears it for the later ones too.
 */
#include "CGraphicEntity.h"

#include <vector>

#include "CBitmap.h"
#include "CDashStroker.h"
#include "CRgn.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "LineStyleDashTable.h"
#include "Module.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kPenMode = 90;
constexpr int32_t kNoFill = 1;
constexpr int kPatternSize = 32;
// Raster codes that mix brush, source and destination bit by bit. The first writes the brush where
// the source bit is 0, the second where it is 1, and each keeps the destination elsewhere, so the
// two passes together replace the whole work bitmap.
constexpr DWORD kForegroundRop = 0xB8074A;
constexpr DWORD kBackgroundRop = 0xE20746;
} // namespace

int CGraphicEntity::OnPropertiesCancelled()
{
    return 1;
}

int CGraphicEntity::SetDrawOffset(POINT* offset, RECT* frame, int mode)
{
    // A null pointer leaves the kept offset or frame as it was; the mode is replaced on each call.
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
    // The offset is added after the zoom, so it counts in view units and does not grow with the
    // zoom.
    return POINT{ToView(point.x, options.m_Zoom) + m_DrawOffset.x, ToView(point.y, options.m_Zoom) + m_DrawOffset.y};
}

void CGraphicEntity::ResetOffsetUnless(int offsetFlag)
{
    if (offsetFlag == 0)
        m_DrawOffset = POINT{0, 0};
}

// Answers 0 when the brush or the pen cannot be made. DrawLine and DrawPolygon then fall back to
// StrokeOutline, while DrawRectangle gives up and answers 0.
int CGraphicEntity::CreateFigurePen(CPen* pen, const ColouredFigureRecord& record, const EditorViewOptions& options)
{
    CBrush solid;
    if (!solid.CreateSolidBrush(record.m_LineColour))
        return 0;
    LOGBRUSH logBrush = {};
    solid.GetLogBrush(&logBrush);
    LineStyleDashRow row = ScaleDashLengths(LineStyleDashTable(record.m_LineStyle), options.m_Zoom);
    if (row.count == 0)
    {
        DWORD style = m_RoundCap == 1 ? PS_GEOMETRIC : (PS_GEOMETRIC | PS_ENDCAP_SQUARE);
        return pen->CreatePen(static_cast<int>(style), record.m_LineWidth, &logBrush);
    }
    DWORD lengths[6];
    for (uint32_t i = 0; i < row.count; ++i)
        lengths[i] = static_cast<DWORD>(row.lengths[i]);
    // Flat caps keep the gaps open: round or square ones would lengthen each dash by half the line
    // width at both ends.
    return pen->CreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE, record.m_LineWidth, &logBrush,
                          static_cast<int>(row.count), lengths);
}

int CGraphicEntity::CreateFillBrush(CDC* dc, CBrush* brush, const ColouredFigureRecord& record)
{
    // The hollow brush counts as a success, so callers go on to fill with it and paint nothing.
    if (record.m_FillPattern == kNoFill)
    {
        LOGBRUSH hollow = {BS_NULL, 0, 0};
        return brush->CreateBrushIndirect(&hollow);
    }
    int32_t pattern = record.m_FillPattern;
    int32_t bitmapId = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_PATTERN_BITMAP_ID, reinterpret_cast<WPARAM>(&pattern),
               reinterpret_cast<LPARAM>(&bitmapId));
    return CreatePatternFillBrush(dc, brush, bitmapId, record.m_LineColour, record.m_SecondColour);
}

int CGraphicEntity::CreatePatternFillBrush(CDC* dc, CBrush* brush, int32_t bitmapId, COLORREF foreground,
                                           COLORREF background)
{
    CDC source;
    CDC work;
    if (!source.CreateCompatibleDC(dc) || !work.CreateCompatibleDC(dc))
        return 0;
    CBrush foregroundBrush;
    CBrush backgroundBrush;
    foregroundBrush.CreateSolidBrush(dc->GetNearestColor(foreground));
    backgroundBrush.CreateSolidBrush(dc->GetNearestColor(background));
    // The pattern is loaded twice because the passes overwrite the work copy while still reading
    // the untouched source, and GDI lets a bitmap be selected into only one DC at a time.
    CBitmap patternBitmap;
    CBitmap workBitmap;
    HINSTANCE application = AfxGetInstanceHandle();
    HINSTANCE resources = AfxGetResourceHandle();
    if (bitmapId == 0 || !patternBitmap.LoadBitmap(application, static_cast<UINT>(bitmapId)))
        patternBitmap.LoadBitmap(resources, static_cast<UINT>(bitmapId));
    if (bitmapId == 0 || !workBitmap.LoadBitmap(resources, static_cast<UINT>(bitmapId)))
        workBitmap.LoadBitmap(application, static_cast<UINT>(bitmapId));
    if (patternBitmap.GetSafeHandle() == nullptr || workBitmap.GetSafeHandle() == nullptr)
        return brush->CreateSolidBrush(dc->GetNearestColor(foreground)); // a plain fill without the pattern
    HGDIOBJ oldSource = source.SelectObject(&patternBitmap);
    HGDIOBJ oldWork = work.SelectObject(&workBitmap);
    HGDIOBJ oldBrush = work.SelectObject(&foregroundBrush);
    // A black pattern pixel takes the foreground here and is kept by the next pass; a white one is
    // kept here and takes the background there.
    work.BitBlt(0, 0, kPatternSize, kPatternSize, &source, 0, 0, kForegroundRop);
    work.SelectObject(&backgroundBrush);
    work.BitBlt(0, 0, kPatternSize, kPatternSize, &source, 0, 0, kBackgroundRop);
    // Brushes and bitmaps are declared after the DCs and so destroyed before them; they must be
    // selected out first.
    work.SelectObject(oldBrush);
    work.SelectObject(oldWork);
    source.SelectObject(oldSource);
    return brush->CreatePatternBrush(&workBitmap);
}

void CGraphicEntity::StrokeOutline(CDC* dc, const EditorViewOptions& options, const ColouredFigureRecord& record,
                                   const POINT* points, int count, bool closed)
{
    if (count < 1)
        return;
    CPen pen;
    pen.CreatePen(PS_SOLID, record.m_LineWidth, record.m_LineColour);
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    LineStyleDashRow row = ScaleDashLengths(LineStyleDashTable(record.m_LineStyle), options.m_Zoom);
    CDashStroker stroker(dc, row.lengths.data(), row.count);
    // Up to EndPath the stroker's lines are recorded, not painted. StrokePath paints them with the
    // current pen, so the old pen may return only after it.
    dc->BeginPath();
    stroker.MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        stroker.LineTo(points[i].x, points[i].y);
    if (closed)
        stroker.LineTo(points[0].x, points[0].y);
    dc->EndPath();
    dc->StrokePath();
    dc->SelectObject(oldPen);
}

int CGraphicEntity::DrawLine(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    POINT ends[2] = {ScalePoint(record->m_StartPoint, *options), ScalePoint(record->m_EndPoint, *options)};
    CPen pen;
    if (!IsPenMode(*options) || !CreateFigurePen(&pen, *record, *options))
    {
        StrokeOutline(dc, *options, *record, ends, 2, false);
        return 1;
    }
    bool vertical = ends[0].x == ends[1].x;
    bool horizontal = ends[0].y == ends[1].y;
    if (record->m_LineWidth == 2 && (vertical || horizontal))
    {
        // Two 1-unit lines side by side, so that the line covers exactly two rows or columns.
        record->m_LineWidth = 1;
        // CreateFigurePen reads the width from the record, so the caller's record carries 1 during
        // this call and gets its 2 back right after.
        CPen thin;
        CreateFigurePen(&thin, *record, *options);
        record->m_LineWidth = 2;
        HGDIOBJ oldPen = dc->SelectObject(&thin);
        for (int step = 0; step < 2; ++step)
        {
            // A line from (10,5) to (10,50) is drawn at x 10 and x 11. One of zero length counts
            // as vertical.
            int dx = vertical ? step : 0;
            int dy = vertical ? 0 : step;
            dc->MoveTo(ends[0].x + dx, ends[0].y + dy);
            dc->LineTo(ends[1].x + dx, ends[1].y + dy);
        }
        dc->SelectObject(oldPen);
        return 1;
    }
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    dc->MoveTo(ends[0].x, ends[0].y);
    dc->LineTo(ends[1].x, ends[1].y);
    dc->SelectObject(oldPen);
    return 1;
}

int CGraphicEntity::DrawRectangle(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    bool penMode = IsPenMode(*options);
    int grow = penMode ? 1 : 0; // in pen mode the edge pixels belong to the shape
    // GDI's Rectangle leaves out the right and bottom edges: without zoom or offset, an end point
    // at 20 is passed as 21 and the shape reaches 20. The 1 is added in record units, before the
    // zoom.
    CRect rect(ScalePoint(record->m_StartPoint, *options),
               ScalePoint(POINT{record->m_EndPoint.x + grow, record->m_EndPoint.y + grow}, *options));
    rect.NormalizeRect();
    CBrush brush;
    BOOL haveBrush = CreateFillBrush(dc, &brush, *record);
    if (penMode)
    {
        CPen pen;
        if (!CreateFigurePen(&pen, *record, *options))
            return 0;
        HGDIOBJ oldPen = dc->SelectObject(&pen);
        // Rectangle fills with whatever brush is selected, so without a brush of its own the shape
        // needs the null brush to stay unfilled.
        HGDIOBJ oldBrush = haveBrush ? dc->SelectObject(&brush) : dc->SelectStockObject(NULL_BRUSH);
        dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
        return 1;
    }
    if (haveBrush)
        dc->FillRect(&rect, &brush);
    POINT corners[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    StrokeOutline(dc, *options, *record, corners, 4, true);
    return 1;
}

int CGraphicEntity::DrawPolygon(CDC* dc, EditorViewOptions* options, ColouredFigureRecord* record,
                                const POINT* points, int count, int offsetFlag)
{
    ResetOffsetUnless(offsetFlag);
    if (points == nullptr || count < 2)
        return 1;
    std::vector<POINT> scaled;
    scaled.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scaled.push_back(ScalePoint(points[i], *options));
    CBrush brush;
    if (CreateFillBrush(dc, &brush, *record))
    {
        CRgn region;
        // The odd-even rule leaves areas enclosed twice unfilled, such as the middle of a
        // five-pointed star.
        if (region.CreatePolygonRgn(scaled.data(), count, ALTERNATE))
            dc->FillRgn(&region, &brush);
    }
    CPen pen;
    if (IsPenMode(*options) && CreateFigurePen(&pen, *record, *options))
    {
        HGDIOBJ oldPen = dc->SelectObject(&pen);
        // The fill is already painted through the region; with a null brush Polygon adds the
        // outline only.
        HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
        dc->Polygon(scaled.data(), count);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
        return 1;
    }
    StrokeOutline(dc, *options, *record, scaled.data(), count, true);
    return 1;
}
