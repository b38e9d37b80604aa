/*
 * Prints one bar graph as the rows of a report table, from its name down to its comment. Write
 * opens the table, takes the typed record and passes it by reference through the row methods, so
 * the order of its calls is the order of the printed rows. Stored codes and flags decide which
 * rows appear and whether a range or limit value is shown as a number or as a device address.
 */
#include "CBarGraphReportWriter.h"

#include "CodeTextTable.h"
#include "PanelFontLookup.h"
#include "CStringArray.h"
#include "COutputDevice.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "SlotTable.h"

namespace
{
constexpr CodeTextEntry kDirectionEntries[] = {{0, 3143}, {1, 3144}, {2, 7204}, {3, 7205}};
constexpr CodeTextTable kDirections = MakeCodeTextTable(kDirectionEntries, 0);
constexpr int kMaximumLabel = 29011;
constexpr int kBaseLabel = 29012;

// Rounds instead of cutting off: 99.6 prints as 100, and -0.4 prints as -0, keeping its sign.
CString WholeNumber(double value)
{
    CString text;
    text.Format("%.0f", value);
    return text;
}
} // namespace

CString CBarGraphReportWriter::BarDirectionText(uint32_t direction)
{
    return PrintText(kDirections.TextIdOf(static_cast<int32_t>(direction)));
}

// Record is given no pointer of its own, so BeginPart must have received the record first.
// EndTable has to follow the last row, since the rows go into the table that BeginPart opened.
void CBarGraphReportWriter::Write(PartsRecord* record)
{
    DrawRule(RULE_SINGLE);
    BeginPart(record, 7201);
    BarGraphRecord& graph = Record<BarGraphRecord>();
    PrintHeadRows(graph);
    PrintBars(graph);
    PrintDesignRows(graph);
    PrintLimitRows(graph);
    PrintScaleRows(graph);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(graph);
    PrintTextIdValue(6210, PrintText(graph.Row6210Flag() != 0 ? 3265 : 3264), 0);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(graph.m_FirstUserGroup, 12006);
    PrintCommentRow(graph);
    EndTable();
    DrawRule(RULE_SINGLE);
}

void CBarGraphReportWriter::PrintHeadRows(BarGraphRecord& graph)
{
    PrintTextIdValue(1005, graph.NameText(), 0);
    PrintTextIdValue(7203, BarDirectionText(graph.Direction()), 0);
    CString text;
    GetDataKindText(static_cast<int32_t>(graph.DataKind()), text);
    PrintTextIdValue(3051, text, 0);
    // Only the value 1 means addresses. The same test steers the minimum, maximum and base, so the
    // row for 3108 agrees with the three below it.
    const bool fromAddresses = graph.RangeFromAddressesFlag() == 1;
    PrintTextIdValue(3108, PrintText(fromAddresses ? 3515 : 3088), 0);
    PrintTextIdValue(7206, fromAddresses ? AddressText(graph.MinimumAddress()) : WholeNumber(graph.Minimum()),
                     0);
    // The maximum and the base under labels of their own: the meter's scale rows name other values.
    PrintTextIdValue(kMaximumLabel,
                     fromAddresses ? AddressText(graph.MaximumAddress()) : WholeNumber(graph.Maximum()), 0);
    PrintTextIdValue(kBaseLabel,
                     fromAddresses ? AddressText(graph.OriginAddress()) : WholeNumber(graph.Origin()), 0);
}

// The bars the count names, as far as the list holds them; an empty entry keeps its number.
void CBarGraphReportWriter::PrintBars(BarGraphRecord& graph)
{
    const CString label = PrintText(3129);
    // The count may be larger than the list, so both bounds are needed: a count of 10 against a
    // list of 8 stops after index 7, and a count of 3 stops after index 2. The index is never
    // negative, so the unsigned comparison is exact.
    for (int j = 0; j < graph.m_Bars.GetSize() && static_cast<uint32_t>(j) < graph.BarCount(); ++j)
    {
        const BarGraphBarEntry& bar = graph.m_Bars[j];
        if (bar.m_Address == 0)
            continue;
        // With the second of three bars empty, the headings are numbered 1 and 3.
        PrintLabelValue(label + FormatNumber(j + 1), CString(), 0);
        PrintTextIdValue(3174, AddressText(bar.m_Address), 1);
        PrintColourRow(7207, bar.m_Color1, 1);
        PrintColourRow(7208, bar.m_Color2, 1);
        PrintColourRow(7209, bar.m_Color3, 1);
        PrintColourRow(7210, bar.m_Color4, 1);
        CString pattern;
        GetPatternText(static_cast<int32_t>(bar.m_Pattern), pattern);
        PrintTextIdValue(3017, pattern, 1);
    }
}

