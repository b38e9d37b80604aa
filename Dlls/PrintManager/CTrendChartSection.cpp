/*
 * Prints the detail table of one trend chart record, block by block, between BeginPart and
 * EndTable. The chart kind steers most of the choices: it decides which count rows appear, whether
 * several numbered pens or a single pen are shown, and whether the first scale group has grid
 * rows. Both scale groups share one routine, and both pen layouts share another, with arguments
 * for what differs between them. The blocks keep no state of their own; they read the record and
 * add rows, so the order of calls in Write is the order on paper.
 */
#include "CTrendChartSection.h"

#include "COutputDevice.h"
#include "CodeTextTable.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "MessageParam.h"
#include "PanelFontLookup.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kLoggedChart = 0;
constexpr uint32_t kLoggedPenChart = 1;
constexpr uint32_t kDeviceChart = 2;
constexpr uint32_t kConstantRange = 0;
constexpr uint32_t kAddressRange = 1;

const CodeTextEntry kChartKindEntries[] = {{0, 7402}, {1, 7403}, {2, 7404}};
const CodeTextTable kChartKinds = MakeCodeTextTable(kChartKindEntries, 0);
// A pen's heading and line styles as the pen page names them: the bar graph's bars and the scales' tick
// sizes print the texts the shared lookups give.
constexpr int kPenHeading = 29030;
// The shown samples under a label of their own: the key button's value prints under 7406.
constexpr int kShownSamplesLabel = 29071;
const CodeTextEntry kPenStyleEntries[] = {{0, 29031}, {1, 29032}, {2, 29033},
                                          {3, 29034}, {4, 29035}, {5, 29036}};
const CodeTextTable kPenStyles = MakeCodeTextTable(kPenStyleEntries, 29031);

// Rounds rather than cuts off: 99.6 prints as 100.
CString WholeNumber(double value)
{
    CString text;
    text.Format("%.0f", value);
    return text;
}
} // namespace

void CTrendChartSection::Write(PartsRecord* record)
{
    BeginPart(record, 4817);
    // Record takes no argument, so BeginPart has to be given the record before this line.
    TrendChartRecord& chart = Record<TrendChartRecord>();
    PrintChartBlock(chart);
    PrintDesignBlock(chart);
    PrintPenBlock(chart);
    PrintRangeBlock(chart);
    PrintScaleBlock(chart);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(chart);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(chart.m_FirstUserGroup, 12006);
    PrintCommentRow(chart);
    EndTable();
}

// The chart block's four words are the scale maximum and minimum, two doubles: each row shows its
// value as a whole number rather than the first word of its double.
void CTrendChartSection::PrintChartBlock(TrendChartRecord& chart)
{
    const uint32_t kind = chart.ChartKind();
    PrintTextIdValue(1005, chart.NameText(), 0);
    PrintTextIdValue(7401, TextOfCode(kChartKinds, static_cast<int32_t>(kind)), 0);
    CString timing;
    GetDataKindText(static_cast<int32_t>(chart.DataKind()), timing);
    PrintTextIdValue(3051, timing, 0);
    PrintTextIdValue(3168, WholeNumber(chart.ScaleMinimum()), 0);
    PrintTextIdValue(3169, WholeNumber(chart.ScaleMaximum()), 0);
    // Kind 0 prints both count rows, kind 1 only the first, and kind 2 neither; kind 2 also leaves
    // before the control address rows.
    if (kind != kDeviceChart)
        PrintTextIdValue(7405, FormatNumber(chart.PrimaryCount()), 0);
    if (kind == kLoggedChart)
        PrintTextIdValue(kShownSamplesLabel, FormatNumber(chart.SecondaryCount()), 0);
    if (kind == kDeviceChart)
        return;
    PrintTextIdValue(4819, YesNoText(chart.ControlAddressFlag()), 0);
    PrintTextIdValue(7407, YesNoText(chart.ControlAddressesShownFlag()), 0);
    // The three address rows need a flag of exactly 1; any other value ends the block after the
    // yes/no row.
    if (chart.ControlAddressesShownFlag() != 1)
        return;
    PrintTextIdValue(7408, AddressText(chart.ControlAddress(0)), 1);
    PrintTextIdValue(7409, AddressText(chart.ControlAddress(1)), 1);
    PrintTextIdValue(7410, AddressText(chart.ControlAddress(2)), 1);
}

void CTrendChartSection::PrintDesignBlock(TrendChartRecord& chart)
{
    PrintTextIdLine(3009, 0);
    // The title starts as the text of 3010 and is handed over by pointer, so the row still has
    // that text if nothing is written to it.
    CString title = PrintText(3010);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_TITLE, reinterpret_cast<WPARAM>(&chart), Ptr(title));
    PrintTextIdValue(3010, title, 0);
    PrintColourRow(3105, chart.PartColour(), 0);
    PrintDesignColourBlock(chart, chart.FirstFillForeground(), chart.FirstFillBackground(),
                           chart.FirstFillPattern());
    PrintPositionRows(chart);
}

