// The trend chart's editor preview: value scale, time axis, grid or range lines, titles, cursor
// line, time labels and one zigzag line per channel, inside the design's text area. Nothing of it
// is real data. A division count below 1 or a range of no height draws no scale or lines.
#include <algorithm>
#include <cmath>

#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "Entities/LabelFace.h"
#include "CTime.h"
#include "CStringArray.h"
#include "ChartsAndGraphs/AxisTitle.h"
#include "ChartsAndGraphs/CTrendChart.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "PartBases/DateTimeCodes.h"
#include "ChartsAndGraphs/GraphLinePen.h"
#include "ChartsAndGraphs/ScaleLabels.h"
#include "ScreenObjectSeries.h"
#include "ChartsAndGraphs/SeriesValueScale.h"

using namespace TrendChartFields;

namespace
{

// Rounds toward zero, so 12.9 gives 12 and -0.5 gives 0. Positions stay in double until a line or
// text is placed, so the lost fractions of a division step do not add up across the scale.
int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// Only the word 1 counts as on. The result is multiplied into the layout sums, so another nonzero
// word such as 2 must not pass through as it is.
int Flag(uint32_t word)
{
    return word == 1 ? 1 : 0;
}

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out its end pixel. That is why the axis lines below begin or end one pixel
    // beyond the scale.
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// A font of the font manager's panel font at the view's zoom and the magnifications; without an
// answer the font of a zero LOGFONT. While the texts are due to be fitted, the part's magnifications
// are fitted to the time text first.
void CreatePanelTextFont(CFont& font, TrendChartRecord& record, uint32_t number, uint32_t style,
                         const EditorViewOptions& view, bool fitDue, const uint32_t& magnificationX,
                         const uint32_t& magnificationY)
{
    LOGFONTA logFont = {};
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, static_cast<int32_t>(number),
                                                  static_cast<int32_t>(style));
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
    {
        const PanelFontDescription description = PanelFontRequest::ReadDescription(request);
        // The fit has to come before BuildPanelFont. The magnifications arrive by reference, so a
        // caller that passes the record's own width and height scales builds its font with the
        // values just fitted.
        if (fitDue)
            CTrendChart::FitFontToTimeText(record, description.width);
        CScreenEntity::BuildPanelFont(description, &view, static_cast<int>(magnificationX),
                                      static_cast<int>(magnificationY), &logFont);
    }
    font.CreateFontIndirect(&logFont);
}

// The settings every routine of the preview reads, with the names of their formulas.
struct ChartMetrics
{
    // Points to the caller's view and does not own it, so the metrics must not outlive the draw
    // call.
    const EditorViewOptions* view = nullptr;
    bool fitDue = false; // the texts are to be fitted to the design
    RECT area = {};
    double maximum = 0;
    double minimum = 0;
    int valueDivisions = 0, valueSubdivisions = 0, timeDivisions = 0, timeSubdivisions = 0;
    int valueScale = 0, valueNumbers = 0, valueTitle = 0, timeScale = 0, timeTitle = 0;
    // Characters in the longer of the two scale ends; the layout reserves 8 pixels for each.
    int numberWidth = 0;
    // 0 without the time label, 1 for the time or the date alone, 2 for both above each other.
    int labelRows = 0;
    // The size of one time label character, unless MetricsOf replaces it with the record's label
    // size.
    int cellWidth = 8, cellHeight = 16;

    // The value scale's division height; 0 without a division.
    double ValueStep() const
    {
        // Takes the room of the titles, time scale and label rows off the height before dividing.
        // For top 0, bottom 242, time title, time scale and numbers shown, no label rows and 4
        // divisions: 237 + 1 - 20 - 10 - 8 = 200, so a step is 50.
        if (valueDivisions < 1)
            return 0;
        return static_cast<double>((area.bottom - 5) - area.top + 1 - 20 * timeTitle - 10 * timeScale -
                                   8 * valueNumbers - 4 * (1 - valueNumbers) - (cellHeight + 2) * labelRows) /
               valueDivisions;
    }
    // The lowest row that value ticks and grid lines may use; they are clamped to it when the
    // divisions do not fit. With bottom 242, time title and time scale it is 211.
    double ValueLimit() const { return area.bottom - 20 * timeTitle - 10 * timeScale - 1; }
    // The width kept free left of the chart. With title, scale and three-character numbers it is
    // 20 + 24 + 10 = 54.
    int LeftSpace() const { return 20 * valueTitle + 8 * numberWidth * valueNumbers + 10 * valueScale; }
};

