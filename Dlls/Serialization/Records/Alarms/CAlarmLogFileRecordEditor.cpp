// The alarm log between its stored blocks and the editor's record: the header and texts, the line
// height with the text scales, options, colours and style flags, the list area cut to whole lines,
// the font code, the log values and point, the six columns and the design with its attribute lists.
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

using namespace AlarmLogFields;
using namespace AlarmPartFields;

namespace
{
// Both style flags share one byte: A alone gives 0x01, B alone 0x10, and both give 0x11.
constexpr uint8_t kStyleBitA = 0x01, kStyleBitB = 0x10;
constexpr int kLineHeightModeBit = 1;
constexpr uint8_t kLogModeStored = 1;
constexpr uint32_t kLogModeOn = 4, kLogModeOff = 3;
constexpr uint32_t kNoDateChoice = 5;
constexpr int32_t kNoExtraValue = -1;
constexpr uint8_t kGroupModeBit = 0x01, kGroupSecondZeroBit = 0x02;
constexpr int kGroupModeShift = 3;
constexpr uint32_t kHighestGroupMode = 4, kGroupSecondNotZero = 2;
constexpr int kGroupWithoutFlags = 2;

// The bit of each option in the first option byte; bit 1 is the line-height mode.
constexpr int kOptionBits[] = {0, 2, 3, 4, 5, 6};

// Const is cast away because the field accessors and private helpers take a non-const record. No
// copy is made, so a write through the result lands in the caller's record.
AlarmLogRecord& AsLog(const ScreenObjectRecord& editorRecord)
{
    return const_cast<AlarmLogRecord&>(static_cast<const AlarmLogRecord&>(editorRecord));
}

// Only the named bit changes: 0x05 with bit 1 set becomes 0x07. Bits that no option uses, such as
// bit 7 of the first option byte, therefore keep the value they had in the record.
void SetBit(uint8_t& byte, int bit, bool set)
{
    byte = static_cast<uint8_t>(set ? byte | (1u << bit) : byte & ~(1u << bit));
}

bool TestBit(uint8_t byte, int bit)
{
    // The shift binds tighter than the mask, so the bit is moved to position 0 before it is
    // tested.
    return (byte >> bit & 1u) != 0;
}

uint8_t StyleByte(uint32_t flagA, uint32_t flagB)
{
    return static_cast<uint8_t>((flagA != 0 ? kStyleBitA : 0) | (flagB != 0 ? kStyleBitB : 0));
}

// Date choices 0 to 4 set bit 0 with the choice in bits 3 to 5; time choices 0, 1 and 2 set bit 1, bits 1
// and 2, and bit 2; other choices set nothing.
uint8_t ColumnFlagsOf(uint32_t choiceA, uint32_t choiceB)
{
    // Choices 3 and 1 give 0x01 | 0x18 = 0x19, then 0x19 | 0x06 = 0x1F. A first choice of 5 leaves
    // bits 0 and 3 to 5 clear.
    uint8_t flags = choiceA <= 4 ? static_cast<uint8_t>(0x01 | choiceA << 3) : 0;
    if (choiceB == 0)
        flags |= 0x02;
    else if (choiceB == 1)
        flags |= 0x06;
    else if (choiceB == 2)
        flags |= 0x04;
    return flags;
}

// Reverses ColumnFlagsOf: 0x1F gives 0x1F >> 3 & 7 = 3 and, with bits 1 and 2 set, 1. With bit 1
// clear the second choice is 2 whatever bit 2 holds, so a choice stored as no bits at all comes
// back as 2.
void ColumnChoicesOf(uint8_t flags, uint32_t& choiceA, uint32_t& choiceB)
{
    choiceA = TestBit(flags, 0) ? (flags >> 3 & 0x07u) : kNoDateChoice;
    if (TestBit(flags, 1))
        choiceB = TestBit(flags, 2) ? 1 : 0;
    else
        choiceB = 2;
}

} // namespace

void CAlarmLogFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    AlarmLogRecord& log = AsLog(editorRecord);
    CNoConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = log.m_Comment;
    // The length covers the class header with the padded name and comment, so both texts must be
    // final here. ColumnsOffset starts from this length, and a later change of either text would
    // shift both offsets.
    m_Class.m_Head.m_Length =
        StoredBlockLength(sizeof m_Class + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Class.m_CommentFlag = CommentCheck(log) == 1 ? 1 : 0;
    DisplayFromEditor(log);
    ColumnsFromEditor(log);
    AlarmPartSteps::LayerDesignFromEditor(*this, log, m_Design);
    // The offsets come last because they need the header length and the new captions. OffsetsAgree
    // later compares the stored values with the same two sums.
    m_Offsets.m_DesignOffset = LayoutOffset();
    m_Offsets.m_NextOffset = ColumnsOffset();
}

void CAlarmLogFileRecord::DisplayFromEditor(AlarmLogRecord& log)
{
    m_Display.m_DesignNumber = AlarmPartFields::StoredDesignNumber(log);
    // Line height and both scales come out of one conversion and belong together. They are set
    // early because ListAreaFromEditor needs the converted line height.
    const AlarmPartSteps::TextScales scales =
        AlarmPartSteps::TextScalesFromEditor(TextWidthScale(log), TextHeightScale(log),
                                             static_cast<int16_t>(LineHeight(log)), LineHeightMode(log));
    m_Display.m_LineHeight = scales.lineHeight;
    m_Display.m_HeightScale = scales.height;
    m_Display.m_WidthScale = scales.width;
    // Options 1 to 6 go to bits 0, 2, 3, 4, 5 and 6; the gap at bit 1 is filled by the line-height
    // mode below.
    for (int option = 1; option <= 6; ++option)
        SetBit(m_Display.m_OptionFlags, kOptionBits[option - 1], LogOption(log, option) != 0);
    SetBit(m_Display.m_OptionFlags, kLineHeightModeBit, LineHeightMode(log) != 0);
    uint8_t* colours[] = {&m_Display.m_Colour1, &m_Display.m_Colour2, &m_Display.m_Colour3,
                          &m_Display.m_Colour4, &m_Display.m_Colour5, &m_Display.m_Colour6};
    for (int colour = 1; colour <= 6; ++colour)
        *colours[colour - 1] = ColourNumberOf(LogColour(log, colour));
    m_Display.m_PartColour = ColourNumberOf(AlarmPartFields::PartColour(log));
    m_Display.m_Style1 = StyleByte(LogStyleA(log, 1), LogStyleB(log, 1));
    m_Display.m_Style2 = StyleByte(LogStyleA(log, 2), LogStyleB(log, 2));
    m_Display.m_Style3 = StyleByte(LogStyleA(log, 3), LogStyleB(log, 3));
    // Without option 2 the fourth style repeats the first, so m_Style1 must be set before this
    // line. DisplayToEditor applies the same rule when it reads the styles.
    m_Display.m_Style4 =
        LogOption(log, 2) == 1 ? StyleByte(LogStyleA(log, 4), LogStyleB(log, 4)) : m_Display.m_Style1;
    ListAreaFromEditor(log);
    // The copies are taken after the colours have been converted; any code that changes colour 1
    // or the part colour must renew them too.
    m_Display.m_Colour1Copy = m_Display.m_Colour1;
    m_Display.m_PartColourCopy = m_Display.m_PartColour;
    // The font code already in the record is an input here as well as the target, so it must not
    // be cleared beforehand.
    m_Display.m_FontCode =
        AlarmPartSteps::FontCodeFromEditor(FontNumber(log), UseTextNumbers(log) != 0, m_Display.m_FontCode);
    m_Display.m_TextKind = AlarmPartSteps::TextKindToFile(TextKind(log));
    m_Display.m_LogValue = static_cast<uint16_t>(LogValue(log));
    // Only mode 4 is stored as 1. Any other mode is stored as 0 and comes back as 3.
    m_Display.m_LogMode = LogMode(log) == kLogModeOn ? kLogModeStored : 0;
    // Options 7, 8, 9 and 10 take bits 0, 1, 2 and 5 of the second byte; the remaining bits stay
    // as they were.
    SetBit(m_Display.m_OptionFlags2, 0, LogOption(log, 7) != 0);
    SetBit(m_Display.m_OptionFlags2, 1, LogOption(log, 8) == 1);
    SetBit(m_Display.m_OptionFlags2, 2, LogOption(log, 9) == 1);
    SetBit(m_Display.m_OptionFlags2, 5, LogOption(log, 10) != 0);
    m_Display.m_TextNumbers = UseTextNumbers(log) == 1 ? 1 : 0;
    // The call chooses between the display block and the library block, and writes nothing when
    // the format has no security levels.
    SetLevelPair(0, static_cast<int32_t>(SecurityNumber(log)));
    // The casts read the low 16 bits as signed before scaling, so 65531 is scaled as -5.
    CPoint point(static_cast<int16_t>(LogPointX(log)), static_cast<int16_t>(LogPointY(log)));
    AlarmPartSteps::ScalePoint(point);
    m_Display.m_LogPointX = static_cast<int16_t>(point.x);
    m_Display.m_LogPointY = static_cast<int16_t>(point.y);
    // Options 11 to 14 take bits 0 to 3 of the third byte.
    for (int option = 11; option <= 14; ++option)
        SetBit(m_Display.m_OptionFlags3, option - 11, LogOption(log, option) != 0);
    const bool extra = LogExtraEnabled(log) != 0;
    m_Display.m_ExtraEnabled = extra ? 1 : 0;
    // When the extra setting is off, both values are stored as -1 whatever the editor holds, so
    // its numbers do not survive a save.
    m_Display.m_ExtraValue1 = extra ? LogExtraValue(log, 1) : kNoExtraValue;
    m_Display.m_ExtraValue2 = extra ? LogExtraValue(log, 2) : kNoExtraValue;
}

