/*
 * Prints the report of a numeric display. Write lays out the fixed order of rows and calls
 * PrintDataRows and PrintLimitBlock for the parts whose rows depend on flags in the record. Digit,
 * limit, font and option rows come from the numeric base class, which the numeric input writer
 * shares.
 */
#include "CNumDisplayReportWriter.h"

#include "Records/ScreenObjects/NumDisplayRecord.h"

namespace
{
// Row 3227 is printed for these three data kinds only.
bool IsWideDataKind(uint32_t kind)
{
    return kind == 4 || kind == 5 || kind == 6;
}

} // namespace

void CNumDisplayReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 5403);
    NumDisplayRecord& display = Record<NumDisplayRecord>();
    PrintTextIdValue(1005, display.NameText(), 0);
    CString text;
    GetSwitchText(static_cast<int32_t>(display.NumberBase()), text);
    PrintTextIdValue(3134, text, 0);
    PrintDataRows(display);
    PrintDesignRow(display);
    PrintColourRow(3105, display.PartColour(), 0);
    PrintDesignColourBlock(display, display.FirstFillForeground(), display.FirstFillBackground(),
                           display.FirstFillPattern());
    PrintPositionRows(display);
    PrintFontRows(display, display.Style3113());
    PrintColourRow(3130, display.Colour3130(), 0);
    PrintOptionValueRows(display);
    PrintLimitBlock(display);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(display);
    PrintTextIdValue(6210, PrintText(display.Row6210Flag() == 0 ? 6211 : 6212), 0);
    PrintTextIdLine(3133, 0);
    // Heading 3133 above is printed either way; only the two rows under it depend on active
    // security.
    if (IsSecurityActive())
    {
        PrintTextIdValue(12006, SecurityName(display.m_FirstUserGroup), 1);
        PrintTextIdValue(3260, display.m_Condition2Enabled == 1 ? display.m_ConditionTexts[1] : PrintText(TEXT_NO), 1);
    }
    PrintCommentRow(display);
    EndTable();
}

// Prints the data rows, then the address rows under the empty row 3136. Flags other than 0 and 1
// drop rows 3111 and 3227, because OneZeroText then returns false.
void CNumDisplayReportWriter::PrintDataRows(NumDisplayRecord& display)
{
    PrintTextIdLine(3108, 0);
    CString text;
    GetDataKindText(static_cast<int32_t>(display.DataKind()), text);
    PrintTextIdValue(3051, text, 1);
    PrintTextIdValue(3109, FormatNumber(display.Count3109()), 1);
    // Number base 1 is the one LimitText prints in hexadecimal; it has no digit rows.
    if (display.NumberBase() != 1)
        PrintDigitRows(display.Flag3110(), display.Count5204(), display.Row5205EnableFlag(),
                       display.Style5205());
    if (OneZeroText(display.Flag3111(), text))
        PrintTextIdValue(3111, text, 1);
    if (IsWideDataKind(display.DataKind()) && OneZeroText(display.Flag3227(), text))
        PrintTextIdValue(3227, text, 1);
    PrintTextIdValue(3136, CString(), 0);
    PrintTextIdValue(3138, AddressText(display.Address3138()), 1);
    PrintTextIdValue(3179, display.Flag3179() == 1 ? AddressText(display.Address3179()) : PrintText(TEXT_NO),
                     1);
}

// Prints the limits, then the rows under heading 3165 if at least one limit is enabled. With
// enable values 0 and 1 those rows appear; with 0 and 0 the method returns before the heading.
void CNumDisplayReportWriter::PrintLimitBlock(NumDisplayRecord& display)
{
    PrintTextIdLine(3119, 0);
    PrintLimitRows(LimitsOf(display));
    if (display.FirstLimitEnabled() != 1 && display.SecondLimitEnabled() != 1)
        return;
    PrintTextIdLine(3165, 0);
    CString text;
    if (OneZeroText(display.Flag3127(), text))
        PrintTextIdValue(3127, text, 1);
    // A flag other than 0 or 1 prints no row at all, unlike row 3179, where anything but 1 prints
    // the no text.
    if (display.Flag3142() == 1)
        PrintTextIdValue(3142, AddressText(display.Address3142()), 1);
    else if (display.Flag3142() == 0)
        PrintTextIdValue(3142, PrintText(TEXT_NO), 1);
}
