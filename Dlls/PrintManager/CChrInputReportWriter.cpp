/*
 * Prints the report rows of a character input part. An input flag of 1 marks a part without input,
 * for which Write leaves out the input kind, first character count, address and condition rows;
 * design, position, font, block and security rows are printed for both sorts. The helpers only add
 * rows to the table Write has opened, so their call order is the order on paper. Input kind and
 * block mode are read in more than one helper, and the rows of each must agree on their meaning.
 */
#include "CChrInputReportWriter.h"

#include "CodeTextTable.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kNoAddressText = 3167;
constexpr int kSet = 3044;

// The font manager's name of the panel font of a character set.
CString CharsetFontName(uint8_t charsetNumber)
{
    // The structure carries both the request and the answer: the character set number goes in, and
    // the font number is read back from the same object.
    PanelFontInfo font;
    font.m_CharsetNumber = charsetNumber;
    // A zero answer leaves no font number to rely on, so the name is empty and the caller prints a
    // row without a value.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CHARSET_FONT, 0, Ptr(font)) == 0)
        return CString();
    return CReportWriter::PanelFontName(static_cast<uint32_t>(font.m_FontNumber));
}

} // namespace

void CChrInputReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 5601);
    ChrInputRecord& input = Record<ChrInputRecord>();
    // The sense is inverted: 1 switches the input rows off, and any other value keeps them. Row
    // 3228 prints the flag as stored, not this derived value.
    const bool withInput = input.m_InputFlag != 1;
    PrintTextIdValue(1005, input.NameText(), 0);
    PrintTextIdValue(3228, YesNoText(input.m_InputFlag), 0);
    if (withInput)
        PrintInputKindRows(input);
    PrintTextIdLine(3171, 0);
    if (withInput)
        PrintTextIdValue(5603, FormatNumber(input.CharacterCount1()), 1);
    PrintTextIdValue(5604, FormatNumber(input.CharacterCount2()), 1);
    if (withInput)
        PrintAddressRows(input);
    PrintDesignRow(input);
    PrintColourRow(3105, input.PartColour(), 0);
    PrintDesignColourBlock(input, input.FirstFillForeground(), input.FirstFillBackground(),
                           input.FirstFillPattern());
    PrintPositionRows(input);
    PrintFontRows(input);
    PrintBlockRows(input);
    PrintTextIdValue(3246, YesNoText(input.AddressOptionFlag()), 0);
    PrintTextIdValue(3253, YesNoText(input.Flag3253()), 0);
    // The address row needs the flag to be exactly 1; row 3246 above shows the flag's state in
    // either case.
    if (input.AddressOptionFlag() == 1)
        PrintTextIdValue(3128, AddressText(input.OptionAddressHandle()), 0);
    if (withInput)
    {
        PrintTextIdLine(3049, 0);
        PrintOperationConditionRows(input);
    }
    PrintTextIdLine(3133, 0);
    // Without active security the two user group rows are left out, but the 3133 heading stays
    // because row 3255 and the comment still follow it.
    if (IsSecurityActive())
    {
        PrintTextIdValue(12006, SecurityName(input.m_FirstUserGroup), 1);
        PrintTextIdValue(12005, SecurityName(input.m_SecondUserGroup), 1);
    }
    PrintTextIdValue(3255, YesNoText(input.Row3255Flag()), 1);
    PrintCommentRow(input);
    EndTable();
}

void CChrInputReportWriter::PrintInputKindRows(ChrInputRecord& input)
{
    PrintTextIdLine(3229, 0);
    CString text;
    KeypadKindText(static_cast<int32_t>(input.InputKind()), text);
    PrintTextIdValue(3230, text, 1);
    // The screen number belongs to kind 0 alone. Kind 0 thus prints rows 3230, 1006 and 3234, kind
    // 1 only 3230, and other kinds 3230 and 3234.
    if (input.InputKind() == 0)
        PrintTextIdValue(1006, FormatNumber(input.ScreenNumber()), 1);
    // A keypad opens at the corner the record keeps; no screen file keeps a standard-position choice,
    // so the keypad row names that corner. The no-keypad kind has none.
    if (input.InputKind() != 1)
        PrintTextIdValue(3234,
                         FormatNumber(input.PositionX()) + PrintText(3164) + FormatNumber(input.PositionY()), 1);
}

void CChrInputReportWriter::PrintAddressRows(ChrInputRecord& input)
{
    PrintTextIdLine(3112, 0);
    const uint32_t address = input.InputAddressHandle();
    PrintTextIdValue(3004, address == 0 ? PrintText(kNoAddressText) : AddressText(address), 1);
    // Flag 1 prints the address and flag 0 the "not set" text; another value prints no 3172 row.
    if (input.OperationAddressFlag() == 1)
        PrintTextIdValue(3172, AddressText(input.MainAddressHandle()), 1);
    else if (input.OperationAddressFlag() == 0)
        PrintTextIdValue(3172, PrintText(TEXT_NOT_SET), 1);
    const bool blockInput = input.InputKind() == 1;
    if (blockInput)
        PrintTextIdValue(3117, YesNoText(static_cast<uint32_t>(input.BlockMode())), 0);
    // Row 3235 is dropped only when kind 1 meets block mode 1. Kind 1 with mode 0 prints both 3117
    // and 3235; the other kinds print 3235 without 3117.
    if (!(blockInput && input.BlockMode() == 1))
        PrintTextIdValue(3235, YesNoText(static_cast<uint32_t>(input.Flag3235())), 0);
    PrintTextIdValue(3236, YesNoText(static_cast<uint32_t>(input.Flag3236())), 0);
}

void CChrInputReportWriter::PrintFontRows(ChrInputRecord& input)
{
    PrintTextIdLine(3104, 0);
    PrintTextIdValue(3021, CharsetFontName(input.CharacterSetNumber()), 0);
    PrintTextIdValue(3150, FontSizeText(input.FontSizeNumber()), 0);
    CString text;
    GetValueWeightText(static_cast<int32_t>(input.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(input);
    FrameStyleText(static_cast<int32_t>(input.FrameStyle()), text);
    PrintTextIdValue(3113, text, 0);
}

void CChrInputReportWriter::PrintBlockRows(ChrInputRecord& input)
{
    PrintTextIdLine(3130, 0);
    // In mode 0 the second colour is shown only while the block flag is 0, and row 3116 then reads
    // "not set"; a nonzero flag hides that colour and reads "set". Mode 1 has only the second
    // colour. Any other mode leaves just the heading.
    if (input.BlockMode() == 0)
    {
        PrintColourRow(3114, input.BlockColour1(), 1);
        if (input.BlockFlag() == 0)
            PrintColourRow(3115, input.BlockColour2(), 1);
        PrintTextIdValue(3116, PrintText(input.BlockFlag() != 0 ? kSet : TEXT_NOT_SET), 1);
    }
    else if (input.BlockMode() == 1)
    {
        PrintTextIdValue(3117, PrintText(kSet), 0);
        PrintColourRow(3115, input.BlockColour2(), 1);
    }
}