// Both ends are formatted because the minimum can be the longer one: -100 takes four characters,
// 100 takes three. Data type 6 counts the six decimals of %f as well, so 100 takes ten.
int NumberWidth(TrendChartRecord& record)
{
    const char* format = DataType(record) == 6 ? "%f" : "%.f";
    CString maximum;
    CString minimum;
    maximum.Format(format, ScaleMaximum(record));
    minimum.Format(format, ScaleMinimum(record));
    return std::max(maximum.GetLength(), minimum.GetLength());
}

// Reads the record once, so that the drawing routines work from the same numbers. The fitDue
// member stays false here and is set by DrawChart.
ChartMetrics MetricsOf(TrendChartRecord& record, const RECT& area, const EditorViewOptions& view)
{
    ChartMetrics m;
    m.view = &view;
    DataLimitBlock& value = ValueAxis(record);
    DataLimitBlock& time = TimeAxis(record);
    m.area = area;
    m.maximum = ScaleMaximum(record);
    m.minimum = ScaleMinimum(record);
    m.valueDivisions = value.Count1();
    m.valueSubdivisions = value.Count2();
    m.timeDivisions = time.Count1();
    m.timeSubdivisions = time.Count2();
    m.valueScale = Flag(value.m_ScaleShown);
    m.valueNumbers = Flag(value.m_NumbersShown);
    m.valueTitle = Flag(value.m_TitleShown);
    m.timeScale = Flag(time.m_ScaleShown);
    m.timeTitle = Flag(time.m_TitleShown);
    m.numberWidth = NumberWidth(record);
    if (TimeLabelFlag(record) == 1)
        m.labelRows = TimeDateSelection(record) <= 1 ? 1 : 2;
    // With these two font codes a character cell is a square of the label size; other codes keep
    // the 8 by 16 cell.
    const uint8_t code = TimeLabelFontCode(record);
    if (code == 0x22 || code == 0x42)
        m.cellWidth = m.cellHeight = TimeLabelSize(record);
    return m;
}

ScaleNumberFormat ValueNumberFormat(TrendChartRecord& record)
{
    ScaleNumberFormat format;
    format.fixedDecimals = DataType(record) == 6;
    format.totalDigits = ValueAxis(record).m_TotalDigits;
    format.decimalDigits = ValueAxis(record).m_DecimalDigits;
    return format;
}

