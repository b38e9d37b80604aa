// The bar graph's sample bars: laid out in the band that the style's scale or title leaves of the
// graph area, at 1, 3, 5, 7 and 9 tenths of the band, each in its item's colours and pattern.
#include <algorithm>
#include <cmath>

#include "ChartsAndGraphs/CBarGraph.h"
#include "CBrush.h"
#include "CPen.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

using namespace BarGraphFields;

namespace
{
constexpr int kMinimumThickness = 5;
constexpr int kMarker = 5;
constexpr int kTitleRoom = 18;
constexpr int32_t kFirstPattern = 1; // no fill
constexpr int32_t kLastPattern = 11;

// The sample length of bar i in tenths of the band: 1, 3, 5, 7, 9, then again.
int SampleTenths(int i)
{
    return 2 * (i % 5) + 1;
}

// The thickness of n bars with gaps before, between and after them in a room; never below 5.
int Thickness(int room, int gap, int n)
{
    const double thickness = std::trunc(static_cast<double>(room - gap * (n + 1)) / n);
    return std::max(kMinimumThickness, static_cast<int>(thickness));
}

int Zoomed(int32_t coordinate, float zoom)
{
    return static_cast<int>(static_cast<long double>(coordinate) * zoom);
}
} // namespace

// The frame of the design less its line width, its left and top edges one in, at the view's scale
// and relative to the part; no area without the representation manager or a frame of the design.
bool CBarGraph::GetGraphArea(const EditorViewOptions& view, RECT& area)
{
    EditorViewOptions exchanged(view);
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(&exchanged)) == 0)
        return false;
    BarGraphRecord copy(m_record);
    RECT frame = {};
    const bool found = SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_PLATE_RECT, reinterpret_cast<WPARAM>(&copy),
                                  reinterpret_cast<LPARAM>(&frame)) != 0;
    if (found)
    {
        int width = 0;
        if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_ZOOM_PEN_WIDTH, reinterpret_cast<WPARAM>(&copy),
                       reinterpret_cast<LPARAM>(&width)) != 0)
            InflateRect(&frame, -width, -width);
        frame.left += 1;
        frame.top += 1;
        area = frame;
    }
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&exchanged));
    return found;
}

// The area is moved to the part's place at the view's scale, the scale it was laid out at.
void CBarGraph::DrawBars(CDC* dc, const EditorViewOptions& view)
{
    RECT area;
    if (m_record.m_Bars.GetSize() == 0 || !GetGraphArea(view, area))
        return;
    RECT part;
    GetNormalizedRect(m_record, &part);
    OffsetRect(&area, Zoomed(part.left, view.m_Zoom), Zoomed(part.top, view.m_Zoom));
    switch (Style(m_record))
    {
    case kHorizontalBars:
    case kHorizontalMarkers:
        DrawHorizontalBars(dc, area);
        break;
    case kVerticalBars:
    case kVerticalMarkers:
        DrawVerticalBars(dc, area);
        break;
    default:
        break; // a style this graph does not know draws no bars
    }
}

void CBarGraph::DrawHorizontalBars(CDC* dc, const RECT& area)
{
    DataLimitBlock& axis = HorizontalAxis(m_record);
    RECT band = area;
    if (HasScale(axis))
    {
        const RECT scale = DrawHorizontalScale(dc, area);
        band = {scale.left, area.top, scale.right, scale.top};
    }
    else if (TitleShown(axis) == 1)
        band.bottom = area.bottom - kTitleRoom;
    const int n = static_cast<int>(m_record.m_Bars.GetSize());
    const int gap = BarGap(m_record);
    const int thickness = Thickness(band.bottom - band.top, gap, n);
    const int tenth = (band.right - band.left) / 10;
    int y = band.top + gap;
    for (int i = 0; i < n; ++i)
    {
        RECT bar = {band.left, y, band.left + SampleTenths(i) * tenth, y + thickness};
        if (Style(m_record) == kHorizontalMarkers && bar.right - kMarker > band.left)
            bar.left = bar.right - kMarker;
        if (bar.bottom <= band.bottom)
            DrawBar(dc, bar, i);
        y = bar.bottom + gap;
    }
    if (LinesShown(axis) == 1)
        DrawHorizontalLines(dc, area);
    if (TitleShown(axis) == 1)
        DrawHorizontalTitle(dc, area);
}

void CBarGraph::DrawVerticalBars(CDC* dc, const RECT& area)
{
    DataLimitBlock& axis = VerticalAxis(m_record);
    RECT band = area;
    if (HasScale(axis))
    {
        const RECT scale = DrawVerticalScale(dc, area);
        band = {scale.right, area.top, area.right, scale.bottom};
    }
    else if (TitleShown(axis) == 1)
        band.left = area.left + kTitleRoom;
    const int n = static_cast<int>(m_record.m_Bars.GetSize());
    const int gap = BarGap(m_record);
    const int thickness = Thickness(area.right - band.left, gap, n);
    const int tenth = (band.bottom - area.top) / 10;
    int x = band.left + gap;
    for (int i = 0; i < n; ++i)
    {
        RECT bar = {x, area.top + SampleTenths(i) * tenth, x + thickness, band.bottom};
        if (Style(m_record) == kVerticalMarkers && bar.top + kMarker < band.bottom)
            bar.bottom = bar.top + kMarker;
        if (bar.right <= area.right)
            DrawBar(dc, bar, i);
        x = bar.right + gap;
    }
    if (LinesShown(axis) == 1)
        DrawVerticalLines(dc, area);
    if (TitleShown(axis) == 1)
        DrawVerticalTitle(dc, area);
}

// A pattern outside the fill patterns (a damaged record) draws no bar.
void CBarGraph::DrawBar(CDC* dc, const RECT& bar, int index)
{
    BarGraphBarEntry& item = m_record.m_Bars[index];
    if (FillPattern(item) < kFirstPattern || FillPattern(item) > kLastPattern)
        return;
    ColouredFigureRecord fill;
    fill.m_FillPattern = FillPattern(item);
    fill.m_LineColour = BarColour(item);
    fill.m_SecondColour = PatternBackground(item);
    CBrush brush;
    if (!CreateFillBrush(dc, &brush, fill))
        return;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, BarColour(item));
    HGDIOBJ previousBrush = dc->SelectObject(&brush);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    dc->Rectangle(bar.left, bar.top, bar.right, bar.bottom);
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
}
