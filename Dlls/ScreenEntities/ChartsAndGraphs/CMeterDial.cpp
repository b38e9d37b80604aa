// The meter's dial: face, scale with ticks and numbers, zone ring and needle, drawn around the
// dial's centre with plain GDI calls.
#include <algorithm>
#include <cmath>

#include "CBrush.h"
#include "CFont.h"
#include "ChartsAndGraphs/CMeter.h"
#include "CPen.h"
#include "Entities/LabelFace.h"
#include "ChartsAndGraphs/MeterDialLayout.h"
#include "ChartsAndGraphs/ScaleLabels.h"
#include "ScreenObjectSeries.h"
#include "ChartsAndGraphs/SeriesValueScale.h"

using namespace MeterFields;

namespace
{
constexpr int kMajorTick = 10;
constexpr int kMinorTick = 5;
constexpr int kLabelDistance = 12;
constexpr int kNeedleShort = 10;

// Works around the dial's centre: the origin moves there and comes back with the saved state.
class CentredDial
{
public:
    CentredDial(CDC* dc, const MeterDialLayout& dial) : m_dc(dc), m_saved(dc->SaveDC())
    {
        m_origin = dc->OffsetViewportOrg(static_cast<int>(std::trunc(dial.centreX)),
                                         static_cast<int>(std::trunc(dial.centreY)));
    }
    ~CentredDial()
    {
        m_dc->SetViewportOrg(m_origin.x, m_origin.y);
        m_dc->RestoreDC(m_saved);
    }
    CentredDial(const CentredDial&) = delete;
    CentredDial& operator=(const CentredDial&) = delete;

private:
    CDC* m_dc;
    int m_saved;
    CPoint m_origin;
};

int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// The sector of the radius from one angle up to another, its radials aimed along the face radius.
void DrawSector(CDC* dc, const MeterDialLayout& dial, double radius, double from, double to)
{
    const int r = Trunc(radius);
    const POINT first = MeterDialLayout::PointAt(to, dial.faceRadius);
    const POINT second = MeterDialLayout::PointAt(from, dial.faceRadius);
    dc->Pie(-r, -r, r, r, first.x, first.y, second.x, second.y);
}

void StrokeLine(CDC* dc, POINT from, POINT to)
{
    dc->MoveTo(from.x, from.y);
    dc->LineTo(to.x, to.y);
}

// The scale line: the radius to the end of the scale, the arc back to its start, the radius there.
void DrawScaleOutline(CDC* dc, const MeterDialLayout& dial, bool withStartRadius)
{
    dc->MoveTo(0, 0);
    dc->AngleArc(0, 0, Trunc(dial.radius), static_cast<float>(dial.startAngle + 180),
                 static_cast<float>(dial.sweep));
    if (withStartRadius)
        StrokeLine(dc, {0, 0}, MeterDialLayout::PointAt(dial.startAngle, dial.radius));
}

void DrawNeedle(CDC* dc, const MeterDialLayout& dial, double length, int width, COLORREF colour)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, width, colour);
    HGDIOBJ previous = dc->SelectObject(&pen);
    StrokeLine(dc, {0, 0}, MeterDialLayout::PointAt(dial.startAngle, length));
    dc->SelectObject(previous);
}

// The text alignment of a tick's number by the tick's angle; a last tick a rounding past the end
// keeps the alignment of the one before.
UINT LabelAlignment(double angle, double endAngle, UINT previous)
{
    if (angle < 270)
        return TA_TOP | TA_RIGHT;
    if (angle < 300)
        return TA_TOP | TA_CENTER;
    if (angle <= endAngle)
        return TA_TOP | TA_LEFT;
    return previous;
}

ScaleNumberFormat NumberFormatOf(MeterRecord& record)
{
    ScaleNumberFormat format;
    format.fixedDecimals = DataType(record) == 6 && FixedDecimals(record) == 1;
    format.totalDigits = TotalDigits(record);
    format.decimalDigits = DecimalDigits(record);
    return format;
}
} // namespace

void CMeter::DrawMeter(CDC* dc, const EditorViewOptions& view)
{
    RECT area;
    if (LayoutDesignRect(view, m_record, &area) == 0)
        return;
    const MeterDialLayout dial = MeterDialLayout::Of(m_record, area);
    if (!dial.valid)
        return;
    DrawFace(dc, dial, static_cast<int>(std::trunc(view.m_Zoom)));
    if (ZonesFlag(m_record) == 1)
        DrawZones(dc, dial);
}