// Draws from the top of the scale downwards and then narrows plot to what is left for the chart.
// Without a scale, only a shown title moves the left edge of plot.
void DrawVerticalScale(CDC* dc, TrendChartRecord& record, const ChartMetrics& m, RECT& plot)
{
    if (m.valueScale != 1 || m.valueDivisions < 1)
    {
        if (m.valueTitle == 1)
            plot.left += 18;
        return;
    }
    const double step = m.ValueStep();
    const double sub = m.valueSubdivisions >= 1 ? step / m.valueSubdivisions : 0;
    // The left end of the long ticks and the right edge of the numbers. With left 0, a title and
    // three-character numbers it is 15 + 20 + 24 = 59, and the axis stands 10 further right at 69.
    const double xa = m.area.left + 15 + 20 * m.valueTitle + 8 * m.numberWidth * m.valueNumbers;
    const double limit = m.ValueLimit();
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, ValueAxis(record).m_ScaleColour);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    HGDIOBJ previousBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    CFont font;
    CreatePanelTextFont(font, record, record.PanelFontNumber(), record.TextAttribute(), *m.view, m.fitDue,
                        record.WidthScale(), record.HeightScale());
    HGDIOBJ previousFont = dc->SelectObject(&font);
    // Label i - 1 belongs to division line i, so with numbers shown the list needs one entry more
    // than there are divisions.
    const std::vector<CString> labels = CTrendChart::ValueLabels(record);
    for (int i = 1; i <= m.valueDivisions + 1; ++i)
    {
        // With top 0, numbers shown, step 50 and 4 divisions, the ticks fall on rows 5, 55, 105,
        // 155 and 205. A row beyond the limit is drawn at the limit.
        const double y = std::min(m.area.top + 4 * m.valueNumbers + 1 + (i - 1) * step, limit);
        Line(dc, Trunc(xa), Trunc(y), Trunc(xa + 10), Trunc(y));
        if (m.valueNumbers == 1)
        {
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextAlign(TA_RIGHT);
            dc->SetTextColor(record.m_Scale2LabelColor);
            const CString& text = labels[static_cast<size_t>(i - 1)];
            dc->TextOut(Trunc(xa), Trunc(y - 3), text, text.GetLength());
        }
        // The last division line has nothing below it to subdivide. Counting from 1 skips the long
        // tick itself, so 5 subdivisions give four short ticks.
        if (i <= m.valueDivisions)
            for (int j = 1; j < m.valueSubdivisions; ++j)
            {
                const double ys = std::min(y + j * sub, limit);
                Line(dc, Trunc(xa + 5), Trunc(ys), Trunc(xa + 10), Trunc(ys));
            }
    }
    const int top = Trunc(m.area.top + 4 * m.valueNumbers);
    const int bottom = Trunc(m.area.top + 4 * m.valueNumbers + m.valueDivisions * step);
    // Unlike the ticks, the axis line is not clamped: it is left out when an end lies beyond the
    // limit. In the example it runs from row 205 up to row 5.
    if (bottom + 1 <= limit && top <= limit)
        Line(dc, Trunc(xa) + 10, bottom + 1, Trunc(xa) + 10, top);
    // The previous objects go back before the local font and pen are destroyed, because GDI does
    // not delete an object that is still selected in a device context.
    dc->SelectObject(previousFont);
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
    plot = {Trunc(xa) + 10, m.area.top, m.area.right, bottom};
}

// Must run after the value scale: when it draws, it replaces the whole of plot, and without a time
// scale it only takes a shown title's 18 rows off the bottom that the value scale left.
void DrawHorizontalScale(CDC* dc, TrendChartRecord& record, const ChartMetrics& m, RECT& plot)
{
    if (m.timeScale != 1 || m.timeDivisions < 1)
    {
        if (m.timeTitle == 1)
            plot.bottom -= 18;
        return;
    }
    const RECT& a = m.area;
    const int left = m.LeftSpace();
    const double x0 = a.left + 15 + left;
    // With left 0, right 470, a left space of 54 and 4 divisions: 470 - 15 + 1 - 54 - 2 = 400, so
    // a step is 100 and the ticks stand at 69, 169, 269, 369 and 469. The first one meets the
    // value axis.
    const double step = static_cast<double>(a.right - (a.left + 15) + 1 - left - 2) / m.timeDivisions;
    const double sub = m.timeSubdivisions >= 1 ? step / m.timeSubdivisions : 0;
    const double xmin = a.left + left;
    // The lower end of the long ticks; the axis runs 10 rows above it. With bottom 242, a title
    // and no label rows it is 215, which puts the axis on row 205, level with the lowest value
    // tick.
    const double yb = a.bottom - 5 - 20 * m.timeTitle - (m.cellHeight + 2) * m.labelRows - 2;
    const int axisRow = Trunc(yb - 10);
    const int end = Trunc(m.timeDivisions * step + x0);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, TimeAxis(record).m_ScaleColour);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    HGDIOBJ previousBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    for (int i = 1; i <= m.timeDivisions + 1; ++i)
    {
        // In an area narrower than the left space the step turns negative. The clamp then keeps
        // the ticks from running left into the room of the numbers and title.
        const double x = std::max(x0 + (i - 1) * step, xmin);
        Line(dc, Trunc(x), Trunc(yb), Trunc(x), Trunc(yb - 10));
        if (i <= m.timeDivisions)
            for (int j = 1; j < m.timeSubdivisions; ++j)
            {
                const double xs = std::max(x + j * sub, xmin);
                Line(dc, Trunc(xs), Trunc(yb - 5), Trunc(xs), Trunc(yb - 10));
            }
    }
    if (x0 >= xmin && end + 1 >= xmin)
        Line(dc, Trunc(x0), axisRow, end + 1, axisRow);
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
    plot = {Trunc(x0), a.top, end, axisRow};
}