// The part is laid out at its converted corners; the list keeps the title row and whole lines.
void CAlarmLogFileRecord::ListAreaFromEditor(AlarmLogRecord& log)
{
    // Both corners must be converted before the message is sent, because the receiver is given
    // this same record to lay out.
    AlarmPartSteps::ScalePoint(log.m_StartPoint);
    AlarmPartSteps::ScalePoint(log.m_EndPoint);
    // The zeros are what remains if the message writes nothing: left, top and right are then 0 and
    // the inner corner is (1, 1).
    int32_t area[4] = {0, 0, 0, 0};
    // The receiver gets the address of a local array that is read right after the call, so the
    // request has to be finished when SendToSlot returns.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_LAYER, reinterpret_cast<WPARAM>(&log),
               reinterpret_cast<LPARAM>(area));
    for (int i = 0; i < 3; ++i)
        m_Display.m_ListArea[i] = static_cast<int16_t>(area[i]);
    // The bottom is not copied like the other three sides: it is worked out from top, bottom,
    // stored line height and text height scale.
    m_Display.m_ListArea[3] =
        AlarmPartSteps::ListBottomOfLog(area[1], area[3], m_Display.m_LineHeight, TextHeightScale(log));
    // The inner corner lies one unit inside the list: left 10 and top 20 give 11 and 21.
    m_Display.m_ListLeftInner = static_cast<int16_t>(area[0] + 1);
    m_Display.m_ListTopInner = static_cast<int16_t>(area[1] + 1);
}

void CAlarmLogFileRecord::ColumnsFromEditor(AlarmLogRecord& log)
{
    const bool byNumbers = UseTextNumbers(log) != 0;
    for (int number = 1; number <= kColumns; ++number)
    {
        AlarmLogColumnBlock& block = m_Columns[number - 1];
        AlarmLogColumn& column = Column(log, number);
        CString& caption = m_Captions[number - 1];
        if (number <= kEditorColumns)
        {
            block.m_Value = ColumnValue(column);
            block.m_CaptionNumber = static_cast<uint16_t>(ColumnTextNumber(column));
            // Column 2 has no choices, so its flags are stored as 0 and ColumnsToEditor does not
            // decode them.
            block.m_Flags = number == 2 ? 0 : ColumnFlagsOf(ColumnChoiceA(column), ColumnChoiceB(column));
            // With text numbers in use the caption is stored empty, and the number alone names the
            // text.
            caption = byNumbers ? CString() : ColumnCaption(column);
        }
        else
            caption = ColumnCaption(column);
        // The length includes the padded caption, so it must be computed after the caption has
        // been chosen.
        block.m_Length = static_cast<uint16_t>(sizeof block + PaddedSize(caption));
    }
}

void CAlarmLogFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    AlarmLogRecord& log = AsLog(editorRecord);
    CNoConditionPartFileRecord::ToEditorObject(editorRecord);
    // These fields are set after the base class has filled the record, so the values given here
    // are the ones that stand.
    log.m_AppearanceMode = 0;
    log.m_TypeCode = kKindCode;
    log.m_Comment = m_ObjectComment;
    CommentCheck(log) = m_Class.m_CommentFlag == 1 ? 1 : 0;
    DisplayToEditor(log);
    GetLevelPair(editorRecord);
    ColumnsToEditor(log);
    // This step comes last because it sends the record to the representation manager, which should
    // see the design number and display values already loaded.
    DesignToEditor(log);
}

void CAlarmLogFileRecord::DisplayToEditor(AlarmLogRecord& log) const
{
    AlarmPartFields::TakeStoredDesignNumber(log, m_Display.m_DesignNumber);
    LineHeight(log) = static_cast<uint16_t>(m_Display.m_LineHeight);
    LineHeightMode(log) = TestBit(m_Display.m_OptionFlags, kLineHeightModeBit) ? 1 : 0;
    for (int option = 1; option <= 6; ++option)
        LogOption(log, option) = TestBit(m_Display.m_OptionFlags, kOptionBits[option - 1]) ? 1 : 0;
    const uint8_t colours[] = {m_Display.m_Colour1, m_Display.m_Colour2, m_Display.m_Colour3,
                               m_Display.m_Colour4, m_Display.m_Colour5, m_Display.m_Colour6};
    // The editor's present colour is handed over with each stored number, so these slots must hold
    // a valid value before the load.
    for (int colour = 1; colour <= 6; ++colour)
        LogColour(log, colour) = ColourValueOf(colours[colour - 1], LogColour(log, colour));
    AlarmPartFields::PartColour(log) =
        ColourValueOf(m_Display.m_PartColour, AlarmPartFields::PartColour(log));
    // The fourth stored style counts only when bit 2, option 2, is set; otherwise the first style
    // is used in its place.
    const uint8_t styles[] = {m_Display.m_Style1, m_Display.m_Style2, m_Display.m_Style3,
                              TestBit(m_Display.m_OptionFlags, 2) ? m_Display.m_Style4 : m_Display.m_Style1};
    for (int style = 1; style <= 4; ++style)
    {
        LogStyleA(log, style) = (styles[style - 1] & kStyleBitA) != 0 ? 1 : 0;
        LogStyleB(log, style) = (styles[style - 1] & kStyleBitB) != 0 ? 1 : 0;
    }
    FontNumber(log) = AlarmPartSteps::FontNumberOfCode(m_Display.m_FontCode, FontNumber(log));
    TextKind(log) = AlarmPartSteps::TextKindToEditor(m_Display.m_TextKind);
    TextHeightScale(log) =
        static_cast<uint32_t>(NumericPartSteps::MagnificationToEditor(m_Display.m_HeightScale));
    TextWidthScale(log) =
        static_cast<uint32_t>(NumericPartSteps::MagnificationToEditor(m_Display.m_WidthScale));
    LogValue(log) = m_Display.m_LogValue;
    LogMode(log) = m_Display.m_LogMode == kLogModeStored ? kLogModeOn : kLogModeOff;
    LogOption(log, 7) = TestBit(m_Display.m_OptionFlags2, 0) ? 1 : 0;
    LogOption(log, 8) = TestBit(m_Display.m_OptionFlags2, 1) ? 1 : 0;
    LogOption(log, 9) = TestBit(m_Display.m_OptionFlags2, 2) ? 1 : 0;
    LogOption(log, 10) = TestBit(m_Display.m_OptionFlags2, 5) ? 1 : 0;
    UseTextNumbers(log) = m_Display.m_TextNumbers != 0 ? 1 : 0;
    LogPointX(log) = static_cast<uint16_t>(m_Display.m_LogPointX);
    LogPointY(log) = static_cast<uint16_t>(m_Display.m_LogPointY);
    for (int option = 11; option <= 14; ++option)
        LogOption(log, option) = TestBit(m_Display.m_OptionFlags3, option - 11) ? 1 : 0;
    LogExtraEnabled(log) = m_Display.m_ExtraEnabled != 0 ? 1 : 0;
    // The two values are copied even when the extra setting is off, in which case a record saved
    // from the editor holds -1 in both.
    LogExtraValue(log, 1) = m_Display.m_ExtraValue1;
    LogExtraValue(log, 2) = m_Display.m_ExtraValue2;
}

