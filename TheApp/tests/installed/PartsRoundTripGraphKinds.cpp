// The graphs', charts', meter's and calendar's kinds of the round trip of the parts' sheets, each with the
// rows its sheet's pages set.
#include "PartsRoundTripRows.h"

namespace InstalledPartsRoundTripTests
{
// clang-format off
std::vector<PartKind> GraphAndChartKinds()
{
    return {
    {"bar graph", TYPE_BAR_GRAPH, [] { return Join({CommentRows(), NameRows(), FirstStateColourRows(), PartTriggerRows("X0211"),
        DisplayGroupRows(), ScaleNumberRows(&DataPartsRecord::m_LimitB), ScaleLineAndTitleRows(&DataPartsRecord::m_LimitB), {
        PART_ROW(BarGraphRecord, m_CommentFlag, 1u),
        PART_ROW(BarGraphRecord, m_Direction, 1u),
        PART_ROW(BarGraphRecord, m_MaximumValue, 500.0),
        PART_ROW(BarGraphRecord, m_MinimumValue, -50.0),
        PART_ROW(BarGraphRecord, m_BaseValue, 25.0),
        PART_ROW(BarGraphRecord, m_DataType, 1u),
        PART_ROW(BarGraphRecord, m_Colour3, 0x00FF00u),
        // a bar graph of direction 1 has the Scale page's second scale
        PART_ROW(BarGraphRecord, m_LimitB.m_ScaleShown, 1u),
        PART_ROW(BarGraphRecord, m_LimitB.m_MajorDivisionCount, uint16_t{4}),
        PART_ROW(BarGraphRecord, m_LimitB.m_MinorDivisionCount, uint16_t{2}),
        // the Data over page: both limits, the over bit's address and the option
        PART_ROW(DataPartsRecord, LowerLimitOn(), 1u),
        PART_ROW(DataPartsRecord, UpperLimitOn(), 1u),
        PART_ROW(DataPartsRecord, DataOverAddressOn(), 1u),
        PART_ADDRESS_ROW(DataPartsRecord, DataOverAddress(), "Y0126"),
        PART_ROW(DataPartsRecord, DataOverOption(), 1u),
        LimitConstantsRow(),
        FirstBarRow()}}); }},
    {"bar graph limited by addresses", TYPE_BAR_GRAPH, [] { return LimitAddressRows(); }},
    {"bar graph's scale format", TYPE_BAR_GRAPH, [] { return Join({ScaleDecimalsAndFontRows(&DataPartsRecord::m_LimitB), {
        PART_ROW(BarGraphRecord, m_Direction, 1u),
        PART_ROW(BarGraphRecord, m_LimitB.m_ScaleShown, 1u)}}); }},
    // a bar graph of direction 2 has the Scale page's first scale, with its colour and line colour
    {"bar graph's first scale", TYPE_BAR_GRAPH, [] { return Join({ScaleNumberRows(&DataPartsRecord::m_LimitA),
        ScaleLineAndTitleRows(&DataPartsRecord::m_LimitA), {
        PART_ROW(BarGraphRecord, m_Direction, 2u),
        PART_ROW(BarGraphRecord, m_LimitA.m_ScaleShown, 1u)}}); }},
    // the Seva page's colour of each scale's numbers, of the first scale and of the second
    {"bar graph's first numbers' colour", TYPE_BAR_GRAPH, [] { return PartRows{
        PART_ROW(BarGraphRecord, m_Direction, 2u),
        PART_ROW(BarGraphRecord, m_LimitA.m_ScaleShown, 1u),
        PART_ROW(BarGraphRecord, m_LimitA.m_NumbersShown, 1u),
        PART_ROW(BarGraphRecord, m_Scale1LabelColor, 0xFF0000u)}; }, "Seva"},
    {"bar graph's second numbers' colour", TYPE_BAR_GRAPH, [] { return PartRows{
        PART_ROW(BarGraphRecord, m_Direction, 1u),
        PART_ROW(BarGraphRecord, m_LimitB.m_ScaleShown, 1u),
        PART_ROW(BarGraphRecord, m_LimitB.m_NumbersShown, 1u),
        PART_ROW(BarGraphRecord, m_Scale2LabelColor, 0x00FF00u)}; }, "Seva"},
    {"bar graph of two bars", TYPE_BAR_GRAPH, [] { return PartRows{
        PART_ROW(BarGraphRecord, m_CommentFlag, 1u),
        PART_ROW(BarGraphRecord, BarValue(), int16_t{40}),
        TwoBarsRow()}; }},

    {"trend chart", TYPE_TREND_CHART, [] { return Join({CommentRows(), NameRows(), {
        PART_ROW(TrendChartRecord, m_ChartKind, 1u),
        PART_ROW(TrendChartRecord, DataType(), 1u),
        PART_ROW(TrendChartRecord, m_ScaleMaximum, 300.0),
        TrendMinimumRow(),
        PART_ROW(TrendChartRecord, m_CountValues, std::array<uint16_t, 2>{60, 20}),
        PART_ROW(TrendChartRecord, m_CommentFlag, 1u),
        PART_ROW(TrendChartRecord, ControlAddressesEnabled(), 1u),
        PART_ADDRESS_ROW(TrendChartRecord, ControlAddress(0), "D00261"),
        PART_ADDRESS_ROW(TrendChartRecord, ControlAddress(1), "D00262"),
        PART_ADDRESS_ROW(TrendChartRecord, ControlAddress(2), "D00263"),

        // the date and time cursor page
        PART_ROW(TrendChartRecord, DateTimeCursorPageShown(), 1u),
        PART_ROW(TrendChartRecord, m_CursorColor, 0x00FF00u),
        PART_ROW(TrendChartRecord, DateTimeColor(), 0x0000FFu),
        PART_ROW(TrendChartRecord, DisplayType(), 2u),
        PART_ROW(TrendChartRecord, DateFormat(), 3u),
        PART_ROW(TrendChartRecord, TimeFormat(), 1u),
        // the scale page
        PART_ROW(TrendChartRecord, m_LimitA.m_ScaleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_MajorDivisionCount, uint16_t{4}),
        PART_ROW(TrendChartRecord, m_LimitA.m_ScaleColour, 0x0000FFu)}}); }},
    {"trend chart bounded by addresses", TYPE_TREND_CHART, [] { return PartRows{
        PART_ROW(TrendChartRecord, m_ChartKind, 1u),
        PART_ROW(TrendChartRecord, m_CommentFlag, 1u),
        PART_ROW(TrendChartRecord, MinimumSource(), 1u),
        PART_ADDRESS_ROW(TrendChartRecord, MinimumAddress(), "D00264"),
        PART_ROW(TrendChartRecord, MaximumSource(), 1u),
        PART_ADDRESS_ROW(TrendChartRecord, MaximumAddress(), "D00265"),
        TrendPensRow({{2, 0x0000FF, 1, 2, 5}, {4, 0x00FF00, 2, 3, 7}})}; }},
    {"trend chart of device data", TYPE_TREND_CHART, [] { return PartRows{
        PART_ROW(TrendChartRecord, m_ChartKind, 2u),
        PART_ADDRESS_ROW(TrendChartRecord, m_ReferenceHandle, "D00266"),
        TrendPensRow({{0, 0x0000FF, 1, 2, 0}})}; }},
    {"trend chart's every page", TYPE_TREND_CHART, [] { return PartRows{
        PART_ROW(TrendChartRecord, m_ChartKind, 1u),
        PART_ROW(TrendChartRecord, m_CommentFlag, 1u),
        PART_ROW(TrendChartRecord, LogSourceFlag(), 1u, kNoTrendChartWord),
        PART_ROW(TrendChartRecord, DateTimeCursorPageShown(), 1u),
        PART_ROW(TrendChartRecord, DateTimeDisplay(), 1u),
        PART_ROW(TrendChartRecord, m_FontKind, uint8_t{1}),
        PART_ROW(TrendChartRecord, FontStyle(), 2u),
        PART_ROW(TrendChartRecord, FontScaleA(), 2u),
        PART_ROW(TrendChartRecord, FontScaleB(), 3u),
        PART_ROW(TrendChartRecord, DateOptionA(), 1u),
        PART_ROW(TrendChartRecord, DateOptionB(), 1u, kNoTrendChartWord),
        PART_ROW(TrendChartRecord, DataLayout(), 3u),
        PART_ROW(TrendChartRecord, CursorDataKind(), 2u),
        PART_ADDRESS_ROW(TrendChartRecord, CursorAddress(), "D00267", kNoTrendCursorAddresses),
        PART_ROW(TrendChartRecord, m_PenBlockAddress1Used, 1u),
        PART_ADDRESS_ROW(TrendChartRecord, PenBlockAddress1(), "D00268", kNoTrendCursorAddresses),
        PART_ROW(TrendChartRecord, PenBlockAddress2Used(), 1u),
        PART_ADDRESS_ROW(TrendChartRecord, PenBlockAddress2(), "D00269", kNoTrendCursorAddresses),
        PART_ROW(TrendChartRecord, PartColour(), 0x0000FFu),
        PART_ROW(TrendChartRecord, m_FirstUserGroup, 3u),
        PART_ROW(TrendChartRecord, LowerLimitOn(), 1u),
        PART_ROW(TrendChartRecord, UpperLimitOn(), 1u),
        PART_ROW(TrendChartRecord, DataOverOption(), 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_NumbersShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_LinesShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_LineStyle, 2u),
        PART_ROW(TrendChartRecord, m_LimitA.m_LineColour, 0x00FF00u),
        PART_ROW(TrendChartRecord, m_LimitA.m_MinorDivisionCount, uint16_t{3}),
        PART_ROW(TrendChartRecord, m_LimitA.m_TitleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_TitleText, CString("Flow")),
        PART_ROW(TrendChartRecord, m_LimitA.m_TitleColour, 0x0000FFu),
        PART_ROW(TrendChartRecord, m_LimitB.m_ScaleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitB.m_ScaleColour, 0xFF0000u),
        PART_ROW(TrendChartRecord, m_LimitB.m_LinesShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitB.m_LineMode, 2u),
        PART_ROW(TrendChartRecord, m_LimitB.m_LineColour, 0x0000FFu),
        PART_ROW(TrendChartRecord, m_LimitB.m_TitleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitB.m_TitleText, CString("Level")),
        PART_ROW(TrendChartRecord, m_LimitB.m_TitleFontNumber, 2u),
        PART_ROW(TrendChartRecord, m_LimitB.m_TitleColour, 0x00FF00u),
        TrendLimitsRow(-10.0, 250.0),
        PART_ROW(PartsRecord, m_Trigger.m_ConditionKind, 5u), FirstConditionRow("X0751")}; }},
    {"trend chart's counts from addresses and its scale formats", TYPE_TREND_CHART, [] { return PartRows{
        PART_ROW(TrendChartRecord, m_CommentFlag, 1u),
        PART_ROW(TrendChartRecord, DataType(), 6u),
        PART_ROW(TrendChartRecord, PrimaryCountSource(), 1u),
        PART_ADDRESS_ROW(TrendChartRecord, PrimaryCountAddress(), "D00272"),
        PART_ROW(TrendChartRecord, SecondaryCountSource(), 1u),
        PART_ADDRESS_ROW(TrendChartRecord, SecondaryCountAddress(), "D00273"),
        PART_ROW(TrendChartRecord, m_FontKind, uint8_t{34}),
        PART_ROW(TrendChartRecord, m_FontSize, uint8_t{16}),
        PART_ROW(TrendChartRecord, m_LimitA.m_ScaleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_NumbersShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitB.m_TotalDigits, uint8_t{8}, kNoTrendChartWord),
        PART_ROW(TrendChartRecord, m_LimitB.m_DecimalDigits, uint8_t{2}, kNoTrendChartWord),
        PART_ROW(TrendChartRecord, m_LimitB.m_FixedDecimalsFlag, 0u, kNoTrendChartWord),
        PART_ROW(TrendChartRecord, m_TextSource, 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_TitleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitA.m_TitleMessageNumber, 12u),
        PART_ROW(TrendChartRecord, m_LimitB.m_ScaleShown, 1u)}; }},
    {"trend chart's scale labels in a font sized in points", TYPE_TREND_CHART, [] { return PartRows{
        PART_ROW(TrendChartRecord, m_CommentFlag, 1u),
        PART_ROW(TrendChartRecord, m_LimitB.m_ScaleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitB.m_NumbersShown, 1u),
        PART_ROW(TrendChartRecord, m_ScaleFontKind, uint8_t{34}),
        PART_ROW(TrendChartRecord, m_ScaleFontSizedInPoints, 1u),
        PART_ROW(TrendChartRecord, m_ScaleFontPointSize, uint8_t{20}),
        PART_ROW(TrendChartRecord, ScaleFontOption(), 2u, kNoTrendScaleFontSizing),
        PART_ROW(TrendChartRecord, ScaleFontSizeCode1(), 3u, kNoTrendScaleFontSizing),
        PART_ROW(TrendChartRecord, ScaleFontSizeCode2(), 4u, kNoTrendScaleFontSizing)}; }},
    // the Seva page's colour of the second scale's numbers
    {"trend chart's numbers' colour", TYPE_TREND_CHART, [] { return PartRows{
        PART_ROW(TrendChartRecord, m_LimitB.m_ScaleShown, 1u),
        PART_ROW(TrendChartRecord, m_LimitB.m_NumbersShown, 1u),
        PART_ROW(TrendChartRecord, m_Scale2LabelColor, 0xFF0000u)}; }, "Seva"},
    {"trend chart's limits from addresses", TYPE_TREND_CHART, [] { return PartRows{
        PART_ROW(TrendChartRecord, m_ChartKind, 1u),
        PART_ROW(TrendChartRecord, m_CommentFlag, 1u),
        PART_ROW(TrendChartRecord, LowerLimitOn(), 1u),
        PART_ROW(TrendChartRecord, UpperLimitOn(), 1u),
        PART_ROW(TrendChartRecord, LimitSource(), 1u),
        PART_ADDRESS_ROW(TrendChartRecord, LowerLimitHandle(), "D00270"),
        PART_ADDRESS_ROW(TrendChartRecord, UpperLimitHandle(), "D00271")}; }},
    {"pie chart", TYPE_PIE_CHART, [] { return Join({CommentRows(), NameRows(), FirstStateColourRows(), DisplayGroupRows(), {
        PART_ROW(PieChartRecord, m_CommentFlag, 1u),
        PART_ROW(PieChartRecord, m_ChartStyle, 1u),
        PART_ROW(PieChartRecord, m_DataType, 2u),
        FirstSectorRow()}}); }},
    // the real data type, which the series whose files keep no real pie chart values do not offer
    {"pie chart of real values", TYPE_PIE_CHART, [] { return PartRows{
        PART_ROW(PieChartRecord, m_DataType, 6u)}; }, "Seva"},
    {"pie chart of three sectors", TYPE_PIE_CHART, [] { return PartRows{ThreeSectorsRow()}; }},
    {"meter", TYPE_METER, [] { return Join({CommentRows(), NameRows(), FirstStateColourRows(), DisplayGroupRows(),
        ScaleNumberRows(&DataPartsRecord::m_LimitA), {
        PART_ROW(MeterRecord, m_CommentFlag, 1u),
        PART_ROW(MeterRecord, m_ZoneColour3, 0xFF0000u),
        PART_ROW(MeterRecord, m_ZoneColour4, 0x00FFFFu),
        PART_ROW(MeterRecord, m_ZoneColour5, 0x808080u),
        PART_ROW(MeterRecord, m_ZoneBoundaries, std::array<double, 4>{30.0, 60.0, 80.0, 100.0}),
        PART_ROW(MeterRecord, m_LimitA.m_MinorDivisionCount, uint16_t{3}),
        PART_ADDRESS_ROW(MeterRecord, m_ReferenceHandle, "D00781"),
        PART_ROW(MeterRecord, m_MeterType, 1u),
        PART_ROW(MeterRecord, m_ScaleMaximum, 400.0),
        PART_ROW(MeterRecord, m_ZonesFlag, 1u),
        PART_ROW(MeterRecord, m_ZoneColour1, 0x0000FFu),
        PART_ROW(MeterRecord, m_Colour3, 0x00FF00u),
        PART_ROW(MeterRecord, m_KnobColour, 0x0000FFu),
        PART_ROW(MeterRecord, m_DataType, 1u),
        MeterMinimumRow(),
        PART_ROW(MeterRecord, m_ZoneCount, 5u),
        PART_ROW(MeterRecord, m_ZoneColour2, 0x00FF00u),
        PART_ROW(MeterRecord, m_LimitA.m_ScaleShown, 1u),
        PART_ROW(MeterRecord, m_LimitA.m_MajorDivisionCount, uint16_t{5})}}); }},
    {"meter's scale lines, title and format", TYPE_METER, [] {
        return Join({MeterScaleLinesAndTitleRows(), ScaleDecimalsAndFontRows(&DataPartsRecord::m_LimitA, {},
                                                                             kNoMeterScaleLinesOrTitle), {
        PART_ROW(MeterRecord, m_LimitA.m_ScaleShown, 1u)}}); }},
    // the Seva page's colour of the meter's numbers, which its dial draws them in
    {"meter's numbers' colour", TYPE_METER, [] { return PartRows{
        PART_ROW(MeterRecord, m_LimitA.m_ScaleShown, 1u),
        PART_ROW(MeterRecord, m_LimitA.m_NumbersShown, 1u),
        PART_ROW(MeterRecord, m_Scale1LabelColor, 0x00FF00u)}; }, "Seva"},
    {"calendar", TYPE_CALENDAR, [] { return Join({CommentRows(), DesignViewRows(), {
        PART_ROW(CalendarRecord, m_DateOrder, 1u),
        PART_ROW(CalendarRecord, m_FourDigitYear, 1u),
        PART_ROW(CalendarRecord, m_MonthAsName, 1u),
        PART_ROW(CalendarRecord, m_ShowSeconds, 1u),
        // the General page's kind and content, the Alarm page's times from constants and its output
        PART_ROW(CalendarRecord, m_KindName, CString("CLOCK 2")),
        PART_ROW(CalendarRecord, m_CalendarKind, 1u),
        PART_ROW(CalendarRecord, m_DisplayContent, 2u),
        PART_ROW(CalendarRecord, m_CommentFlag, 1u),
        PART_ROW(CalendarRecord, m_AlarmHourUsed, 1u),
        AlarmTimeRow("m_AlarmHour", &CalendarRecord::m_AlarmHour, 24),
        PART_ROW(CalendarRecord, m_AlarmMinuteUsed, 1u),
        AlarmTimeRow("m_AlarmMinute", &CalendarRecord::m_AlarmMinute, 60),
        PART_ROW(CalendarRecord, m_AlarmWeekdayUsed, 1u),
        AlarmTimeRow("m_AlarmWeekday", &CalendarRecord::m_AlarmWeekday, 7),
        PART_ROW(CalendarRecord, m_AlarmSecondUsed, 1u),
        AlarmTimeRow("m_AlarmSecond", &CalendarRecord::m_AlarmSecond, 60),
        PART_ROW(CalendarRecord, m_AlarmEndUsed, 1u),
        AlarmEndTimeRow(),
        AlarmTimeRow("m_AlarmEndWeekday", &CalendarRecord::m_AlarmEndWeekday, 7),
        PART_ADDRESS_ROW(CalendarRecord, m_AlarmOutputAddress, "Y0250"),
        // the Format page's weight, magnifications, alignment and colour
        PART_ROW(CalendarRecord, m_StyleWord, 2u),
        PART_ROW(CalendarRecord, m_HorizontalMagnification, 2u),
        PART_ROW(CalendarRecord, m_VerticalMagnification, 3u),
        PART_ROW(CalendarRecord, Placement(), 1u),
        PART_ROW(CalendarRecord, TextColour(), 0x0000FFu),
        // the Options page's display group and the Trigger condition page
        PART_ROW(CalendarRecord, m_FirstUserGroup, 2u),
        PART_ROW(CalendarRecord, m_Trigger.m_ConditionKind, 1u), FirstConditionRow("X0232")}}); }},
    {"calendar in design 1", TYPE_CALENDAR, [] { return FirstStateColourRows(); }},
    // the displays' trigger option, which no condition block keeps
    {"numeric display's trigger option", TYPE_NUM_DISPLAY, [] { return TriggerOptionRows(); }},
    {"picture display's trigger option", TYPE_PICTURE_DISPLAY, [] { return TriggerOptionRows(); }},
    {"message display's trigger option", TYPE_MESSAGE_DISPLAY, [] { return TriggerOptionRows(); }},
    {"bar graph's trigger option", TYPE_BAR_GRAPH, [] { return TriggerOptionRows(); }},
    {"calendar's trigger option", TYPE_CALENDAR, [] { return TriggerOptionRows(); }},
    // the Alarm page's times read from device addresses
    {"calendar with its alarm time from addresses", TYPE_CALENDAR, [] { return PartRows{
        PART_ROW(CalendarRecord, m_CalendarKind, 1u),
        PART_ROW(CalendarRecord, AlarmSourceMode(), 1u),
        PART_ROW(CalendarRecord, m_AlarmHourUsed, 1u),
        PART_ADDRESS_ROW(CalendarRecord, FirstSetAddressHandle(4), "D00251")}; }},
    };
}
// clang-format on
} // namespace InstalledPartsRoundTripTests