void DrawVerticalLines(CDC* dc, TrendChartRecord& record, const ChartMetrics& m)
{
    DataLimitBlock& time = TimeAxis(record);
    if (time.m_LinesShown != 1 || m.timeDivisions < 1)
        return;
    const RECT& a = m.area;
    const double step = static_cast<double>(a.right - a.left + 1 - m.LeftSpace()) / m.timeDivisions;
    CPen pen;
    CreateGraphLinePen(pen, static_cast<int32_t>(time.m_LineStyle), time.m_LineColour);
    HGDIOBJ previous = dc->SelectObject(&pen);
    // Begins with the second division line, so no grid line is drawn at the left space itself.
    for (int i = 2; i <= m.timeDivisions + 1; ++i)
    {
        const int x = Trunc(a.left + m.LeftSpace() + (i - 1) * step);
        Line(dc, x, Trunc(a.bottom - 20 * m.timeTitle - 12), x, a.top);
    }
    dc->SelectObject(previous);
}

void DrawHorizontalLines(CDC* dc, TrendChartRecord& record, const ChartMetrics& m)
{
    DataLimitBlock& value = ValueAxis(record);
    if (value.m_LinesShown != 1 || m.valueDivisions < 1)
        return;
    const RECT& a = m.area;
    const double step = m.ValueStep();
    const double limit = m.ValueLimit();
    // One pixel right of the value axis, so the lines do not paint over it: 15 + 20 + 24 + 11 = 70
    // where the axis stands at 69.
    const int xs = Trunc(a.left + 15 + 20 * m.valueTitle + 8 * m.numberWidth * m.valueNumbers + 11);
    const double xe = std::max<double>(a.right, a.left + 8 * m.numberWidth * m.valueNumbers +
                                                    10 * m.valueScale + 20 * m.valueTitle);
    CPen pen;
    CreateGraphLinePen(pen, static_cast<int32_t>(value.m_LineStyle), value.m_LineColour);
    HGDIOBJ previous = dc->SelectObject(&pen);
    // Line mode 1 draws a grid line at each division, on the same rows as the long ticks. The
    // lowest division line is left out. The other modes draw two range lines.
    if (value.m_LineMode == 1)
        for (int i = 1; i <= m.valueDivisions; ++i)
        {
            const double y = std::min(a.top + 4 * m.valueNumbers + 1 + (i - 1) * step, limit);
            Line(dc, xs, Trunc(y), Trunc(xe), Trunc(y));
        }
    else if (std::trunc(m.maximum) != std::trunc(m.minimum))
    {
        // A limit outside the scale is drawn at the scale's end.
        const double upper = std::min(record.UpperLimitConstant(), m.maximum);
        const double lower = std::max(record.LowerLimitConstant(), m.minimum);
        const double top = a.top + 4 * m.valueNumbers + 1;
        const double bottom = a.top + 4 * m.valueNumbers + m.valueDivisions * step;
        auto ratio = [&m](double u)
        {
            return std::fabs(std::trunc(u) - std::trunc(m.minimum)) /
                   std::fabs(std::trunc(m.maximum) - std::trunc(m.minimum));
        };
        // Rows grow downwards, so a larger value is subtracted from the bottom. On a scale of 0 to
        // 100 between rows 5 and 204, an upper limit of 80 gives 204 - 0.8 * 199 = 44.8, drawn on
        // row 44.
        const double yUpper = std::min(bottom - ratio(upper) * (bottom - top), limit);
        const double yLower = std::min(bottom - ratio(lower) * (bottom - top) + 1, limit);
        Line(dc, xs, Trunc(yUpper), Trunc(xe), Trunc(yUpper));
        Line(dc, xs, Trunc(yLower), Trunc(xe), Trunc(yLower));
    }
    dc->SelectObject(previous);
}

