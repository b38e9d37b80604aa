/*
 * Prints the report rows of one pie chart. Write opens the frame, prints the chart's kinds, then a
 * heading, address and fill rows for each sector, and ends with the design, position, security and
 * comment. The design title comes from the representation manager by message.
 */
#include "CPieChartReportWriter.h"

#include "CodeTextTable.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "SlotTable.h"

namespace
{
constexpr CodeTextEntry kPieKindEntries[] = {{0, 3184}, {1, 3185}, {2, 7604}};
// A kind outside 0 to 2 gives text number 0.
constexpr CodeTextTable kPieKinds = MakeCodeTextTable(kPieKindEntries, 0);
} // namespace

void CPieChartReportWriter::PieKindText(uint32_t kind, CString& text)
{
    text = PrintText(kPieKinds.TextIdOf(static_cast<int32_t>(kind)));
}

void CPieChartReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 7601);
    PieChartRecord& chart = Record<PieChartRecord>();
    PrintTextIdValue(1005, chart.NameText(), 0);
    CString text;
    PieKindText(chart.PieKind(), text);
    PrintTextIdValue(7603, text, 0);
    GetDataKindText(static_cast<int32_t>(chart.DataKind()), text);
    PrintTextIdValue(3051, text, 0);
    for (int n = 0; n < chart.m_Sectors.GetSize(); ++n)
    {
        const auto& segment = chart.m_Sectors[n].m_Values;
        CString line;
        // Sectors are stored from 0 but numbered from 1 in print. The cast is needed because
        // Format takes variable arguments and %s expects a plain character pointer.
        line.Format("%s %d", static_cast<LPCSTR>(PrintText(3129)), n + 1);
        PrintTextLine(line, 0);
        // Element 0 is the sector's address handle, and elements 1 to 3 go to the fill rows in
        // that order.
        PrintTextIdValue(3180, AddressText(segment[0]), 1);
        PrintFillRows(segment[1], segment[2], segment[3]);
    }
    PrintTextIdLine(3009, 0);
    // A representation manager that does not answer leaves the label's own text as the title.
    CString title = PrintText(3010);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_TITLE, reinterpret_cast<WPARAM>(&chart), Ptr(title));
    PrintTextIdValue(3010, title, 0);
    PrintDesignColourBlock(chart, chart.FirstFillForeground(), chart.FirstFillBackground(),
                           chart.FirstFillPattern());
    PrintPositionRows(chart);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(chart.m_FirstUserGroup, 12006);
    PrintCommentRow(chart);
    EndTable();
}
