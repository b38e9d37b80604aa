/*
 * Draws the pie chart part in the editor, reports and checks its item addresses and answers
 * queries about it, all from the item list in m_record. Draw puts the part design down first, the
 * chart over it and the labels last. DrawChart picks sectors or bands, and both routes go item by
 * item through SelectItemTools for the brush and pen. DrawPie and DrawBands divide by the item
 * count, so they rely on DrawChart having turned an empty list away.
 */
#include "ChartsAndGraphs/CPieChart.h"

#include <cmath>

#include "CBrush.h"
#include "CPen.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/RepresentationManager/SingleLayerRequest.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

using namespace PieChartFields;

namespace
{
constexpr double kRadiansPerDegree = 0.017453292519444445;
// In view pixels: it comes off the area after zooming, so it stays 5 at any zoom.
constexpr int kFrameInset = 5;

// A point of the ellipse around the centre, y up, into the view's y down.
POINT ToDevicePoint(POINT point, int centreX, int centreY)
{
    return {centreX + point.x, centreY - point.y};
}

// The rectangle at the view's zoom, as the part design is drawn.
RECT ZoomedRect(const RECT& rect, float zoom)
{
    // Each edge is scaled and cut toward zero on its own: an edge at 33 with zoom 1.5 lands on 49.
    auto scale = [zoom](LONG value) { return static_cast<LONG>(static_cast<long double>(value) * zoom); };
    return {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}
} // namespace

PartAddressSet CPieChart::AddressSet(PieChartRecord& record)
{
    PartAddressSet set;
    // CheckKindAddresses walks this same set, so an address left out here would not be checked
    // either.
    for (INT_PTR i = 0; i < record.m_Sectors.GetSize(); ++i)
        set.Add(ItemAddress(record.m_Sectors[i]));
    return set;
}

uint32_t CPieChart::FirstItemAddress()
{
    // An empty list yields 0, which Query and Draw both pass on as the address.
    return m_record.m_Sectors.GetSize() > 0 ? ItemAddress(m_record.m_Sectors[0]) : 0;
}

// A chart without items has nothing to show: that is an address problem of its own.
void CPieChart::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    if (m_record.m_Sectors.GetSize() == 0)
        CountProblem(check.AddressProblemCount(), check, problem);
    // The data type belongs to the chart, not the item, so one word count serves every address.
    const int words = GetDataTypeWordCount(static_cast<int>(DataType(m_record)));
    PartAddressSet addresses = AddressSet(m_record);
    for (int i = 0; i < addresses.count; ++i)
        if (CheckUsedAddress(*addresses.handles[i], check, problem))
            CollectAddress(addresses.handles[i], 1, check, words);
}

int CPieChart::SelectStartPage(int item)
{
    switch (item)
    {
    // Page 2 is chosen only while the extended settings are on; otherwise page 0 opens.
    case 9: StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 2 : 0; break;
    case 10: StartPage(m_record) = 3; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

int CPieChart::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryObjectInfo: {
        uint32_t address = FirstItemAddress();
        const int answer = QueryDataPart(code, data, &address, false);
        // The data is written as an ObjectTextRecord only after QueryDataPart has answered
        // non-zero.
        if (answer != 0)
            static_cast<ObjectTextRecord*>(data)->m_DataFormat = DataType(m_record);
        return answer;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryDataPart(code, data, nullptr);
    }
}

int CPieChart::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

int CPieChart::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // Tested before the device context, so a filtered chart answers 1 even when dc is null.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawChart(dc, *options);
    // The trigger texts are switched off in a copy, which leaves the caller's options as they
    // were.
    EditorViewOptions view(*options);
    view.m_ShowTriggerTexts = 0;
    DrawButtonLabels(dc, view, FirstItemAddress(), false);
    return result;
}

// The chart lies over the design at the view's zoom.
int CPieChart::DrawChart(CDC* dc, const EditorViewOptions& view)
{
    if (m_record.m_Sectors.GetSize() == 0)
        return 1;
    RECT rect;
    GetNormalizedRect(m_record, &rect);
    const RECT area = ZoomedRect(rect, view.m_Zoom);
    return ChartStyle(m_record) == kPieStyle ? DrawPie(dc, area) : DrawBands(dc, area);
}