// Shared by the cursor line and the time labels, so the texts stay centred under the line. With
// three-character numbers, scale and title on an area from 0 to 470: (24 + 25 + 18 + 470) / 2 =
// 268.5, which gives 268.
int CursorX(const ChartMetrics& m)
{
    return Trunc((m.area.left + 8 * m.numberWidth * m.valueNumbers + 25 * m.valueScale + 18 * m.valueTitle +
                  m.area.right) *
                 0.5);
}

void DrawCursorLine(CDC* dc, TrendChartRecord& record, const ChartMetrics& m)
{
    if (CursorLineFlag(record) != 1)
        return;
    CPen pen;
    pen.CreatePen(static_cast<int>(CursorPenStyle(record)), static_cast<int>(CursorPenWidth(record)),
                  CursorColour(record));
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    HGDIOBJ previousBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    const int x = CursorX(m);
    // The same sum as the time axis row, so the line ends at the axis. Each label row raises the
    // end by the cell height and 2 more pixels.
    Line(dc, x, m.area.top, x,
         Trunc(m.area.bottom - 5 - 20 * m.timeTitle - 12 - (m.cellHeight + 2) * m.labelRows));
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
}

void DrawTimeLabels(CDC* dc, TrendChartRecord& record, const ChartMetrics& m)
{
    if (TimeLabelFlag(record) != 1)
        return;
    const int centre = CursorX(m);
    // The lower of the two rows. With bottom 242, a title and 16-pixel cells it starts at 206, and
    // the row above it at 188.
    const int y1 = Trunc(m.area.bottom - 18 * m.timeTitle - (m.cellHeight + 2));
    const int y2 = y1 - m.cellHeight - 2;
    // Centred by the nominal character count and not by the text's measured width: 8 characters of
    // 8 pixels start 32 pixels left of the centre.
    const int xt = centre - CTrendChart::GetTimeTextLength(record) * m.cellWidth / 2;
    const int xd = centre - CTrendChart::GetDateTextLength(record) * m.cellWidth / 2;
    // One clock reading serves both texts, so the time and the date cannot fall on different sides
    // of midnight.
    const CTime now = CTime::GetCurrentTime();
    const CString time = CTrendChart::FormatTimeText(record, now);
    const CString date = CTrendChart::FormatDateText(record, now);
    CFont font;
    CreatePanelTextFont(font, record, TimeLabelFontNumber(record), TimeLabelFontStyle(record), *m.view,
                        m.fitDue, TimeLabelMagnificationX(record), TimeLabelMagnificationY(record));
    HGDIOBJ previousFont = dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(TimeLabelColour(record));
    // Set explicitly because DrawVerticalScale leaves right alignment in the device context.
    dc->SetTextAlign(TA_LEFT);
    switch (TimeDateSelection(record))
    {
    case 0:
        dc->TextOut(xt, y1, time, time.GetLength());
        break;
    case 1:
        dc->TextOut(xd, y1, date, date.GetLength());
        break;
    // Selections above 2 also come here, but FormatTimeText gives them an empty time, so only the
    // date shows.
    default:
        dc->TextOut(xt, y1, time, time.GetLength());
        dc->TextOut(xd, y2, date, date.GetLength());
        break;
    }
    dc->SelectObject(previousFont);
}

// The title's lines centred on the time axis below the chart, or on the value axis at its left.
void DrawTitle(CDC* dc, TrendChartRecord& record, DataLimitBlock& axis, const ChartMetrics& m, bool vertical)
{
    if ((vertical ? m.valueTitle : m.timeTitle) != 1)
        return;
    const RECT& a = m.area;
    const int l = m.LeftSpace();
    // The callback turns an offset from the centre into a start point. A horizontal title starts
    // that far left of the centre, a vertical one that far below it.
    DrawAxisTitleLines(
        dc, LookOfAxisTitle(record, axis, vertical), vertical,
        [&](int half)
        {
            if (vertical)
                return POINT{a.left + 2,
                             Trunc(a.top +
                                   ((a.bottom - a.top) - 10 * m.timeScale - 20 * m.timeTitle + 1) * 0.5 +
                                   half)};
            return POINT{Trunc(a.left + 15 + l + (a.right - (a.left + 15) - l + 1) * 0.5 - half),
                         a.bottom - 18};
        });
}

