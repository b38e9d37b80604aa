/*
 * Prints the report of a numeric input part. Write first settles whether the part takes input, and
 * that choice adds or drops the input kind, address and limit rows and shortens the data rows. The
 * name, design, colour, font, block, option, security and comment rows are printed in both cases.
 * Digit, limit, font and option rows come from the numeric base class.
 */
#include "CNumInputReportWriter.h"

#include "Records/ScreenObjects/NumInputRecord.h"

namespace
{
constexpr int kSet = 3044;
constexpr int kSignShownText = 29136;

// Selects the data kinds that get row 3227.
bool IsWideDataKind(uint32_t kind)
{
    return kind == 4 || kind == 5 || kind == 6;
}
} // namespace

void CNumInputReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 5203);
    NumInputRecord& input = Record<NumInputRecord>();
    // Only a flag of exactly 1 turns the input rows off; 0 and any other value keep them.
    const bool withInput = input.m_InputFlag != 1;
    PrintTextIdValue(1005, input.NameText(), 0);
    PrintTextIdValue(3228, YesNoText(input.m_InputFlag), 0);
    if (withInput)
        PrintInputKindRows(input);
    PrintDataRows(input, withInput);
    if (withInput)
        PrintAddressRows(input);
    PrintDesignRow(input);
    PrintDesignColourBlock(input, input.FirstFillForeground(), input.FirstFillBackground(),
                           input.FirstFillPattern());
    PrintColourRow(3105, input.PartColour(), 0);
    PrintPositionRows(input);
    PrintFontRows(input, input.Style3113());
    PrintBlockRows(input);
    PrintTextIdValue(3252, YesNoText(input.Flag3252()), 0);
    PrintOptionValueRows(input);
    if (withInput)
        PrintInputLimitRows(input);
    PrintTextIdLine(3133, 0);
    // Only the two user group rows depend on active security; rows 3255, 3259 and 3260 below are
    // printed regardless.
    if (IsSecurityActive())
    {
        PrintTextIdValue(12006, SecurityName(input.m_FirstUserGroup), 1);
        PrintTextIdValue(12005, SecurityName(input.m_SecondUserGroup), 1);
    }
    PrintTextIdValue(3255, YesNoText(input.Row3255Flag()), 1);
    PrintTextIdValue(3259, input.m_Condition1Enabled == 1 ? input.m_ConditionTexts[0] : PrintText(TEXT_NO), 1);
    PrintTextIdValue(3260, input.m_Condition2Enabled == 1 ? input.m_ConditionTexts[1] : PrintText(TEXT_NO), 1);
    PrintCommentRow(input);
    EndTable();
}

// Mode3230 decides the rows: 0 adds the number in row 1006 and a corner, 1 has neither, and any
// other value has the corner alone.
void CNumInputReportWriter::PrintInputKindRows(NumInputRecord& input)
{
    PrintTextIdLine(3229, 0);
    CString text;
    KeypadKindText(static_cast<int32_t>(input.Mode3230()), text);
    PrintTextIdValue(3230, text, 1);
    if (input.Mode3230() == 0)
        PrintTextIdValue(1006, FormatNumber(input.Number1006()), 1);
    // A keypad opens at the corner the record keeps; no screen file keeps a standard-position choice,
    // so the keypad row names that corner. The no-keypad kind has none.
    if (input.Mode3230() != 1)
    {
        CString corner;
        corner.Format("%d, %d", static_cast<int>(input.PointX3107()), static_cast<int>(input.PointY3107()));
        PrintTextIdValue(3234, corner, 1);
    }
    GetSwitchText(static_cast<int32_t>(input.NumberBase()), text);
    PrintTextIdValue(3134, text, 0);
}

