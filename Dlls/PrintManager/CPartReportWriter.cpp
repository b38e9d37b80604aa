/*
 * Opens the frame for the part writers and prints the scale and grid rows that graphs share. A
 * writer must call BeginPart before Record, which dereferences the pointer kept there, and must
 * close the table itself. The scale and grid methods print their on/off row first and add details
 * only when the flag is 1.
 */
#include "CPartReportWriter.h"

#include "COutputDevice.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

void CPartReportWriter::Write(PartsRecord*) {}

void CPartReportWriter::BeginPart(PartsRecord* record, int titleTextId)
{
    m_record = record;
    PrintTextIdLine(titleTextId, 0);
    DrawRule(RULE_SINGLE);
    BeginTable();
}

void CPartReportWriter::PrintScaleAxisRows(DataLimitBlock& scale)
{
    PrintOnOffRow(3200, scale.ShownFlag(), 1);
    if (scale.ShownFlag() != 1)
        return;
    PrintTextIdValue(3201, FormatNumber(scale.Count1()), 2);
    PrintTextIdValue(3202, FormatNumber(scale.Count2()), 2);
    PrintOnOffRow(3203, scale.AxisFlag(), 2);
    PrintColourRow(3211, scale.AxisColour(), 2);
}

void CPartReportWriter::PrintScaleGridRows(DataLimitBlock& scale)
{
    PrintOnOffRow(3207, scale.TickFlag(), 1);
    if (scale.TickFlag() != 1)
        return;
    CString text;
    Code3198Text(static_cast<int32_t>(scale.TickKind()), text);
    PrintTextIdValue(3204, text, 2);
    Code7421Text(static_cast<int32_t>(scale.TickSize()), text);
    PrintTextIdValue(3212, text, 2);
    PrintColourRow(3211, scale.TickColour(), 2);
}

void CPartReportWriter::PrintOnOffRow(int textId, uint32_t flag, int column)
{
    // A flag of 2 prints no row, and the callers' tests for 1 then leave out the details too.
    if (flag <= 1)
        PrintTextIdValue(textId, PrintText(flag == 1 ? 151 : 150), column);
}