// One zigzag of five points per channel, in the channel's pen, rows apart.
void DrawSampleLines(CDC* dc, TrendChartRecord& record, int x, int y, int rows, int rowHeight, int step)
{
    // Both bounds are needed, because DrawChart can set rows to 1 without regard to the count that
    // fitted.
    for (int i = 0; i < rows && i < record.m_Pens.GetSize(); ++i)
    {
        TrendPenEntry& channel = record.m_Pens[i];
        CPen pen;
        // A channel whose pen cannot be created is skipped without using up a row, so the next one
        // takes its place.
        if (!pen.CreatePen(PenStyle(channel), PenWidth(channel), PenColour(channel)))
            continue;
        HGDIOBJ previous = dc->SelectObject(&pen);
        const POINT points[] = {{x, y},
                                {x + step, y + rowHeight},
                                {x + 2 * step, y},
                                {x + 3 * step, y + rowHeight},
                                {x + 4 * step, y}};
        dc->Polyline(points, 5);
        dc->SelectObject(previous);
        // The pen width is added as CountSampleRows counted it, so wide pens do not run into the
        // next zigzag.
        y += PenWidth(channel) + rowHeight;
    }
}

// The value scale of the series whose scales have plain or placeholder labels; plot is what remains.
void DrawSeriesValueScale(CDC* dc, TrendChartRecord& record, const ChartMetrics& m, ScaleStyle style, RECT& plot)
{
    // Hands the record's settings to the shared scale code, which first computes the drawing and
    // then paints it. Here plot is taken from the computed drawing even when the scale is not
    // shown.
    DataLimitBlock& value = ValueAxis(record);
    ValueScaleInput input;
    input.maximum = m.maximum;
    input.minimum = m.minimum;
    input.labelsShown = m.valueNumbers;
    input.majorDivisions = m.valueDivisions;
    input.minorDivisions = m.valueSubdivisions;
    input.leftBand = m.valueTitle;
    input.lowerBottomBand = m.timeTitle;
    input.upperBottomBand = m.timeScale;
    input.maximumPlaceholder = static_cast<int>(MaximumFromAddress(record));
    input.minimumPlaceholder = static_cast<int>(MinimumFromAddress(record));
    input.scaleColour = value.m_ScaleColour;
    input.placeholderColour = record.m_Scale2LabelColor;
    input.placeholders = style == ScaleStyle::Placeholder;
    input.singlePrecision = style == ScaleStyle::Plain;
    const ValueScaleDrawing scale = SeriesValueScale::TrendChart(input, m.valueScale, m.area);
    SeriesValueScale::Draw(dc, scale, value.m_ScaleColour);
    plot = scale.rect;
}

// The right and bottom edges do not belong to the rectangle, so an empty one contains no point.
bool Inside(const RECT& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
} // namespace

// Returns 0 only when the design area cannot be laid out. A chart without channels draws nothing
// and still returns 1.
int CTrendChart::DrawChart(CDC* dc, const EditorViewOptions& view)
{
    if (m_record.m_Pens.GetSize() == 0)
        return 1;
    RECT area;
    if (LayoutDesignRect(view, m_record, &area) == 0)
        return 0;
    ChartMetrics m = MetricsOf(m_record, area, view);
    // Has to be set before the first text is drawn, since CreatePanelTextFont does the fitting.
    m.fitDue = IsTextRefitRequested(nullptr) != 0;
    RECT plot = area;
    const ScreenEntitiesSeries& series = ScreenObjectSeries();
    if (series.scaleStyle == ScaleStyle::Labelled)
        DrawVerticalScale(dc, m_record, m, plot);
    else
        DrawSeriesValueScale(dc, m_record, m, series.scaleStyle, plot);
    DrawHorizontalScale(dc, m_record, m, plot);
    DrawTitle(dc, m_record, ValueAxis(m_record), m, true);
    DrawTitle(dc, m_record, TimeAxis(m_record), m, false);
    DrawVerticalLines(dc, m_record, m);
    DrawHorizontalLines(dc, m_record, m);
    if (series.trendChartCursorAndTimeTexts)
    {
        DrawCursorLine(dc, m_record, m);
        DrawTimeLabels(dc, m_record, m);
    }
    int rows = 0;
    int rowHeight = 0;
    CountSampleRows(m_record, plot, rows, rowHeight);
    int x = plot.left;
    int y = plot.top;
    // The 5-pixel inset matches the 10 that CountSampleRows takes off the height, 5 above and 5
    // below. When no row fits, one zigzag of height 10 is tried from the corner of plot.
    if (rows > 0)
    {
        x += 5;
        y += 5;
    }
    else
        rows = 1;
    // Reduces the number of zigzags only; the row height still comes from the count of all fitting
    // channels.
    if (ChartKind(m_record) == kOneWordChart)
        rows = 1;
    // Four strides span the width less 5 pixels on each side: for 69 to 469 it is 390 / 4 = 97.
    const int step = (plot.right - plot.left - 10) / 4;
    // Only the first point and the first row's lower edge are tested. If either lies outside plot,
    // no sample line is drawn.
    if (Inside(plot, x, y) && Inside(plot, x, y + rowHeight))
        DrawSampleLines(dc, m_record, x, y, rows, rowHeight, step);
    return 1;
}