// Without input this prints the heading and the count in row 3109, then stops, since the remaining
// rows describe entered data.
void CNumInputReportWriter::PrintDataRows(NumInputRecord& input, bool withInput)
{
    PrintTextIdLine(3108, 0);
    CString text;
    if (withInput)
    {
        GetDataKindText(static_cast<int32_t>(input.DataKind()), text);
        PrintTextIdValue(3051, text, 1);
    }
    PrintTextIdValue(3109, FormatNumber(input.Count3109()), 1);
    if (!withInput)
        return;
    // Digit rows need base 0 here, whereas the numeric display prints them for every base but 1; a
    // base of 2 would get them there and not here.
    if (input.NumberBase() == 0)
        PrintDigitRows(input.Flag3110(), input.Count5204(), input.Row5205EnableFlag(), input.Style5205());
    // The input page's box of this word is the sign's, where the display's is the leading zeros'.
    if (OneZeroText(input.Flag3111(), text))
        PrintTextIdValue(kSignShownText, text, 1);
    // YesNoText is used without a range check, so a wide kind always gets this row, while the
    // display drops it for a flag above 1.
    if (IsWideDataKind(input.DataKind()))
        PrintTextIdValue(3227, YesNoText(input.Flag3227()), 1);
}

// Row 3170 is dropped for a flag other than 0 or 1. The last three rows depend on Mode3230 and
// Mode3130 together.
void CNumInputReportWriter::PrintAddressRows(NumInputRecord& input)
{
    PrintTextIdLine(3112, 0);
    PrintTextIdValue(3004, AddressText(input.Address3004()), 1);
    if (input.Flag3170() == 1)
        PrintTextIdValue(3170, AddressText(input.MainAddressHandle()), 1);
    else if (input.Flag3170() == 0)
        PrintTextIdValue(3170, PrintText(TEXT_NOT_SET), 1);
    const bool blockInput = input.Mode3230() == 1;
    if (blockInput)
        PrintTextIdValue(3117, YesNoText(static_cast<uint32_t>(input.Mode3130())), 0);
    // Row 3235 is left out only if both modes are 1. With Mode3230 at 1 and Mode3130 at 0, rows
    // 3117 and 3235 both appear; with Mode3230 at 0, row 3235 appears whatever Mode3130 holds.
    if (!(blockInput && input.Mode3130() == 1))
        PrintTextIdValue(3235, YesNoText(static_cast<uint32_t>(input.Flag3235())), 0);
    PrintTextIdValue(3236, YesNoText(static_cast<uint32_t>(input.Flag3236())), 0);
}

// Mode3130 picks the layout. Mode 0 prints colour 3114 and row 3116, with colour 3115 only while
// Flag3116 is 0; mode 1 prints row 3117 and colour 3115; any other value leaves the heading alone.
void CNumInputReportWriter::PrintBlockRows(NumInputRecord& input)
{
    PrintTextIdLine(3130, 0);
    if (input.Mode3130() == 0)
    {
        PrintColourRow(3114, input.Colour3114(), 1);
        if (input.Flag3116() == 0)
        {
            PrintColourRow(3115, input.Colour3115(), 1);
            PrintTextIdValue(3116, PrintText(TEXT_NOT_SET), 1);
        }
        else
            PrintTextIdValue(3116, PrintText(kSet), 1);
    }
    else if (input.Mode3130() == 1)
    {
        PrintTextIdValue(3117, PrintText(kSet), 0);
        PrintColourRow(3115, input.Colour3115(), 1);
    }
}

// The operation condition rows are printed here, so a part without input gets neither limits nor
// conditions. A Flag3142 other than 0 or 1 leaves heading 3262 without a row.
void CNumInputReportWriter::PrintInputLimitRows(NumInputRecord& input)
{
    PrintTextIdLine(3119, 0);
    PrintLimitRows(LimitsOf(input));
    PrintTextIdLine(3262, 0);
    if (input.Flag3142() == 1)
        PrintTextIdValue(3263, AddressText(input.Address3142()), 1);
    else if (input.Flag3142() == 0)
        PrintTextIdValue(3263, PrintText(TEXT_NOT_SET), 1);
    PrintTextIdLine(3049, 0);
    PrintOperationConditionRows(input);
}