// Equal whole-degree sectors clockwise from twelve o'clock; what 360 leaves over stays empty.
int CPieChart::DrawPie(CDC* dc, const RECT& area)
{
    const int count = static_cast<int>(m_record.m_Sectors.GetSize());
    const int centreX = (area.left + area.right) / 2;
    const int centreY = (area.top + area.bottom) / 2;
    const int radiusX = (area.right - area.left) / 2;
    const int radiusY = (area.bottom - area.top) / 2;
    // Integer division: 7 items get 51 degrees each and 3 degrees stay empty. A single item gets
    // 360, so its two radials coincide and GDI draws the whole ellipse.
    const float sweep = static_cast<float>(360 / count);
    float angle = 90.0f;
    int answer = 1;
    for (int i = 0; i < count; ++i)
    {
        // Stepping back before drawing makes angle the clockwise end of the sector: with 4 items
        // the first runs from 0 to 90, the second from -90 to 0.
        angle -= sweep;
        // An item that fails does not stop the rest; the answer returned is the last item's.
        answer = DrawSector(dc, i, centreX, centreY, radiusX, radiusY, angle, sweep);
    }
    return answer;
}

int CPieChart::DrawSector(CDC* dc, int index, int centreX, int centreY, int radiusX, int radiusY, float start,
                          float sweep)
{
    CBrush brush;
    CPen pen;
    if (SelectItemTools(dc, index, brush, pen) == 0)
        return 0;
    HGDIOBJ previousBrush = dc->SelectObject(&brush);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    const double from = start * kRadiansPerDegree;
    const double to = (start + sweep) * kRadiansPerDegree;
    // Pie runs counterclockwise from first to second by default, so the lower angle has to come
    // first. With radii of 50, the sector from 0 to 90 has its radials 50 right of the centre and
    // 50 above it.
    const POINT first = ToDevicePoint({static_cast<LONG>(std::trunc(std::cos(from) * radiusX)),
                                       static_cast<LONG>(std::trunc(std::sin(from) * radiusY))},
                                      centreX, centreY);
    const POINT second = ToDevicePoint({static_cast<LONG>(std::trunc(std::cos(to) * radiusX)),
                                        static_cast<LONG>(std::trunc(std::sin(to) * radiusY))},
                                       centreX, centreY);
    dc->Pie(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY, first.x, first.y, second.x,
            second.y);
    // The old tools go back before brush and pen are destroyed, since GDI objects must not be
    // deleted while selected.
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
    return 1;
}

// Equal bands of whole pixels; a framed design (or no answer) keeps the bands off its frame.
int CPieChart::DrawBands(CDC* dc, RECT area)
{
    SingleLayerRequest unframed;
    unframed.m_TypeCode = m_record.TypeCode();
    unframed.m_SecondDesignNumber = m_record.SecondDesignNumber();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_IS_SINGLE_LAYER_DESIGN, 0, reinterpret_cast<LPARAM>(&unframed));
    if (unframed.m_SingleLayer == 0)
        InflateRect(&area, -kFrameInset, -kFrameInset);
    const int count = static_cast<int>(m_record.m_Sectors.GetSize());
    const bool rows = ChartStyle(m_record) == kRowsStyle;
    // Whole pixels only: 4 rows in a height of 103 are 25 each, and the last 3 pixels at the
    // bottom stay free.
    const int size = rows ? (area.bottom - area.top) / count : (area.right - area.left) / count;
    int answer = 1;
    for (int i = 0; i < count; ++i)
    {
        RECT band = area;
        if (rows)
        {
            band.top = area.top + i * size;
            // The next band starts on this same coordinate; Rectangle leaves out the bottom and
            // right edges, so neighbours do not overlap.
            band.bottom = band.top + size;
        }
        else
        {
            band.left = area.left + i * size;
            band.right = band.left + size;
        }
        answer = DrawBand(dc, band, i);
    }
    return answer;
}

int CPieChart::DrawBand(CDC* dc, const RECT& band, int index)
{
    CBrush brush;
    CPen pen;
    if (SelectItemTools(dc, index, brush, pen) == 0)
        return 0;
    HGDIOBJ previousBrush = dc->SelectObject(&brush);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    dc->Rectangle(band.left, band.top, band.right, band.bottom);
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
    return 1;
}

// The item's fill (its pattern in its colour over its background; pattern 1 hollow) and a pen of
// its colour; 0 when the fill cannot be made.
int CPieChart::SelectItemTools(CDC* dc, int index, CBrush& brush, CPen& pen)
{
    PieSectorEntry& item = m_record.m_Sectors[index];
    ColouredFigureRecord fill;
    fill.m_LineColour = ItemColour(item);
    fill.m_SecondColour = ItemBackground(item);
    fill.m_FillPattern = ItemPattern(item);
    // On failure the pen is not created either, so callers must return before selecting the tools.
    // Despite the name, selecting and restoring them is left to the caller.
    if (CreateFillBrush(dc, &brush, fill) == 0)
        return 0;
    pen.CreatePen(PS_SOLID, 1, ItemColour(item));
    return 1;
}
