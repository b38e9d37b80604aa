/*
 * Turns the type codes of a screen's parts into the writers that print their details. A fixed
 * table pairs each listed code with a factory function, and RowOf searches that table. A code
 * outside it may still be one of the series' own part kinds, which OwnPartKindOf tells; such a
 * code is known but gets no writer. Create answers null both for a known kind without a writer and
 * for an unknown code, so only Knows can tell the two apart.
 */
#include "PartWriterTable.h"

#include "CAlarmListDisplayReportWriter.h"
#include "CAlarmLogReportWriter.h"
#include "CBarGraphReportWriter.h"
#include "CBitButtonReportWriter.h"
#include "CBitCommandReportWriter.h"
#include "CKeyButtonReportWriter.h"
#include "CNumInputReportWriter.h"
#include "CNumDisplayReportWriter.h"
#include "CCalendarReportWriter.h"
#include "CMessageSwitchReportWriter.h"
#include "CMessageDisplayReportWriter.h"
#include "CChrInputReportWriter.h"
#include "CMeterReportWriter.h"
#include "CMultiLampReportWriter.h"
#include "CPieChartReportWriter.h"
#include "CPictureDisplayReportWriter.h"
#include "CLampReportWriter.h"
#include "CPotentioMeterReportWriter.h"
#include "CMultiButtonReportWriter.h"
#include "CMultiFunctionCommandReportWriter.h"
#include "CPrintButtonReportWriter.h"
#include "CPrintCommandReportWriter.h"
#include "CScreenButtonReportWriter.h"
#include "CScreenCommandReportWriter.h"
#include "CScriptCommandSection.h"
#include "CSelectorSwitchSection.h"
#include "CTimerSection.h"
#include "CTrendChartSection.h"
#include "CWordButtonSection.h"
#include "CWordCommandSection.h"
#include "PrintManagerSeries.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
using WriterFactory = std::unique_ptr<CPartReportWriter> (*)();

// Returns the concrete writer as a pointer to the base class, so every instance has the signature
// of WriterFactory and its address can stand in a row. Writer needs a default constructor.
template <class Writer> std::unique_ptr<CPartReportWriter> Make()
{
    return std::make_unique<Writer>();
}

struct WriterRow
{
    int32_t typeCode;
    WriterFactory make; // null: the objects print no details
};

// RowOf takes the first match, so the order of the rows is free, but a second row for the same
// code would never be reached.
constexpr WriterRow kRows[] = {
    {TYPE_GROUP_MARKER, nullptr},
    {TYPE_BIT_BUTTON, Make<CBitButtonReportWriter>},
    {TYPE_WORD_BUTTON, Make<CWordButtonSection>},
    {TYPE_SCREEN_BUTTON, Make<CScreenButtonReportWriter>},
    {TYPE_KEY_BUTTON, Make<CKeyButtonReportWriter>},
    {TYPE_SELECTOR_SWITCH, Make<CSelectorSwitchSection>},
    {TYPE_POTENTIO_METER, Make<CPotentioMeterReportWriter>},
    {TYPE_NUM_INPUT, Make<CNumInputReportWriter>},
    {TYPE_CHR_INPUT, Make<CChrInputReportWriter>},
    {TYPE_LAMP, Make<CLampReportWriter>},
    {TYPE_PICTURE_DISPLAY, Make<CPictureDisplayReportWriter>},
    {TYPE_MESSAGE_DISPLAY, Make<CMessageDisplayReportWriter>},
    {TYPE_MESSAGE_SWITCH, Make<CMessageSwitchReportWriter>},
    {TYPE_ALARM_LIST_DISPLAY, Make<CAlarmListDisplayReportWriter>},
    {TYPE_ALARM_LOG, Make<CAlarmLogReportWriter>},
    {TYPE_NUM_DISPLAY, Make<CNumDisplayReportWriter>},
    {TYPE_BAR_GRAPH, Make<CBarGraphReportWriter>},
    {TYPE_TREND_CHART, Make<CTrendChartSection>},
    {TYPE_PIE_CHART, Make<CPieChartReportWriter>},
    {TYPE_METER, Make<CMeterReportWriter>},
    {TYPE_CALENDAR, Make<CCalendarReportWriter>},
    {TYPE_BIT_COMMAND, Make<CBitCommandReportWriter>},
    {TYPE_WORD_COMMAND, Make<CWordCommandSection>},
    {TYPE_SCREEN_COMMAND, Make<CScreenCommandReportWriter>},
    {TYPE_TIMER, Make<CTimerSection>},
    {TYPE_PRINT_BUTTON, Make<CPrintButtonReportWriter>},
    {TYPE_PRINT_COMMAND, Make<CPrintCommandReportWriter>},
    {TYPE_SCRIPT_COMMAND, Make<CScriptCommandSection>},
    {TYPE_MULTI_LAMP, Make<CMultiLampReportWriter>},
    {TYPE_MULTI_BUTTON, Make<CMultiButtonReportWriter>},
    {TYPE_MULTI_FUNCTION_COMMAND, Make<CMultiFunctionCommandReportWriter>},
};

const WriterRow* RowOf(int32_t typeCode)
{
    for (const WriterRow& row : kRows)
        if (row.typeCode == typeCode)
            return &row;
    return nullptr;
}
} // namespace

bool PartWriterTable::Knows(int32_t typeCode) const
{
    return RowOf(typeCode) != nullptr || IsSilent(typeCode);
}

std::unique_ptr<CPartReportWriter> PartWriterTable::Create(int32_t typeCode) const
{
    const WriterRow* row = RowOf(typeCode);
    // The row is tested first, since a missing row has no factory to look at.
    if (row == nullptr || row->make == nullptr)
        return nullptr;
    return row->make();
}

int PartWriterTable::CreatePartSections(const std::vector<int32_t>& typeCodes,
                                        std::vector<std::unique_ptr<CPartReportWriter>>& writers) const
{
    // Starts at 1, so an empty list counts as fully known; one unknown code sets it to 0 for the
    // rest of the loop.
    int result = 1;
    for (int32_t typeCode : typeCodes)
    {
        if (!Knows(typeCode))
            result = 0;
        // Runs for unknown codes too, so the vector grows by one entry per code. A bit button, an
        // unknown code and a lamp append a writer, null and a writer, and the answer is 0. Entries
        // already in the vector stay in front.
        writers.push_back(Create(typeCode));
    }
    return result;
}

bool PartWriterTable::IsSilent(int32_t typeCode) const
{
    // Group markers do not depend on this test: they have a row of their own with a null factory.
    return OwnPartKindOf(m_series, typeCode) != nullptr;
}