// Kinds 0 and 1 print a heading for each pen with its rows indented at column 1. Kind 2 prints one
// address and the rows of the first pen at column 0. Another kind prints nothing here, not even
// the heading.
void CTrendChartSection::PrintPenBlock(TrendChartRecord& chart)
{
    const uint32_t kind = chart.ChartKind();
    if (kind == kLoggedChart || kind == kLoggedPenChart)
    {
        PrintTextIdLine(7411, 0);
        const CString label = PrintText(kPenHeading);
        for (int i = 0; i < chart.m_Pens.GetSize(); ++i)
        {
            const uint32_t* pen = chart.m_Pens[i].m_field1.data();
            // Pens count from 0 in the record and from 1 on paper, so m_Pens[0] is headed with 1.
            PrintTextLine(label + FormatNumber(i + 1), 0);
            PrintTextIdValue(7412, FormatNumber(static_cast<int32_t>(pen[0])), 1);
            PrintPenRows(pen, 1);
        }
    }
    else if (kind == kDeviceChart)
    {
        PrintTextIdLine(7415, 0);
        PrintTextIdValue(3181, AddressText(chart.MainAddressHandle()), 0);
        // A chart that lost its pen entry has no pen rows to show.
        if (chart.m_Pens.GetSize() > 0)
            PrintPenRows(chart.m_Pens[0].m_field1.data(), 0);
    }
}

// Reads pen[1] as the colour, pen[2] as the style and pen[3] as the code for row 7414, so the
// pointer must lead to at least four words. Word 0 is printed by PrintPenBlock, and only for kinds
// 0 and 1.
void CTrendChartSection::PrintPenRows(const uint32_t* pen, int column)
{
    CString text = TextOfCode(kPenStyles, static_cast<int32_t>(pen[2]));
    PrintTextIdValue(7413, text, column);
    GetCode7422Text(static_cast<int32_t>(pen[3]), text);
    PrintTextIdValue(7414, text, column);
    PrintColourRow(3186, pen[1], column);
}

void CTrendChartSection::PrintRangeBlock(TrendChartRecord& chart)
{
    PrintTextIdLine(3119, 0);
    const uint32_t source = chart.RangeSource();
    // An unknown source leaves the block with its heading only.
    if (source != kConstantRange && source != kAddressRange)
        return;
    // Each limit has its own flag, while the source is shared. With flag 1 and a value of 250.0,
    // source 0 prints 250 and source 1 prints the address instead. Flag 0 prints the "not set"
    // text under either source, and another flag prints no row.
    const auto printLimit = [this, source](int row, uint32_t flag, double value, uint32_t address)
    {
        if (flag == 0)
            PrintTextIdValue(row, PrintText(TEXT_NOT_SET), 0);
        else if (flag == 1)
            PrintTextIdValue(row, source == kConstantRange ? WholeNumber(value) : AddressText(address), 0);
    };
    printLimit(3120, chart.UpperLimitFlag(), chart.UpperLimit(), chart.UpperLimitAddress());
    printLimit(3121, chart.LowerLimitFlag(), chart.LowerLimit(), chart.LowerLimitAddress());
}

void CTrendChartSection::PrintScaleBlock(TrendChartRecord& chart)
{
    PrintTextIdLine(3198, 0);
    PrintTextIdLine(3199, 0);
    // The first group has grid rows only for kind 2, whereas the second has them for every kind.
    // Only the first passes on the character set of its label font.
    PrintScaleGroup(chart, chart.FirstScale(), chart.ChartKind() == kDeviceChart, true);
    PrintTextIdLine(3206, 0);
    PrintScaleGroup(chart, chart.SecondScale(), true, false);
    PrintTextIdValue(10004, YesNoText(chart.MessageTextFlag()), 0);
}

void CTrendChartSection::PrintScaleGroup(TrendChartRecord& chart, DataLimitBlock& scale, bool withGrid,
                                         bool withCharset)
{
    PrintScaleAxisRows(scale);
    if (withGrid)
        PrintScaleGridRows(scale);
    PrintOnOffRow(3205, scale.LabelFlag(), 1);
    // The label rows follow the on/off row only when the flag is exactly 1.
    if (scale.LabelFlag() == 1)
        PrintScaleLabelRows(chart, scale, withCharset);
}

void CTrendChartSection::PrintScaleLabelRows(TrendChartRecord& chart, DataLimitBlock& scale, bool withCharset)
{
    // This flag belongs to the chart, so both scale groups switch together between a message
    // number and a text with its font. The colour row prints in either case.
    if (chart.MessageTextFlag() == 1)
        PrintTextIdValue(3224, FormatNumber(static_cast<int32_t>(scale.LabelMessageNumber())), 0);
    else
    {
        PrintTextIdValue(1503, PanelFontLookup::NameAt(scale.LabelFontIndex()), 2);
        const LOGFONTA font = PanelFontLookup::Font(scale.LabelFontIndex());
        PrintTextIdValueInFace(3210, scale.LabelText(), FaceName(font), 2, withCharset ? font.lfCharSet : -1);
    }
    PrintColourRow(3211, scale.LabelColour(), 2);
}
