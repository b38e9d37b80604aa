/*
 * Prints the report rows of one potentiometer. Write opens the frame through BeginPart, which must
 * come before Record, then prints range, address, two sets of fill colours, position, conditions
 * and security, and closes the table. The calls fix the row order, and each heading line must stay
 * directly ahead of its rows.
 */
#include "CPotentioMeterReportWriter.h"

#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace
{
CString WholeNumber(double value)
{
    CString text;
    // The bare point means no decimals, so 99.6 prints as 100.
    text.Format("%0.f", value);
    return text;
}
} // namespace

void CPotentioMeterReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 5002);
    PotentioMeterRecord& meter = Record<PotentioMeterRecord>();
    PrintTextIdValue(1005, meter.NameText(), 0);
    CString text;
    GetDataKindText(static_cast<int32_t>(meter.DataKind()), text);
    PrintTextIdValue(3051, text, 0);
    PrintTextIdValue(3168, WholeNumber(meter.Value3168()), 0);
    PrintTextIdValue(3169, WholeNumber(meter.Value3169()), 0);
    PrintTextIdValue(3004, AddressText(meter.Address3004()), 0);
    PrintDesignRow(meter);
    PrintDesignColourBlock(meter, meter.FirstFillForeground(), meter.FirstFillBackground(),
                           meter.FirstFillPattern());
    PrintTextIdLine(3102, 0);
    PrintFillRows(meter.SecondFillForeground(), meter.SecondFillBackground(), meter.SecondFillPattern());
    PrintColourRow(3105, meter.PartColour(), 0);
    PrintColourRow(3106, meter.SecondColour(), 0);
    PrintPositionRows(meter);
    PrintTextIdLine(3049, 0);
    PrintOperationConditionRows(meter);
    PrintTextIdLine(3133, 0);
    // Both user group rows depend on active security, but the option row after them does not.
    if (IsSecurityActive())
    {
        PrintTextIdValue(12006, SecurityName(meter.m_FirstUserGroup), 1);
        PrintTextIdValue(12005, SecurityName(meter.m_SecondUserGroup), 1);
    }
    PrintTextIdValue(3255, YesNoText(meter.OptionFlagB()), 1);
    PrintCommentRow(meter);
    EndTable();
}