void CMeter::DrawFace(CDC* dc, const MeterDialLayout& dial, int zoom)
{
    CentredDial centred(dc, dial);
    if (ScaleShown(m_record) != 1)
    {
        CBrush face;
        face.CreateSolidBrush(FaceColour(m_record));
        HGDIOBJ previousPen = dc->SelectStockObject(BLACK_PEN);
        HGDIOBJ previousBrush = dc->SelectObject(&face);
        // The series with plain or placeholder scales fill the sector under a picture too.
        if (PartFields::DesignSource(m_record) != DESIGN_FROM_PICTURES ||
            ScreenObjectSeries().scaleStyle != ScaleStyle::Labelled)
            DrawSector(dc, dial, dial.radius, dial.startAngle, dial.EndAngle());
        DrawNeedle(dc, dial, dial.faceRadius - kNeedleShort, 3 * zoom, NeedleColour(m_record));
        dc->SelectObject(previousBrush);
        dc->SelectObject(previousPen);
        return;
    }
    CFont font;
    const LOGFONTA logFont = MiscLabelFont(OUT_STRING_PRECIS);
    font.CreateFontIndirect(&logFont);
    HGDIOBJ previousFont = dc->SelectObject(&font);
    {
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, FaceColour(m_record));
        CBrush brush;
        brush.CreateSolidBrush(FaceColour(m_record));
        HGDIOBJ previousPen = dc->SelectObject(&pen);
        HGDIOBJ previousBrush = dc->SelectObject(&brush);
        DrawSector(dc, dial, dial.radius, dial.startAngle, dial.EndAngle());
        dc->SelectObject(previousBrush);
        dc->SelectObject(previousPen);
    }
    DrawScale(dc, dial);
    DrawNeedle(dc, dial, dial.needleBase - kNeedleShort, 3 * zoom, NeedleColour(m_record));
    dc->SelectObject(previousFont);
}

// The scale line, and the ticks with their numbers while there is a radius and at least one major
// division; a minor count of 0 puts one minor tick on each major one.
void CMeter::DrawScale(CDC* dc, const MeterDialLayout& dial)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, ScaleColour(m_record));
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    DrawScaleOutline(dc, dial, dial.radius > 0);
    const int majors = MajorDivisions(m_record);
    const int minors = MinorDivisions(m_record);
    const ScaleStyle style = ScreenObjectSeries().scaleStyle;
    const std::vector<CString> labels =
        style == ScaleStyle::Labelled ? ScaleLabels(m_record) : SeriesScaleLabels(m_record, style);
    // Plain labels take the colour of the scale's lines.
    const COLORREF labelColour = style == ScaleStyle::Plain ? ScaleColour(m_record) : NumberColour(m_record);
    if (dial.radius > 0 && majors >= 1)
    {
        const double majorStep = dial.sweep / majors;
        UINT alignment = TA_TOP | TA_RIGHT;
        double angle = dial.startAngle;
        for (int i = 0; i <= majors; ++i)
        {
            StrokeLine(dc, MeterDialLayout::PointAt(angle, dial.radius),
                       MeterDialLayout::PointAt(angle, dial.radius + kMajorTick));
            if (NumbersShown(m_record) == 1)
            {
                dc->SetBkMode(TRANSPARENT);
                alignment = LabelAlignment(angle, dial.EndAngle(), alignment);
                dc->SetTextAlign(alignment);
                dc->SetTextColor(labelColour);
                const POINT at = MeterDialLayout::PointAt(angle, dial.radius + kLabelDistance);
                const CString& text = labels[static_cast<size_t>(i)];
                dc->TextOut(at.x, at.y, text, text.GetLength());
            }
            if (i < majors && minors >= 0)
                for (int j = 0; j <= minors; ++j)
                {
                    const double minorAngle = minors == 0 ? angle : angle + j * dial.sweep / majors / minors;
                    StrokeLine(dc, MeterDialLayout::PointAt(minorAngle, dial.radius),
                               MeterDialLayout::PointAt(minorAngle, dial.radius + kMinorTick));
                }
            angle += majorStep;
        }
    }
    dc->SelectObject(previousPen);
}