void CBarGraphReportWriter::PrintDesignRows(BarGraphRecord& graph)
{
    PrintTextIdLine(3009, 0);
    // The label text is the starting value and stays in the row if the receiver writes nothing.
    // The receiver gets a pointer to this local string, so it must fill it before the call
    // returns.
    CString title = PrintText(3010);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_TITLE, reinterpret_cast<WPARAM>(&graph), Ptr(title));
    PrintTextIdValue(3010, title, 0);
    PrintColourRow(3105, graph.PartColour(), 0);
    PrintDesignColourBlock(graph, graph.FirstFillForeground(), graph.FirstFillBackground(),
                           graph.FirstFillPattern());
    PrintTextIdValue(3270, FormatNumber(graph.Value3270()), 0);
    PrintPositionRows(graph);
}

void CBarGraphReportWriter::PrintLimitRows(BarGraphRecord& graph)
{
    PrintTextIdLine(3119, 0);
    const uint32_t mode = graph.LimitMode();
    // Mode 0 prints the limit as a constant and mode 1 as an address. A disabled limit prints as
    // not set in both modes, while a mode or enabled value above 1 prints no row.
    const auto printLimit = [this, mode](int row, uint32_t enabled, double value, uint32_t address)
    {
        if (mode > 1 || enabled > 1)
            return;
        if (enabled == 0)
            PrintTextIdValue(row, PrintText(TEXT_NOT_SET), 0);
        else
            PrintTextIdValue(row, mode == 0 ? WholeNumber(value) : AddressText(address), 0);
    };
    printLimit(3120, graph.FirstLimitEnabled(), graph.FirstLimitValue(), graph.FirstLimitAddress());
    printLimit(3121, graph.SecondLimitEnabled(), graph.SecondLimitValue(), graph.SecondLimitAddress());
    // The alarm rows below are left out unless at least one limit is enabled.
    if (graph.FirstLimitEnabled() != 1 && graph.SecondLimitEnabled() != 1)
        return;
    PrintTextIdLine(3165, 0);
    if (graph.AlarmOptionFlag() == 1)
        PrintTextIdValue(3127, PrintText(TEXT_YES), 1);
    else if (graph.AlarmOptionFlag() == 0)
        PrintTextIdValue(3127, PrintText(TEXT_NOT_SET), 1);
    if (graph.AlarmAddressFlag() == 1)
        PrintTextIdValue(3142, AddressText(graph.AlarmAddressHandle()), 1);
    else if (graph.AlarmAddressFlag() == 0)
        PrintTextIdValue(3142, PrintText(TEXT_NOT_SET), 1);
}

void CBarGraphReportWriter::PrintScaleRows(BarGraphRecord& graph)
{
    PrintTextIdLine(3198, 0);
    // Directions 0 and 2 take the horizontal scale, 1 and 3 the vertical one; another code, such
    // as 4, prints no scale block.
    const uint32_t direction = graph.Direction();
    if (direction == 0 || direction == 2)
    {
        PrintTextIdLine(3199, 0);
        PrintScaleBlock(graph, graph.HorizontalScale());
    }
    else if (direction == 1 || direction == 3)
    {
        PrintTextIdLine(3206, 0);
        PrintScaleBlock(graph, graph.VerticalScale());
    }
    PrintTextIdValue(10004, YesNoText(graph.MessageTextFlag()), 0);
}

void CBarGraphReportWriter::PrintScaleBlock(BarGraphRecord& graph, DataLimitBlock& scale)
{
    PrintScaleAxisRows(scale);
    PrintScaleGridRows(scale);
    PrintOnOffRow(3205, scale.LabelFlag(), 1);
    if (scale.LabelFlag() == 1)
        PrintScaleLabelRows(graph, scale);
}

// Both scales show their labels in the horizontal scale's label colour.
void CBarGraphReportWriter::PrintScaleLabelRows(BarGraphRecord& graph, DataLimitBlock& scale)
{
    if (graph.MessageTextFlag() == 1)
        PrintTextIdValue(3224, FormatNumber(static_cast<int32_t>(scale.LabelMessageNumber())), 0);
    else
    {
        PrintTextIdValue(1503, PanelFontLookup::NameAt(scale.LabelFontIndex()), 2);
        // The label goes out in its own panel font's face and character set, because its bytes can
        // stand for other characters under a different set.
        const LOGFONTA font = PanelFont(scale.LabelFontIndex());
        PrintTextIdValueInFace(3210, scale.LabelText(), FaceName(font), 2, font.lfCharSet);
    }
    PrintColourRow(3211, graph.HorizontalScale().LabelColour(), 2);
}