void CAlarmLogFileRecord::ColumnsToEditor(AlarmLogRecord& log) const
{
    for (int number = 1; number <= kColumns; ++number)
    {
        const AlarmLogColumnBlock& block = m_Columns[number - 1];
        AlarmLogColumn& column = Column(log, number);
        ColumnCaption(column) = m_Captions[number - 1];
        // For columns 5 and 6 just the caption is loaded; the editor's other column fields keep
        // what they held.
        if (number > kEditorColumns)
            continue;
        ColumnValue(column) = block.m_Value;
        ColumnTextNumber(column) = block.m_CaptionNumber;
        // The choices of column 2 are left as the editor's record has them, since its flags carry
        // none.
        if (number != 2)
            ColumnChoicesOf(block.m_Flags, ColumnChoiceA(column), ColumnChoiceB(column));
    }
}

// A design value other than the one the representation manager now gives is kept as the part's own.
void CAlarmLogFileRecord::DesignToEditor(AlarmLogRecord& log) const
{
    CByteTripleArrays current;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_LAYER_ATTRIBUTES, reinterpret_cast<WPARAM>(&log),
               reinterpret_cast<LPARAM>(&current));
    // When both values are equal, m_NumberEnabled and m_Number are left untouched here, not
    // cleared.
    if (current.m_FirstValue != m_Design.m_DesignValue)
    {
        log.m_NumberEnabled = 1;
        log.m_Number = m_Design.m_DesignValue;
    }
    AlarmPartSteps::LayerDesignToEditor(*this, m_Design, log);
}

void CAlarmLogFileRecord::ConvertTextGroups(AlarmLogRecord& held, AlarmLogRecord& log) const
{
    for (int number = 1; number <= kEditorColumns; ++number)
    {
        const AlarmLogColumnBlock& block = m_Columns[number - 1];
        AlarmLogColumn& column = Column(log, number);
        ColumnCaption(column) = m_Captions[number - 1];
        ColumnValue(column) = block.m_Value;
        if (number != kGroupWithoutFlags)
        {
            // Flags 0x19 give mode 3. Flags 0x39 give mode 7, which is above 4, so the choice of
            // the held record is used.
            const uint32_t mode = static_cast<uint32_t>(block.m_Flags >> kGroupModeShift & 0x07);
            if ((block.m_Flags & kGroupModeBit) == 0)
                ColumnChoiceA(column) = kNoDateChoice;
            else
                ColumnChoiceA(column) =
                    mode <= kHighestGroupMode ? mode : ColumnChoiceA(Column(held, number));
            // Unlike ColumnChoicesOf, this ignores bit 2 and cannot give 1: flags 0x1F give 0 here
            // but 1 there.
            ColumnChoiceB(column) = (block.m_Flags & kGroupSecondZeroBit) != 0 ? 0 : kGroupSecondNotZero;
        }
        // The sign is extended on purpose through int16_t: a stored 0xFFFE becomes 0xFFFFFFFE,
        // where ColumnsToEditor assigns the number without these casts.
        ColumnTextNumber(column) =
            static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(block.m_CaptionNumber)));
    }
}