// The part's magnifications at which the current time's text fills the unzoomed design area.
void CTrendChart::FitFontToTimeText(TrendChartRecord& record, int characterWidth)
{
    // Changes the record itself, not just the preview. An empty time text, as with the date alone,
    // or a failed layout leaves the stored magnifications as they were.
    const CString text = FormatTimeText(record, CTime::GetCurrentTime());
    if (text.IsEmpty())
        return;
    // The stored magnifications must not depend on the editor's zoom, which BuildPanelFont
    // receives separately through the view.
    EditorViewOptions unzoomed;
    unzoomed.m_Zoom = 1.0f;
    RECT area;
    if (LayoutDesignRect(unzoomed, record, &area) == 0)
        return;
    int horizontal = 0;
    int vertical = 0;
    FitTextMagnification(&horizontal, &vertical, 1, area.right - area.left - 2, area.bottom - area.top - 2,
                         text, characterWidth, TRUE);
    record.WidthScale() = static_cast<uint32_t>(horizontal);
    record.HeightScale() = static_cast<uint32_t>(vertical);
}

// Counts the leading channels that fit at pen width plus 10 each, then shares the spare height
// among them. For a plot 205 high and three pens of width 2: height 195, sum 36, row height (195 -
// 36) / 3 + 10 = 63. Three rows of 63 + 2 fill the 195 exactly.
void CTrendChart::CountSampleRows(TrendChartRecord& record, const RECT& plot, int& rows, int& rowHeight)
{
    const int height = plot.bottom - plot.top - 10;
    int sum = 0;
    rows = 0;
    if (height > 0)
        for (INT_PTR i = 0; i < record.m_Pens.GetSize(); ++i)
        {
            const int next = sum + PenWidth(record.m_Pens[i]) + 10;
            // Counting ends at the first channel that does not fit, even if a later one has a
            // thinner pen. An exact fit still counts.
            if (next > height)
                break;
            sum = next;
            ++rows;
        }
    rowHeight = rows < 1 ? 10 : (height - sum) / rows + 10;
}

std::vector<CString> CTrendChart::ValueLabels(TrendChartRecord& record)
{
    ScaleEnds ends;
    ends.minimum = ScaleMinimum(record);
    ends.maximum = ScaleMaximum(record);
    ends.minimumFromAddress = MinimumFromAddress(record) == 1;
    ends.maximumFromAddress = MaximumFromAddress(record) == 1;
    ScaleLabelRule rule;
    // The number format must be in place before the placeholder text is made from it.
    rule.bothConstant = rule.oneConstant = ValueNumberFormat(record);
    rule.roundDownBothConstant = rule.roundDownOneConstant = false;
    rule.placeholder = ScalePlaceholderText(rule.bothConstant);
    return FallingScaleLabels(ends, ValueAxis(record).Count1(), rule);
}

CString CTrendChart::FormatTimeText(TrendChartRecord& record, const CTime& time)
{
    const uint32_t selection = TimeDateSelection(record);
    // The empty text for the date alone also tells FitFontToTimeText to leave the magnifications
    // unchanged.
    if (selection != 0 && selection != 2)
        return CString();
    const int32_t code = static_cast<int32_t>(TimeFormat(record));
    // The chart adds minutes and seconds (code 3) to the shared time codes.
    const char* format = code == 3 ? "%M:%S" : TimeFormatOf(code);
    return *format != '\0' ? time.Format(format) : CString();
}

