// The lamps', pictures', messages' and alarm displays' kinds of the round trip of the parts' sheets, and the
// numeric display's, each with the rows its sheet's pages set.
#include "PartsRoundTripRows.h"

namespace InstalledPartsRoundTripTests
{
// clang-format off
std::vector<PartKind> LampAndDisplayKinds()
{
    return {
    {"lamp", TYPE_LAMP, [] { return Join({CommentRows(), NameRows(), LabelRows(), PartTriggerRows("X0141"), DisplayGroupRows(), {
        PART_ROW(LampRecord, m_AddressMode, 2u),
        PART_ADDRESS_ROW(LampRecord, m_ReferenceHandle, "X0140"),
        PART_ROW(LampRecord, m_CommentFlag, 1u),
        // the View page's lamp options and design
        PART_ROW(LampRecord, m_PartsOption1, 1u),
        PART_ROW(LampRecord, m_PartsOption2, 1u),
        PART_ROW(LampRecord, FirstDesignNumber(), 3u)}}); }},
    // the View page's colours of both states, in the kind's default design, whose shapes take them
    {"lamp in its own design", TYPE_LAMP, [] { return Join({FirstStateColourRows(), SecondStateColourRows()}); }},
    // the panel font 25 is sized in points (type 10): the label keeps its point size, not magnifications
    {"lamp labelled in a font sized in points", TYPE_LAMP, [] { return PartRows{
        PART_ROW(PartsRecord, m_FontNumber, 25u),
        PART_ROW(PartsRecord, m_TextSize, uint8_t{36})}; }, "Seva"},
    {"picture display", TYPE_PICTURE_DISPLAY, [] { return Join({CommentRows(), NameRows(), PartTriggerRows("X0151"), DisplayGroupRows(), {
        PART_ADDRESS_ROW(PictureDisplayRecord, m_ReferenceHandle, "D00150"),
        PART_ROW(PictureDisplayRecord, m_PlayOnce, 1u),
        PART_ROW(PictureDisplayRecord, m_DisplayFlag, 1u),
        PART_ROW(PictureDisplayRecord, m_CommentFlag, 1u),
        PART_ROW(PictureDisplayRecord, SwitchingMode(), 1u),
        // the two pairs of extra addresses of the detail view
        PART_ROW(PictureDisplayRecord, FirstPairFlag(), 1u),
        PART_ADDRESS_ROW(PictureDisplayRecord, ExtraAddress(0), "D00152"),
        PART_ADDRESS_ROW(PictureDisplayRecord, ExtraAddress(1), "D00153"),
        PART_ROW(PictureDisplayRecord, SecondPairFlag(), 1u),
        PART_ADDRESS_ROW(PictureDisplayRecord, ExtraAddress(2), "D00154"),
        PART_ADDRESS_ROW(PictureDisplayRecord, ExtraAddress(3), "D00155"),
        // the View page's frame check of the detail view
        PART_ROW(PictureDisplayRecord, m_FrameOption, 0u, kNoPictureFrameOption)}}); }},
    // the newer formats' builds switch the pictures by time
    {"picture display switching (Seva)", TYPE_PICTURE_DISPLAY, PictureSwitchingRows, "Seva"},
    {"picture display switching (Rask)", TYPE_PICTURE_DISPLAY, PictureSwitchingRows, "Rask"},
    {"message display", TYPE_MESSAGE_DISPLAY, [] { return Join({CommentRows(), NameRows(), FirstStateColourRows(),
        DisplayPageRows(), AlignmentRows(), DataTextColourRows(), PartTriggerRows("X0161"), MessageOptionRows(), {
        PART_ROW(MessageDisplayRecord, m_Colour3, 0x00FF00u),
        PART_ROW(MessageDisplayRecord, m_CommentFlag, 1u),
        PART_ROW(MessageDisplayRecord, m_OptionColor1, 0x0000FFu),
        PART_ROW(MessageDisplayRecord, m_OptionColor2, 0x00FF00u),
        PART_ROW(MessageDisplayRecord, m_BitAddressUsed, 1u),
        PART_ADDRESS_ROW(MessageDisplayRecord, m_BitAddress, "X0166"),
        PART_ROW(MessageDisplayRecord, m_FixedText, CString("Pump running")),
        PART_ROW(MessageDisplayRecord, m_PlacementOption, 1u),
        PART_ROW(MessageDisplayRecord, m_ExtraDisplayOption, 1u, kNoMessageOptionValue),
        PART_ROW(MessageDisplayRecord, m_WordAddressUsed, 1u),
        PART_ADDRESS_ROW(MessageDisplayRecord, m_WordAddress, "D00165")}}); }},
    {"message display of a message", TYPE_MESSAGE_DISPLAY, [] { return PartRows{
        PART_ROW(MessageDisplayRecord, m_TextSource, 1u),
        PART_ROW(MessageDisplayRecord, m_MessageNumber, 6u)}; }},
    // the panel font 25 is sized in points (type 10): the text keeps its point size, not magnifications
    {"message display in a font sized in points", TYPE_MESSAGE_DISPLAY, [] { return PartRows{
        PART_ROW(PartsRecord, m_FontNumber, 25u),
        PART_ROW(PartsRecord, m_TextSize, uint8_t{30})}; }, "Seva"},
    {"message switch", TYPE_MESSAGE_SWITCH, [] { return Join({CommentRows(), NameRows(), FirstStateColourRows(),
        DisplayPageRows(), AlignmentRows(), DataTextColourRows(), DisplayGroupRows(), MessageOptionRows(), {
        PART_ROW(MessageSwitchRecord, m_Colour3, 0x00FF00u),
        PART_ROW(MessageSwitchRecord, m_CommentFlag, 1u),
        PART_ROW(MessageSwitchRecord, m_EntryMode, 1u),
        MessageEntriesRow(),
        PART_ADDRESS_ROW(MessageSwitchRecord, m_Address, "D00160"),
        PART_ROW(MessageSwitchRecord, m_PlacementOption, 1u, kNoMessageSwitchPlacement)}}); }},
    // the panel font 21 is sized in points (type 9): the messages keep their point size
    {"message switch in a font sized in points", TYPE_MESSAGE_SWITCH, [] { return PartRows{
        PART_ROW(PartsRecord, m_FontNumber, 21u),
        PART_ROW(PartsRecord, m_TextSize, uint8_t{26})}; }, "Seva"},
    {"alarm list display", TYPE_ALARM_LIST_DISPLAY, [] { return Join({CommentRows(), NameRows(), FirstStateColourRows(), {
        PART_ROW(AlarmListDisplayRecord, m_CommentFlag, 1u),
        // the content chosen by its kind, the third of the General page's list
        PART_ROW(AlarmListDisplayRecord, m_ContentKind, 3u),
        PART_ROW(AlarmListDisplayRecord, m_LineHeightMode, 1u),
        // the Format page
        PART_ROW(AlarmListDisplayRecord, m_FormatColorOn, 1u),
        PART_ROW(AlarmListDisplayRecord, m_FormatColor, 0x00FF00u),
        PART_ROW(AlarmListDisplayRecord, m_StyleWord, 2u),
        // the Options page's popup screen
        PART_ROW(AlarmListDisplayRecord, m_ScreenMode, 2u),
        PART_ROW(AlarmListDisplayRecord, m_PopupX, 5u),
        PART_ROW(AlarmListDisplayRecord, m_ScreenNoEntryMode, 1u),
        PART_ROW(AlarmListDisplayRecord, m_AlarmSource, 1u),
        PART_ROW(AlarmListDisplayRecord, m_RowHeight, uint16_t{24}),
        PART_ROW(AlarmListDisplayRecord, m_LinkAddressOn, 1u),
        PART_ADDRESS_ROW(AlarmListDisplayRecord, m_LinkAddress, "D00180"),
        PART_ROW(AlarmListDisplayRecord, m_ExtraColorOn, 1u),
        PART_ROW(AlarmListDisplayRecord, m_ExtraColor, 0x0000FFu),
        OwnAlarmWordRow()}}); }},
    {"alarm list display of its own words", TYPE_ALARM_LIST_DISPLAY, [] { return PartRows{
        PART_ROW(AlarmListDisplayRecord, m_ContentSelect, 0u),
        PART_ROW(AlarmListDisplayRecord, m_AlarmSource, 1u),
        PART_ROW(AlarmListDisplayRecord, m_AddressEntryMode, 1u),
        PART_ROW(AlarmListDisplayRecord, m_AlarmWordCount, uint8_t{3}),
        PART_ROW(AlarmListDisplayRecord, m_FirstMessageNumber, uint16_t{20})}; }},
    {"alarm log display", TYPE_ALARM_LOG, [] { return Join({CommentRows(), NameRows(), FirstStateColourRows(), DisplayGroupRows(), {
        PART_ROW(AlarmLogRecord, m_SecondUserGroup, 3u, kNoAlarmLogSecondGroup),
        PART_ROW(AlarmLogRecord, m_CommentFlag, 1u),
        PART_ROW(AlarmLogRecord, m_LogMode, 4u),
        PART_ROW(AlarmLogRecord, m_LogValue, uint16_t{3}),
        PART_ROW(AlarmLogRecord, m_DetailFlags, std::array<uint32_t, 9>{1, 1, 0, 1, 0, 1, 1, 0, 1}),
        PART_ROW(AlarmLogRecord, m_ShowColumn1, 0u),
        PART_ROW(AlarmLogRecord, m_ShowColumn4, 0u),
        PART_ROW(AlarmLogRecord, m_LineHeightMode, 1u),
        // the Format page
        PART_ROW(AlarmLogRecord, m_FontNumber, 1u),
        PART_ROW(AlarmLogRecord, m_StyleWord, 2u),
        PART_ROW(AlarmLogRecord, m_TitleColour, 0x0000FFu),
        PART_ROW(AlarmLogRecord, m_Colours, std::array<uint32_t, 4>{0x00FF00, 0x0000FF, 0xFF0000, 0x808080}),
        PART_ROW(AlarmLogRecord, m_ColorFlagsA, std::array<uint32_t, 4>{1, 0, 1, 0}),
        PART_ROW(AlarmLogRecord, m_ColorFlagsB, std::array<uint32_t, 4>{0, 1, 0, 1}),
        // the Options page's popup screen and channels
        PART_ROW(AlarmLogRecord, m_PopupX, uint16_t{5}),
        PART_ROW(AlarmLogRecord, m_ChannelSelectionFlag, 1u),
        PART_ROW(AlarmLogRecord, m_ChannelMask, std::array<int32_t, 2>{0x0F, 0}),
        PART_ROW(AlarmLogRecord, m_ShowTitleRow, 0u),
        PART_ROW(AlarmLogRecord, m_RowHeight, uint16_t{24}),
        PART_ROW(AlarmLogRecord, m_ShowColumn3, 0u),
        PART_ROW(AlarmLogRecord, m_ExtraColorOn, 1u),
        PART_ROW(AlarmLogRecord, m_ExtraColor, 0x00FF00u)}}); }},
    {"numeric display", TYPE_NUM_DISPLAY, [] { return Join({CommentRows(), DesignViewRows(), NameRows(), FormatRows(), MessageRows(), {
        PART_ADDRESS_ROW(NumDisplayRecord, m_DisplayAddress, "D00170"),
        PART_ROW(NumDisplayRecord, m_DigitCount, uint8_t{8}),
        PART_ROW(NumDisplayRecord, m_DecimalFlag, 1u),
        PART_ROW(NumDisplayRecord, m_DecimalCount, uint8_t{2}),
        PART_ROW(NumDisplayRecord, m_UnsignedFlag, 1u),
        PART_ROW(NumDisplayRecord, m_CarriedWord, 0u),
        PART_ROW(NumDisplayRecord, m_SecondAddressFlag, 1u),
        PART_ADDRESS_ROW(NumDisplayRecord, m_SecondAddress, "D00172"),
        // the Format page's weight, magnifications, alignment and colour, the View page's frame colour
        PART_ROW(NumDisplayRecord, m_StyleWord, 2u),
        PART_ROW(NumDisplayRecord, m_HorizontalMagnification, 2u),
        PART_ROW(NumDisplayRecord, m_VerticalMagnification, 3u),
        PART_ROW(NumDisplayRecord, Placement(), 1u),
        PART_ROW(NumDisplayRecord, TextColour(), 0x0000FFu),
        PART_ROW(NumDisplayRecord, m_Colour3, 0x00FF00u),
        PART_ROW(NumDisplayRecord, m_CommentFlag, 1u),
        // the Options page's display group, the one group a display keeps
        PART_ROW(NumDisplayRecord, m_FirstUserGroup, 2u),
        PART_ROW(NumDisplayRecord, m_Condition2Enabled, 1u),
        PART_ROW(NumDisplayRecord, m_ConditionTexts[1], CString("@*3")),
        PART_ROW(NumDisplayRecord, DataOverOption(), 1u),
        // the General page's detail view: the decimal point's character
        PART_ROW(NumDisplayRecord, m_DecimalSeparatorKind, 2u)},
        DataOverRows(), {LimitConstantsRow()}}); }},
    {"numeric display limited by addresses", TYPE_NUM_DISPLAY, [] { return LimitAddressRows(); }},
    {"numeric display in design 1", TYPE_NUM_DISPLAY, [] { return FirstStateColourRows(); }},
    };
}
// clang-format on
} // namespace InstalledPartsRoundTripTests
