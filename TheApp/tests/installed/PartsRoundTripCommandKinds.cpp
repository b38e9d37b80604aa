// The print button's, multi-state parts', commands', timer's and video display's kinds of the round trip of
// the parts' sheets, and the kinds' variants of a second condition, magnifications, messages and fonts,
// each with the rows its sheet's pages set.
#include "PartsRoundTripRows.h"

namespace InstalledPartsRoundTripTests
{
// clang-format off
std::vector<PartKind> CommandAndVariantKinds()
{
    // The list is built anew on each call, but the rows are not: an entry holds a function without
    // captures, either a lambda or a named one such as MagnificationRows, and its rows come into
    // being when that function is called. One type has several entries because some settings
    // exclude each other, as m_PartsOption1 is 1 in one bit command and 5 in the next; the label
    // tells them apart. A fourth value keeps the entry to the named series. A fifth leaves that
    // series out, and needs nullptr in the fourth place, as the half-size font 21 entry does for
    // Seva.
    return {
    {"print button", TYPE_PRINT_BUTTON, [] { return Join({CommentRows(), NameRows(), TimedRows(), InputOptionRows(), LabelRows(), ButtonViewAndGroupRows(), {
        PART_ROW(PrintButtonRecord, PrintMode(), 2u),
        PART_ROW(PrintButtonRecord, SecondPrintOption(), 1u),
        PART_ROW(PrintButtonRecord, m_CommentFlag, 1u)}, LampAddressRows<PrintButtonRecord>("X0146"),
        OperationTriggerRows("X0147")}); }, nullptr, "Rask"},
    {"print button printing a report", TYPE_PRINT_BUTTON, [] { return PartRows{
        PART_ROW(PrintButtonRecord, FirstPrintOption(), 1u)}; }, nullptr, "Rask"},
    {"multi lamp", TYPE_MULTI_LAMP, [] { return Join({CommentRows(), NameRows(), DisplayGroupRows(), PartTriggerRows("X0171"), {
        PART_ROW(MultiLampRecord, m_CommentFlag, 1u),
        PART_ROW(MultiLampRecord, m_Selector, 1u),
        PART_ADDRESS_ROW(MultiLampRecord, m_MonitoredAddress, "D00190"),
        MultiLampStatesRow(),
        PART_ROW(MultiLampRecord, m_ApplyToFollowing, 1u),
        PART_ROW(MultiLampRecord, m_DefaultStateEdited, 1u),
        PART_ROW(MultiLampRecord, m_ButtonColour, 0x0000FFu),
        PART_ROW(MultiLampRecord, m_HorizontalAlignment, 2u),
        PART_ROW(MultiLampRecord, m_VerticalAlignment, 4u),
        PART_ROW(MultiLampRecord, m_StyleWord, 2u, kNoMultiLampWeight)}}); }},
    {"multi lamp of two states", TYPE_MULTI_LAMP, [] { return PartRows{MultiLampStateLooksRow()}; }},
    // the panel font 25 is sized in points (type 10): the states' texts keep their point size
    {"multi lamp in a font sized in points", TYPE_MULTI_LAMP, [] { return PartRows{
        PART_ROW(PartsRecord, m_FontNumber, 25u),
        PART_ROW(PartsRecord, m_TextSize, uint8_t{18})}; }, "Seva"},
    {"multi lamp in a Windows font", TYPE_MULTI_LAMP, [] { return PartRows{
        PART_ROW(MultiLampRecord, m_FontNumber, 20u),
        PART_ROW(MultiLampRecord, m_OwnFontFlag, 1u),
        PART_CHARS_ROW(MultiLampRecord, m_SecondFont.m_LogFont.lfFaceName, "Courier New"),
        MultiLampStateFontsRow()}; }, "Seva"},
    {"multi button", TYPE_MULTI_BUTTON, [] { return Join({CommentRows(), TimedRows(), InputOptionRows(), LabelRows(), LampAddressRows<MultiButtonRecord>("X0251"), OperationGroupRows(), {
        PART_ROW(PartsRecord, m_Trigger.m_ConditionKind, 1u), FirstConditionRow("X0253"),
        PART_ROW(PartsRecord, m_Trigger.m_Note, CString("Fill when low")),
        PART_ROW(MultiButtonRecord, m_KindName, CString("Fill")),
        PART_ROW(MultiButtonRecord, m_OperationKind, 3),
        PART_ADDRESS_ROW(MultiButtonRecord, m_ReferenceHandle, "X0250"),
        PART_ROW(MultiButtonRecord, m_DefaultSubKind, uint32_t{TYPE_SCREEN_COMMAND}, kNoMultiButtonDefaultActionKind),
        PART_ROW(MultiButtonRecord, m_CommentFlag, 1u),
        ActionListRow(FiveActions("X0252"))}}); }},
    {"multi button printing", TYPE_MULTI_BUTTON, [] { return PartRows{ActionListRow({PrintAction()})}; }, nullptr, "Rask"},
    {"multi button in the detail view", TYPE_MULTI_BUTTON, [] { return PartRows{
        PART_ROW(MultiButtonRecord, m_CommentFlag, 1u), ActionListRow(DetailActions("D00260"))}; }},
    {"bit command", TYPE_BIT_COMMAND, [] { return Join({CommentRows(), NameRows(), CommandTriggerRows("X0202"), {
        PART_ADDRESS_ROW(BitCommandRecord, m_TargetAddress, "X0201"),
        PART_ROW(BitCommandRecord, m_PartsOption1, 1u),
        PART_ROW(BitCommandRecord, m_SecondCount, uint8_t{4})}}); }},
    {"bit command copying words", TYPE_BIT_COMMAND, [] { return PartRows{
        PART_ROW(BitCommandRecord, m_PartsOption1, 5u),
        PART_ADDRESS_ROW(BitCommandRecord, m_TargetAddress, "X0203"),
        PART_ADDRESS_ROW(BitCommandRecord, m_SourceAddress, "D00204"),
        PART_ROW(BitCommandRecord, m_SourceWordCount, uint8_t{3})}; }},
    {"word command", TYPE_WORD_COMMAND, [] { return Join({CommentRows(), NameRows(), CommandTriggerRows("X0403"), {
        PART_ADDRESS_ROW(WordCommandRecord, m_TargetAddress, "D00400"),
        PART_ROW(WordCommandRecord, m_PartsOption1, 6),
        PART_ROW(WordCommandRecord, m_DataType, 1),
        PART_ADDRESS_ROW(WordCommandRecord, m_OperandAddress, "D00401"),
        PART_ROW(WordCommandRecord, m_WriteMode, 1),
        PART_ADDRESS_ROW(WordCommandRecord, m_ValueAddress, "D00402")}}); }},
    {"word command writing two constants", TYPE_WORD_COMMAND, [] { return PartRows{
        PART_ROW(WordCommandRecord, m_PartsOption1, 2),
        PART_ADDRESS_ROW(WordCommandRecord, m_TargetAddress, "D00404"),
        PART_ROW(WordCommandRecord, m_SecondSpareWord, 1),
        PART_ROW(WordCommandRecord, m_Kind0RepeatCount, 4u),
        KindRow<WordCommandRecord>("FirstValue() and SecondValue()",
                                   [](WordCommandRecord& command)
                                   {
                                       // The two constants are reached through setters and
                                       // getters, not through a member that PART_ROW could name,
                                       // so KindRow takes a label, a function that sets the values
                                       // and one that reads them back as text. Both values belong
                                       // to one row, so this function has to set both before the
                                       // reader's text stands for the whole pair. The entry has no
                                       // row for m_DataType, so the values are set under whatever
                                       // data type the record already holds; 25 and 75 are whole
                                       // numbers and bring no fraction into it.
                                       command.SetFirstValue(25.0);
                                       // The second constant must differ from the first. With 25
                                       // and 75, a page or file that swaps the two gives 75 before
                                       // 25, and one that keeps a single value for both gives the
                                       // same number twice, so either loss changes the row's text.
                                       // With equal constants both mistakes would read back just
                                       // like a correct round trip.
                                       command.SetSecondValue(75.0);
                                   },
                                   [](WordCommandRecord& command)
                                   {
                                       // Both values go into one text, first then second, so a
                                       // change in either one changes the row's text. The space
                                       // keeps the border between them: without it 25 and 75 would
                                       // read 2575, the same as 257 and 5 or 2 and 575. A constant
                                       // added to the setting function has to be added here too,
                                       // or its loss would go unseen.
                                       return RecordMemberRows::AsText(command.FirstValue()) + " " +
                                              RecordMemberRows::AsText(command.SecondValue());
                                   })}; }},
    {"word command copying a block", TYPE_WORD_COMMAND, [] { return PartRows{
        PART_ROW(WordCommandRecord, m_PartsOption1, 5),
        // the detail view, which shows the counts
        PART_ROW(WordCommandRecord, m_CommentFlag, 1u),
        PART_ROW(WordCommandRecord, m_WriteMode, 1),
        PART_ADDRESS_ROW(WordCommandRecord, m_ValueAddress, "D00405"),
        PART_ADDRESS_ROW(WordCommandRecord, m_TargetAddress, "D00406"),
        PART_ROW(WordCommandRecord, m_FirstExtraAddressFlag, 1),
        PART_ADDRESS_ROW(WordCommandRecord, m_FirstExtraAddress, "D00407"),
        PART_ROW(WordCommandRecord, m_SecondExtraAddressFlag, 1),
        PART_ADDRESS_ROW(WordCommandRecord, m_SecondExtraAddress, "D00408"),
        PART_ROW(WordCommandRecord, m_Kind5RepeatCount, 3u),
        PART_ROW(WordCommandRecord, m_Kind0RepeatCount, 4u)}; }},
    {"screen command", TYPE_SCREEN_COMMAND, [] { return Join({CommentRows(), NameRows(), CommandTriggerRows("X0405"), ScreenActionRows<ScreenCommandRecord>(), {
        PART_ROW(ScreenCommandRecord, m_ScreenNumber, uint16_t{8})}}); }},
    {"timer", TYPE_TIMER, [] { return Join({CommentRows(), NameRows(), OperationTriggerRows("X0410"), {
        PART_ROW(TimerRecord, m_TimerNumber, uint16_t{5}),
        PART_ROW(TimerRecord, m_TimerValue, uint16_t{30}),
        PART_ROW(TimerRecord, m_TimeForm, 1u)}}); }},
    {"timer of a time at an address", TYPE_TIMER, [] { return PartRows{
        PART_ROW(TimerRecord, m_ValueFlag, 1u),
        PART_ADDRESS_ROW(TimerRecord, m_ValueAddress, "D00411")}; }},
    {"print command", TYPE_PRINT_COMMAND, [] { return Join({CommentRows(), NameRows(), TriggerRows(5u, "X0412"), {
        PART_ROW(PrintCommandRecord, m_PrintSettings[0], 2u),
        PART_ROW(PrintCommandRecord, m_PrintSettings[2], 1u)}}); }, nullptr, "Rask"},
    {"print command of the second kind", TYPE_PRINT_COMMAND, [] { return PartRows{
        PART_ROW(PrintCommandRecord, PrintKind(), 1u)}; }, nullptr, "Rask"},
    {"video display", TYPE_VIDEO_DISPLAY, [] { return Join({CommentRows(), NameRows(), OperationGroupRows(), {
        PART_ROW(VideoDisplayRecord, m_CommentFlag, 1u),
        PART_ROW(VideoDisplayRecord, m_SourceChoice1, 0u),
        PART_ROW(VideoDisplayRecord, m_SourceChoice2, 1u),
        PART_ROW(VideoDisplayRecord, m_EntryNumber, 2u),
        PART_ROW(VideoDisplayRecord, m_HiddenChoice, 1u),
        PART_ROW(VideoDisplayRecord, m_SettingsBlock, std::array<uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})}}); }, "Seva"},
    {"video display from source 3", TYPE_VIDEO_DISPLAY, [] { return PartRows{
        PART_ROW(VideoDisplayRecord, m_SourceChoice1, 0u),
        PART_ROW(VideoDisplayRecord, m_SourceChoice3, 1u),
        // a video area of the user's, which the View page no longer offers
        PART_ROW(VideoDisplayRecord, m_AreaLeft, 4u, kNoVideoArea),
        PART_ROW(VideoDisplayRecord, m_AreaTop, 6u, kNoVideoArea),
        PART_ROW(VideoDisplayRecord, m_AreaWidth, 40u, kNoVideoArea),
        PART_ROW(VideoDisplayRecord, m_AreaHeight, 30u, kNoVideoArea)}; }, "Seva"},
    {"video display from source 4", TYPE_VIDEO_DISPLAY, [] { return PartRows{
        PART_ROW(VideoDisplayRecord, m_SourceChoice1, 0u),
        PART_ROW(VideoDisplayRecord, m_SourceChoice4, 1u)}; }, "Seva"},
    // the second condition of the Trigger page, beside a first of its own
    {"bit button of two conditions", TYPE_BIT_BUTTON, [] { return Join({OperationTriggerRows("X0601"), SecondExpressionRows("D00602>5")}); }, "Seva"},
    {"word button of two conditions", TYPE_WORD_BUTTON, [] { return SecondBitConditionRows("X0603"); }, "Seva"},
    {"screen button of two conditions", TYPE_SCREEN_BUTTON, [] { return SecondExpressionRows("D00604<>0"); }, "Seva"},
    {"key button of two conditions", TYPE_KEY_BUTTON, [] { return SecondBitConditionRows("X0605"); }, "Seva"},
    {"print button of two conditions", TYPE_PRINT_BUTTON, [] { return SecondExpressionRows("D00606=1"); }, "Seva"},
    {"multi button of two conditions", TYPE_MULTI_BUTTON, [] { return SecondBitConditionRows("X0607"); }, "Seva"},
    {"selector switch of two conditions", TYPE_SELECTOR_SWITCH, [] { return SecondExpressionRows("D00610>2"); }, "Seva"},
    {"potentiometer of two conditions", TYPE_POTENTIO_METER, [] { return SecondBitConditionRows("X0611"); }, "Seva"},
    {"numeric input of two conditions", TYPE_NUM_INPUT, [] { return SecondExpressionRows("D00612<9"); }, "Seva"},
    {"character input of two conditions", TYPE_CHR_INPUT, [] { return SecondBitConditionRows("X0613"); }, "Seva"},
    // the buttons' and lamps' texts, the lamps' states and the message parts' texts beyond the first rows
    {"bit button labelled from messages", TYPE_BIT_BUTTON, LabelMessageRows},
    {"lamp labelled from messages", TYPE_LAMP, LabelMessageRows},
    {"bit button magnified", TYPE_BIT_BUTTON, MagnificationRows},
    {"lamp magnified", TYPE_LAMP, MagnificationRows},
    {"multi lamp magnified", TYPE_MULTI_LAMP, MagnificationRows},
    {"message display magnified", TYPE_MESSAGE_DISPLAY, MagnificationRows},
    {"message switch magnified", TYPE_MESSAGE_SWITCH, MagnificationRows},
    // the panel font 21, which only the Seva panels size in points: the others' pages magnify it, and so
    // do their files, at half size too
    {"message switch in font 21 at half size", TYPE_MESSAGE_SWITCH, [] { return PartRows{
        PART_ROW(PartsRecord, m_FontNumber, 21u), PART_ROW(PartsRecord, m_HorizontalMagnification, 0u),
        PART_ROW(PartsRecord, m_VerticalMagnification, 0u)}; }, nullptr, "Seva"},
    {"selector switch magnified", TYPE_SELECTOR_SWITCH, MagnificationRows},
    {"multi lamp of designed states", TYPE_MULTI_LAMP, [] { return PartRows{MultiLampDesignedStatesRow()}; }},
    {"multi lamp of a state in its cell design", TYPE_MULTI_LAMP, [] { return PartRows{MultiLampCellStatesRow()}; }},
    {"multi lamp of messages", TYPE_MULTI_LAMP, [] { return PartRows{
        PART_ROW(MultiLampRecord, m_TextSource, 1u), MultiLampStateMessagesRow()}; }},
    {"multi lamp's default state", TYPE_MULTI_LAMP, MultiLampDefaultStateRows},
    {"lamp labelled in a Windows font", TYPE_LAMP, [] { return PartRows{
        PART_ROW(ButtonPartsRecord, m_OwnFontFlag, 1u),
        PART_CHARS_ROW(ButtonPartsRecord, m_Font.m_LogFont.lfFaceName, "Courier New"),
        PART_CHARS_ROW(ButtonPartsRecord, m_SecondFont.m_LogFont.lfFaceName, "Times New Roman"),
        PART_ROW(ButtonPartsRecord, m_SecondFont.m_CharacterSpacing, 12),
        PART_ROW(ButtonPartsRecord, m_SecondFont.m_LineSpacing, 24)}; }},
    {"message display of an embedded value", TYPE_MESSAGE_DISPLAY, [] { return PartRows{EmbeddedValueRow()}; }},
    {"message switch of messages", TYPE_MESSAGE_SWITCH, [] { return PartRows{MessageEntryNumbersRow()}; }},
    {"script command", TYPE_SCRIPT_COMMAND, ScriptCommandRows},
    {"script command on an interval", TYPE_SCRIPT_COMMAND, [] { return PartRows{
        PART_ROW(PartsRecord, m_Trigger.m_ConditionKind, 7u), FirstConditionRow("30")}; }},
    {"multi-function command", TYPE_MULTI_FUNCTION_COMMAND, MultiFunctionCommandRows},
    {"multi-function command in the detail view", TYPE_MULTI_FUNCTION_COMMAND, [] { return PartRows{
        PART_ROW(MultiFunctionCommandRecord, m_CommentFlag, 1u), ActionListRow(DetailActions("D00280"))}; }},
    {"multi-function command printing", TYPE_MULTI_FUNCTION_COMMAND, [] { return PartRows{ActionListRow({PrintAction()})}; },
     nullptr, "Rask"},
    };
}
// clang-format on
} // namespace InstalledPartsRoundTripTests