CString CTrendChart::FormatDateText(TrendChartRecord& record, const CTime& time)
{
    CString month;
    month.Format("%02d", time.GetMonth());
    if (MonthName(record) == 1)
    {
        month = time.Format("%B");
        // A name of three letters such as May stays whole, longer ones are cut and get a period:
        // June becomes "Jun.".
        if (month.GetLength() != 3)
            month = month.Left(3) + ".";
    }
    CString day;
    day.Format("%02d", time.GetDay());
    CString year;
    year.Format("%d", time.GetYear());
    // Keeps the last two digits, so 2031 becomes 31.
    if (FourDigitYear(record) == 0)
        year = year.Right(2);
    const DateFieldOrder order = DateFieldOrderOf(static_cast<int32_t>(DateFormat(record)));
    CString text;
    for (int i = 0; i < order.count; ++i)
    {
        // The slash goes between fields only. In the order day, month, year with month name and
        // short year, a date reads "07/Jun./31".
        if (i > 0)
            text += "/";
        const DateField field = order.fields[static_cast<size_t>(i)];
        text += field == DateField::Year ? year : field == DateField::Month ? month : day;
    }
    return text;
}

// A nominal count from the settings alone, so the text's position does not move with the clock.
// Selections 0 and 2 give 5 characters, or 8 with time format 1.
int CTrendChart::GetTimeTextLength(TrendChartRecord& record)
{
    const uint32_t selection = TimeDateSelection(record);
    const int base = selection == 0 || selection == 2 ? 5 : 0;
    return base + (TimeFormat(record) == 1 ? 3 : 0);
}

int CTrendChart::GetDateTextLength(TrendChartRecord& record)
{
    const uint32_t selection = TimeDateSelection(record);
    if (selection != 1 && selection != 2)
        return 0;
    const bool named = MonthName(record) == 1;
    const uint32_t fourDigits = FourDigitYear(record);
    // These two date formats count fewer characters than the others: from 6 for short year and
    // month number to 10 for long year and month name.
    if (DateFormat(record) == 3 || DateFormat(record) == 4)
        return (fourDigits == 1 ? 5 : 3) + (named ? 5 : 3);
    if (fourDigits == 0)
        return named ? 11 : 9;
    if (fourDigits == 1)
        return named ? 13 : 11;
    return 0;
}

// The first channel's number in the address label's colours, when the view shows addresses.
void CTrendChart::DrawChannelLabel(CDC* dc, const EditorViewOptions& view, const RECT& text)
{
    if (view.m_ShowAddresses != 1 || m_record.m_Pens.GetSize() == 0)
        return;
    CString number;
    number.Format("%d", static_cast<int32_t>(ChannelNumber(m_record.m_Pens[0])));
    CFont font;
    // CreatePointFont takes tenths of a point, so a zoom of 1 gives a 10-point font.
    font.CreatePointFont(static_cast<int>(view.m_Zoom * 100), MiscLabelFace(), dc);
    CPen pen;
    pen.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ previousFont = dc->SelectObject(&font);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    HGDIOBJ previousBrush = dc->SelectStockObject(WHITE_BRUSH);
    // Saved after the selections, so RestoreDC brings back the colours and background mode but
    // leaves the local font and pen selected. The three calls after it put the caller's objects
    // back.
    const int saved = dc->SaveDC();
    dc->SetBkColor(RGB(0, 0, 0));
    dc->SetBkMode(OPAQUE);
    dc->SetTextColor(RGB(255, 255, 0));
    RECT box = {text.left, text.top, text.left, text.bottom};
    // This call only measures: it widens the box, which starts with no width, to the text that the
    // second call draws.
    dc->DrawText(number, number.GetLength(), &box, DT_CALCRECT | DT_NOCLIP);
    dc->DrawText(number, number.GetLength(), &box, DT_NOCLIP);
    dc->RestoreDC(saved);
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
    dc->SelectObject(previousFont);
}