// Zones first, then the inner face over their inner part, leaving a ring; the outline and the
// needle over both.
void CMeter::DrawZones(CDC* dc, const MeterDialLayout& dial)
{
    CentredDial centred(dc, dial);
    CPen facePen;
    facePen.CreatePen(PS_SOLID, 1, FaceColour(m_record));
    CBrush faceBrush;
    faceBrush.CreateSolidBrush(FaceColour(m_record));
    HGDIOBJ previousPen = dc->SelectObject(&facePen);
    HGDIOBJ previousBrush = dc->SelectObject(&faceBrush);
    DrawSector(dc, dial, dial.radius, dial.startAngle, dial.EndAngle());

    const std::vector<double> bounds = ZoneBounds(m_record);
    if (bounds.size() >= 2)
    {
        const double range = bounds.back() - bounds.front();
        const int r = Trunc(dial.radius);
        double angle = dial.startAngle;
        POINT start = MeterDialLayout::PointAt(angle, dial.radius);
        for (size_t k = 1; k < bounds.size(); ++k)
        {
            angle += (bounds[k] - bounds[k - 1]) * 100 / range * dial.sweep * 0.01;
            const POINT end = MeterDialLayout::PointAt(angle, dial.radius);
            const LONG dx = std::abs(end.x - start.x);
            const LONG dy = std::abs(end.y - start.y);
            if (!((dx == 0 && dy <= 1) || (dx == 1 && dy == 0)))
            {
                CBrush zone;
                zone.CreateSolidBrush(ZoneColour(m_record, static_cast<int>(k)));
                dc->SelectObject(&zone);
                dc->Pie(-r, -r, r, r, end.x, end.y, start.x, start.y);
                dc->SelectObject(&faceBrush);
            }
            start = end;
        }
    }
    DrawSector(dc, dial, dial.faceRadius, dial.startAngle, dial.EndAngle());
    CPen outline;
    outline.CreatePen(PS_SOLID, 1, ScaleShown(m_record) == 1 ? ScaleColour(m_record) : RGB(0, 0, 0));
    dc->SelectObject(&outline);
    DrawScaleOutline(dc, dial, true);
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
    DrawNeedle(dc, dial, dial.needleBase - kNeedleShort, 3, NeedleColour(m_record));
}

std::vector<CString> CMeter::ScaleLabels(MeterRecord& record)
{
    ScaleEnds ends;
    ends.minimum = record.ScaleMinimum();
    ends.maximum = record.ScaleMaximum();
    ends.minimumFromAddress = MinimumFromAddress(record) == 1;
    ends.maximumFromAddress = MaximumFromAddress(record) == 1;
    ScaleLabelRule rule;
    rule.bothConstant = rule.oneConstant = NumberFormatOf(record);
    rule.placeholder = ScalePlaceholderText(rule.bothConstant);
    return RisingScaleLabels(ends, MajorDivisions(record), rule);
}

std::vector<CString> CMeter::SeriesScaleLabels(MeterRecord& record, ScaleStyle style)
{
    ValueScaleInput input;
    input.minimum = record.ScaleMinimum();
    input.maximum = record.ScaleMaximum();
    input.majorDivisions = MajorDivisions(record);
    input.minimumPlaceholder = MinimumFromAddress(record) == 1 ? 1 : 0;
    input.maximumPlaceholder = MaximumFromAddress(record) == 1 ? 1 : 0;
    input.placeholders = style == ScaleStyle::Placeholder;
    return SeriesValueScale::MeterLabels(input);
}

// A zone count above the record's five is held to five; a scale of no range has no zone to draw.
std::vector<double> CMeter::ZoneBounds(MeterRecord& record)
{
    std::vector<double> bounds;
    const int32_t stored = static_cast<int32_t>(ZoneCount(record));
    if (stored < 1)
        return bounds;
    const int count = std::min(stored, kZoneLimit);
    // While a limit or a boundary comes from a device the editor shows even shares of 0 to 100, except
    // in the series whose meters always draw the record's values.
    bool fromAddress = MinimumFromAddress(record) == 1 || MaximumFromAddress(record) == 1;
    for (int k = 1; k <= kBoundaryCount; ++k)
        fromAddress = fromAddress || BoundaryFromAddress(record, k) == 1;
    fromAddress = fromAddress && ScreenObjectSeries().meterDeviceRangeInEditor;
    if (fromAddress)
    {
        bounds.push_back(0);
        for (int k = 1; k < count; ++k)
            bounds.push_back(bounds.back() + (100 - bounds.back()) / (count - k + 1));
        bounds.push_back(100);
        return bounds;
    }
    if (record.ScaleMaximum() == record.ScaleMinimum())
        return bounds;
    bounds.push_back(record.ScaleMinimum());
    for (int k = 1; k < count; ++k)
        bounds.push_back(ZoneBoundary(record, k));
    bounds.push_back(record.ScaleMaximum());
    return bounds;
}
