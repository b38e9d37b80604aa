// The buttons', switches' and inputs' kinds of the round trip of the parts' sheets, each with the rows its
// sheet's pages set.
#include "PartsRoundTripRows.h"

namespace InstalledPartsRoundTripTests
{
// clang-format off
std::vector<PartKind> ButtonAndInputKinds()
{
    return {
    {"bit button", TYPE_BIT_BUTTON, [] { return Join({CommentRows(), NameRows(), TimedRows(), InputOptionRows(), LabelRows(), ButtonViewAndGroupRows(), {
        PART_ADDRESS_ROW(BitButtonRecord, m_TargetAddress, "X0101"),
        PART_ROW(BitButtonRecord, m_PartsOption1, 3u),
        PART_ROW(BitButtonRecord, m_ButtonMode, 3),
        PART_ROW(BitButtonRecord, m_CommentFlag, 1u)}, LampAddressRows<BitButtonRecord>("X0102"),
        OperationTriggerRows("X0103")}); }},
    {"bit button of a plain face", TYPE_BIT_BUTTON, [] { return PartRows{
        PART_ROW(BitButtonRecord, m_AppearanceMode, 2)}; }},
    {"bit button setting bits", TYPE_BIT_BUTTON, [] { return PartRows{
        PART_ROW(BitButtonRecord, m_PartsOption1, 1u),
        PART_ROW(BitButtonRecord, m_CommentFlag, 1u),
        // the detail view's bit count of set and reset
        PART_ROW(BitButtonRecord, m_SecondByte, uint8_t{4})}; }},
    {"bit button copying words", TYPE_BIT_BUTTON, [] { return PartRows{
        PART_ROW(BitButtonRecord, m_PartsOption1, 5u),
        PART_ADDRESS_ROW(BitButtonRecord, m_TargetAddress, "X0104"),
        PART_ADDRESS_ROW(BitButtonRecord, m_SourceAddress, "D00105"),
        PART_ROW(BitButtonRecord, m_SourceWordCount, uint8_t{3})}; }},
    {"bit button labelled in a Windows font", TYPE_BIT_BUTTON, [] { return PartRows{
        PART_ROW(ButtonPartsRecord, m_OwnFontFlag, 1u),
        PART_CHARS_ROW(ButtonPartsRecord, m_Font.m_LogFont.lfFaceName, "Courier New"),
        PART_ROW(ButtonPartsRecord, m_Font.m_CharacterSpacing, 7),
        PART_ROW(ButtonPartsRecord, m_Font.m_LineSpacing, 9),
        PART_ROW(ButtonPartsRecord, m_StyleWord, 2u)}; }},
    // the panel font 21 is one sized in points (type 9): the label keeps its point size, not magnifications
    {"bit button labelled in a font sized in points", TYPE_BIT_BUTTON, [] { return PartRows{
        PART_ROW(ButtonPartsRecord, m_FontNumber, 21u),
        PART_ROW(ButtonPartsRecord, m_TextSize, uint8_t{20})}; }, "Seva"},
    {"word button", TYPE_WORD_BUTTON, [] { return Join({CommentRows(), NameRows(), TimedRows(), InputOptionRows(), LabelRows(), ButtonViewAndGroupRows(), {
        PART_ADDRESS_ROW(WordButtonRecord, m_TargetAddress, "D00100"),
        PART_ROW(WordButtonRecord, m_PartsOption1, 3u),
        PART_ROW(WordButtonRecord, m_ButtonMode, 3),
        PART_ROW(WordButtonRecord, m_DataType, 1u),
        PART_ROW(WordButtonRecord, m_CommentFlag, 1u),
        WordButtonValuesRow(),
        PART_ROW(WordButtonRecord, m_SpareWord, 1u),
        PART_ROW(WordButtonRecord, m_Kind0RepeatCount, 4u)},
        // a lamp that follows a bit
        LampAddressRows<WordButtonRecord>("X0106"), OperationTriggerRows("X0112")}); }},
    {"word button of a logical operation on a constant", TYPE_WORD_BUTTON, [] { return PartRows{
        PART_ROW(WordButtonRecord, m_PartsOption1, 12u),
        PART_ROW(WordButtonRecord, m_DataType, 2u),
        PART_ADDRESS_ROW(WordButtonRecord, m_OperandAddress, "D00113"),
        PART_ADDRESS_ROW(WordButtonRecord, m_TargetAddress, "D00114"),
        PART_ROW(WordButtonRecord, m_SpareWord, 1u),
        KindRow<WordButtonRecord>("FirstValue()", [](WordButtonRecord& button) { button.SetFirstValue(255.0); },
                                  [](WordButtonRecord& button) { return RecordMemberRows::AsText(button.FirstValue()); })}; }},
    {"word button copying a block", TYPE_WORD_BUTTON, [] { return PartRows{
        PART_ROW(WordButtonRecord, m_PartsOption1, 5u),
        PART_ROW(WordButtonRecord, m_CommentFlag, 1u),
        // the block's first word, which the page takes in its operand field
        PART_ROW(WordButtonRecord, m_WriteMode, 1u),
        PART_ADDRESS_ROW(WordButtonRecord, m_ValueAddress, "D00110"),
        PART_ADDRESS_ROW(WordButtonRecord, m_TargetAddress, "D00111"),
        PART_ROW(WordButtonRecord, m_FirstExtraAddressFlag, 1u),
        PART_ADDRESS_ROW(WordButtonRecord, m_FirstExtraAddress, "D00107"),
        PART_ROW(WordButtonRecord, m_SecondExtraAddressFlag, 1u),
        PART_ADDRESS_ROW(WordButtonRecord, m_SecondExtraAddress, "D00108"),
        PART_ROW(WordButtonRecord, m_Kind5RepeatCount, 3u),
        PART_ROW(WordButtonRecord, m_Kind0RepeatCount, 4u)}; }},
    {"word button adding an address", TYPE_WORD_BUTTON, [] { return Join({{
        PART_ROW(WordButtonRecord, m_PartsOption1, 6u),
        PART_ADDRESS_ROW(WordButtonRecord, m_OperandAddress, "D00104"),
        PART_ROW(WordButtonRecord, m_WriteMode, 1u),
        PART_ADDRESS_ROW(WordButtonRecord, m_ValueAddress, "D00106")}, LampAddressRows<WordButtonRecord>("D00109")}); }},
    {"screen button", TYPE_SCREEN_BUTTON, [] { return Join({CommentRows(), NameRows(), TimedRows(), InputOptionRows(), LabelRows(), ButtonViewAndGroupRows(),
        ScreenActionRows<ScreenButtonRecord>(), {
        PART_ROW(ScreenButtonRecord, m_ScreenNumber, uint16_t{7}),
        PART_ROW(ScreenButtonRecord, m_ButtonMode, 3),
        PART_ROW(ScreenButtonRecord, m_CommentFlag, 1u)}, LampAddressRows<ScreenButtonRecord>("X0144"),
        OperationTriggerRows("X0145")}); }},
    {"key button", TYPE_KEY_BUTTON, [] { return Join({CommentRows(), NameRows(), TimedRows(), InputOptionRows(), LabelRows(), ButtonViewAndGroupRows(), {
        PART_ROW(KeyButtonRecord, m_KeyCode, 13),
        PART_ROW(KeyButtonRecord, m_TextKind, uint8_t{2}),
        PART_ROW(KeyButtonRecord, m_CommentFlag, 1u)},
        LampAddressRows<KeyButtonRecord>("X0270"), OperationTriggerRows("X0271")}); }},
    {"key button repeating its key", TYPE_KEY_BUTTON, [] { return PartRows{
        PART_ROW(KeyButtonRecord, m_KeyCode, 0xFFB2),
        PART_ROW(KeyButtonRecord, KeyArgument(), 4)}; }},
    {"key button saving a folder", TYPE_KEY_BUTTON, [] { return PartRows{
        PART_ROW(KeyButtonRecord, m_KeyCode, 0xFFC1),
        PART_ROW(KeyButtonRecord, m_SecondKeyText, CString("A:\\DATA"))}; }},
    {"key button saving a file", TYPE_KEY_BUTTON, [] { return PartRows{
        PART_ROW(KeyButtonRecord, m_KeyCode, 0xFFC0),
        PART_ROW(KeyButtonRecord, m_MiddleKeyText, CString("A:\\LOG01.DAT"))}; }},
    // the controller keys' targets as the General page writes them on a serial and an Ethernet line
    {"key button reading a controller on a serial line", TYPE_KEY_BUTTON, [] { return PartRows{
        PART_ROW(KeyButtonRecord, m_KeyCode, 0xFFC2),
        PART_ROW(KeyButtonRecord, m_MiddleKeyText, CString("A:\\PLANT.PRG")),
        PART_ROW(KeyButtonRecord, m_KeySettingWord, uint16_t{1}),
        PART_ROW(KeyButtonRecord, m_KeySettingByte, uint8_t{5})}; }},
    {"key button writing a controller on Ethernet", TYPE_KEY_BUTTON, [] { return PartRows{
        PART_ROW(KeyButtonRecord, m_KeyCode, 0xFFC3),
        PART_ROW(KeyButtonRecord, m_SecondKeyText, CString("B:\\PROGS")),
        PART_ROW(KeyButtonRecord, m_KeySettingWord, uint16_t{3}),
        PART_ROW(KeyButtonRecord, m_SpareKeyWord, 1u),
        PART_ROW(KeyButtonRecord, m_ShortKeyWords[0], uint16_t{5000}),
        PART_ROW(KeyButtonRecord, m_LastKeyTexts[0], CString("192.168.0.5"))}; }},
    {"key button reading a controller on Ethernet by station", TYPE_KEY_BUTTON, [] { return PartRows{
        PART_ROW(KeyButtonRecord, m_KeyCode, 0xFFC2),
        PART_ROW(KeyButtonRecord, m_MiddleKeyText, CString("A:\\LINE2.PRG")),
        PART_ROW(KeyButtonRecord, m_KeySettingWord, uint16_t{3}),
        PART_ROW(KeyButtonRecord, m_ShortKeyWords[1], uint16_t{7})}; }},
    // a key of a keypad as the label dialog leaves it: its keypad's design, each colour and pattern
    // of both states with the caption's colour, the caption's font, weight and magnifications, and the
    // key area in dots
    {"keypad key", TYPE_KEY_BUTTON, [] { return PartRows{
        PART_ROW(KeyButtonRecord, m_KeyCode, 0x31),
        PART_ROW(KeyButtonRecord, KeypadDesign(), 4u, kNoKeypadMarks),
        PART_ROW(KeyButtonRecord, m_Colour1, 0x0000FFu),
        PART_ROW(KeyButtonRecord, m_OnColour2, 0x00FF00u),
        PART_ROW(KeyButtonRecord, OffColor3(), 0x00FFFFu),
        PART_ROW(KeyButtonRecord, m_OnFillPattern, 2u),
        PART_ROW(KeyButtonRecord, m_Colour2, 0xFF0000u),
        PART_ROW(KeyButtonRecord, m_OffColour2, 0xFF00FFu),
        PART_ROW(KeyButtonRecord, FlangeColor3(), 0x808080u),
        PART_ROW(KeyButtonRecord, m_OffFillPattern, 3u),
        PART_ROW(KeyButtonRecord, m_FontNumber, 2u),
        PART_ROW(KeyButtonRecord, m_StyleWord, 2u),
        PART_ROW(KeyButtonRecord, m_HorizontalMagnification, 2u),
        PART_ROW(KeyButtonRecord, m_VerticalMagnification, 3u),
        PART_ROW(KeyButtonRecord, KeyX(), 20, kNoKeyArea),
        PART_ROW(KeyButtonRecord, KeyY(), 30, kNoKeyArea),
        PART_ROW(KeyButtonRecord, KeyWidth(), 120, kNoKeyArea),
        PART_ROW(KeyButtonRecord, KeyHeight(), 90, kNoKeyArea)}; }},
    {"selector switch", TYPE_SELECTOR_SWITCH, [] { return Join({CommentRows(), NameRows(),
        FirstStateColourRows(), SecondStateColourRows(), DisplayPageRows(), PartTriggerRows("X0301"), OperationGroupRows(), {
        PART_ROW(SelectorSwitchRecord, m_PositionMode, 1u),
        PART_ROW(SelectorSwitchRecord, m_KnobColour, 0x0000FFu),
        PART_ROW(SelectorSwitchRecord, m_SelectionByte, uint8_t{2}),
        PART_ROW(SelectorSwitchRecord, m_CommentFlag, 1u),
        // the Options page's input option, the file's option bit, beside the knob colour
        PART_ROW(SelectorSwitchRecord, OptionsCheckFlag(), 1u),
        FirstPositionRow()}}); }},
    {"selector switch of three notches", TYPE_SELECTOR_SWITCH, [] { return PartRows{
        PART_ROW(SelectorSwitchRecord, m_PositionMode, 4u),
        PART_ROW(SelectorSwitchRecord, m_SelectionByte, uint8_t{3}),
        ThreePositionsRow()}; }},
    {"selector switch of messages", TYPE_SELECTOR_SWITCH, [] { return PartRows{
        PART_ROW(SelectorSwitchRecord, m_TextSource, 1u),
        PositionMessagesRow()}; }},
    // the panel font 21 is sized in points (type 9): the positions' texts keep their point size
    {"selector switch in a font sized in points", TYPE_SELECTOR_SWITCH, [] { return PartRows{
        PART_ROW(PartsRecord, m_FontNumber, 21u),
        PART_ROW(PartsRecord, m_TextSize, uint8_t{24})}; }, "Seva"},
    {"potentiometer", TYPE_POTENTIO_METER, [] { return Join({CommentRows(), NameRows(),
        FirstStateColourRows(), SecondStateColourRows(), PartTriggerRows("X0111"), OperationGroupRows(), {
        PART_ROW(PotentioMeterRecord, m_CommentFlag, 1u),
        PART_ADDRESS_ROW(PotentioMeterRecord, m_Address, "D00711"),
        PART_ROW(PotentioMeterRecord, m_Direction, 1u),
        PART_ROW(PotentioMeterRecord, m_RangeMaximum, 250.0),
        PART_ROW(PotentioMeterRecord, m_Colour3, 0x00FF00u),
        PART_ROW(PotentioMeterRecord, m_ThirdColour, 0x0000FFu),
        PART_ROW(PotentioMeterRecord, m_DataType, 1u),
        // the Options page's input option, the file's option bit, beside the third colour
        PART_ROW(PotentioMeterRecord, OptionsCheckFlag(), 1u),
        PotentiometerMinimumRow()}}); }},
    {"numeric input", TYPE_NUM_INPUT, [] { return Join({CommentRows(), DesignViewRows(), NameRows(), FormatRows(), MessageRows(), {
        PART_ADDRESS_ROW(NumInputRecord, Address3004(), "D00120"),
        PART_ROW(NumInputRecord, m_DigitCount, uint8_t{7}),
        PART_ROW(NumInputRecord, Flag3110(), 1u),
        PART_ROW(NumInputRecord, m_DecimalCount, uint8_t{2}),
        PART_ROW(NumInputRecord, m_KeypadScreenNumber, uint16_t{3005}),
        PART_ROW(NumInputRecord, m_KeypadAtStandardPosition, 0u, kNoStandardKeypadPosition),
        PART_ROW(NumInputRecord, Flag3170(), 1u),
        PART_ROW(NumInputRecord, FirstColour(), 0x0000FFu),
        PART_ROW(NumInputRecord, m_SecondColour, 0x00FF00u),
        PART_ROW(NumInputRecord, Placement(), 2u),
        PART_ADDRESS_ROW(NumInputRecord, m_ReferenceHandle, "D00122"),
        // the General page's keypad, base, options and detail view
        PART_ROW(NumInputRecord, m_KeypadKind, 1u),
        PART_ROW(NumInputRecord, m_field2, std::array<uint16_t, 2>{120, 80}),
        PART_ROW(NumInputRecord, Flag3227(), 1u),
        PART_ROW(NumInputRecord, Flag3111(), 0u),
        PART_ROW(NumInputRecord, OptionFlagA(), 1),
        PART_ROW(NumInputRecord, OptionFlagB(), 1),
        PART_ROW(NumInputRecord, OptionFlagC(), 1),
        PART_ROW(NumInputRecord, Style5205(), 1u),
        PART_ROW(NumInputRecord, m_CommentFlag, 1u),
        // the Format page's second colour switch and masking flag, the Options page's input option
        PART_ROW(NumInputRecord, m_SecondColourOff, 0u),
        PART_ROW(NumInputRecord, ExtraFlag(), 1u, kNoInputMasking),
        PART_ROW(NumInputRecord, OptionsCheckFlag(), 1u),
        // the word a record of an older file brings, which the General page never shows
        PART_ROW(NumInputRecord, m_InputFlag, 1u, kNoNumInputWithoutAddress),
        // the Format page's magnifications and size kind, the View page's frame colour
        PART_ROW(NumInputRecord, m_HorizontalMagnification, 2u),
        PART_ROW(NumInputRecord, m_VerticalMagnification, 3u),
        PART_ROW(NumInputRecord, m_StyleWord, 2u),
        PART_ROW(NumInputRecord, m_Colour3, 0x00FF00u),
        // the Options page's two user groups and two conversion expressions
        PART_ROW(NumInputRecord, m_FirstUserGroup, 2u),
        PART_ROW(NumInputRecord, m_SecondUserGroup, 3u),
        PART_ROW(NumInputRecord, m_Condition1Enabled, 1u),
        PART_ROW(NumInputRecord, m_ConditionTexts[0], CString("@*2")),
        PART_ROW(NumInputRecord, m_Condition2Enabled, 1u),
        PART_ROW(NumInputRecord, m_ConditionTexts[1], CString("@*3")),
        // the Trigger condition page: taken while a bit is on
        PART_ROW(NumInputRecord, m_Trigger.m_ConditionKind, 1u), FirstConditionRow("X0731")},
        DataOverRows(), {LimitConstantsRow()}}); }},
    {"numeric input magnified", TYPE_NUM_INPUT, MagnificationRows},
    {"numeric input magnified in the second size kind", TYPE_NUM_INPUT, [] { return PartRows{
        PART_ROW(PartsRecord, m_StyleWord, 2u), PART_ROW(DataPartsRecord, Placement(), 2u),
        PART_ROW(PartsRecord, m_LabelFlag, 1u), PART_ROW(PartsRecord, m_LabelMessageNumber, 4u),
        PART_ROW(PartsRecord, m_HorizontalMagnification, 2u), PART_ROW(PartsRecord, m_VerticalMagnification, 3u)}; }},
    {"numeric input limited by addresses", TYPE_NUM_INPUT, [] { return LimitAddressRows(); }},
    {"numeric input in design 1", TYPE_NUM_INPUT, [] { return FirstStateColourRows(); }},
    // the Format page's third font, sized in points, with its point size (Seva's alone: the Rask page
    // lists panel fonts only, as its files magnify every font, and the older panels have no value fonts)
    {"numeric input in a font sized in points", TYPE_NUM_INPUT, [] { return PartRows{
        PART_ROW(NumInputRecord, m_FontNumber, 2u),
        PART_ROW(NumInputRecord, NumericalFontIdCopy(), uint8_t{66}),
        PART_ROW(NumInputRecord, m_TextKindByte, uint8_t{66}),
        PART_ROW(NumInputRecord, m_TextSize, uint8_t{20})}; }, "Seva"},
    // the second font, which the input records keep by its size too
    {"numeric input in the large value font", TYPE_NUM_INPUT, [] { return PartRows{
        PART_ROW(NumInputRecord, m_FontNumber, 1u),
        PART_ROW(NumInputRecord, NumericalFontIdCopy(), uint8_t{34}),
        PART_ROW(NumInputRecord, m_TextKindByte, uint8_t{34}),
        PART_ROW(NumInputRecord, m_TextSize, uint8_t{30})}; }, "Seva"},
    // the General page's input mode list, which only the series that have it offer
    {"numeric input in an input mode", TYPE_NUM_INPUT, [] { return PartRows{
        PART_ROW(NumInputRecord, InputMode(), 2u)}; }},
    // The standard font (the Format page's first font, its list position 0) in a face of its own with
    // the second size kind: the file keeps one font number, the font manager's for the font and the face,
    // from which the face comes back.
    {"numeric input in a face of its own", TYPE_NUM_INPUT, [] { return PartRows{
        PART_ROW(NumInputRecord, m_FontSizeCode, 1u),
        PART_ROW(NumInputRecord, m_StyleWord, 2u)}; }},

    {"numeric input in hexadecimal", TYPE_NUM_INPUT, [] { return PartRows{
        PART_ROW(NumInputRecord, NumberBase(), 1u)}; }},
    {"character input", TYPE_CHR_INPUT, [] { return Join({CommentRows(), DesignViewRows(), NameRows(), {
        PART_ROW(ChrInputRecord, PanelFontNumber(), 1u),
        PART_ADDRESS_ROW(ChrInputRecord, m_CharacterAddress, "D00130"),
        PART_ROW(ChrInputRecord, m_CharacterCount, uint8_t{12}),
        PART_ROW(ChrInputRecord, m_DisplayCharacterCount, uint8_t{10}),
        PART_ROW(ChrInputRecord, m_KeypadScreenNumber, uint16_t{1002}),
        PART_ROW(ChrInputRecord, m_KeypadAtStandardPosition, 0u, kNoChrInputStandardKeypadPosition),
        PART_ROW(ChrInputRecord, m_CommonAddressFlag, 1u),
        PART_ROW(ChrInputRecord, OwnAddressUsed(), 1u),
        PART_ADDRESS_ROW(ChrInputRecord, OwnAddressHandle(), "D00134"),
        PART_ROW(ChrInputRecord, FirstColour(), 0x0000FFu),
        PART_ROW(ChrInputRecord, m_SecondColour, 0x00FF00u),
        PART_ROW(ChrInputRecord, Placement(), 2u),
        PART_ADDRESS_ROW(ChrInputRecord, m_ReferenceHandle, "D00132"),
        // the General page's keypad kind and corner, options and detail view
        PART_ROW(ChrInputRecord, m_KeypadKind, 1u),
        PART_ROW(ChrInputRecord, m_KeypadPositionX, uint16_t{120}),
        PART_ROW(ChrInputRecord, m_KeypadPositionY, uint16_t{80}),
        PART_ROW(ChrInputRecord, OptionFlagA(), 1),
        PART_ROW(ChrInputRecord, OptionFlagB(), 1),
        PART_ROW(ChrInputRecord, OptionFlagC(), 1),
        PART_ROW(ChrInputRecord, m_CommentFlag, 1u),
        // the Format page's font, size kind, magnifications, second colour switch and extra flag
        PART_ROW(ChrInputRecord, CharacterFontId(), uint8_t{2}),
        PART_ROW(ChrInputRecord, m_StyleWord, 2u),
        PART_ROW(ChrInputRecord, m_HorizontalMagnification, 2u),
        PART_ROW(ChrInputRecord, m_VerticalMagnification, 3u),
        PART_ROW(ChrInputRecord, m_SecondColourOff, 0u),
        PART_ROW(ChrInputRecord, ExtraFlag(), 1u, kNoInputMasking),
        // the Options page's input option
        PART_ROW(ChrInputRecord, OptionsCheckFlag(), 1u),
        PART_ROW(ChrInputRecord, m_Colour3, 0x00FF00u),
        PART_ROW(ChrInputRecord, m_FirstUserGroup, 2u),
        PART_ROW(ChrInputRecord, m_SecondUserGroup, 3u),
        // the Trigger condition page: taken while a bit is on
        PART_ROW(ChrInputRecord, m_Trigger.m_ConditionKind, 1u), FirstConditionRow("X0231")}}); }},
    // the Format page's value font, sized in points, with its point size (Seva's alone, as above)
    {"character input in the large value font", TYPE_CHR_INPUT, [] { return PartRows{
        PART_ROW(ChrInputRecord, CharacterFontId(), uint8_t{34}),
        PART_ROW(ChrInputRecord, m_TextSize, uint8_t{30})}; }, "Seva"},
    // the General page's detail view: an input linked to no address
    {"character input in design 1", TYPE_CHR_INPUT, [] { return FirstStateColourRows(); }},
    {"character input without an address", TYPE_CHR_INPUT, [] { return PartRows{
        PART_ROW(ChrInputRecord, m_CommentFlag, 1u),
        PART_ROW(ChrInputRecord, m_InputFlag, 1u)}; }},
    };
}
// clang-format on
} // namespace InstalledPartsRoundTripTests
