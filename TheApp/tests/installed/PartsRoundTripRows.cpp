// The row builders most part kinds share in the parts' round trip: the series' layouts that store no
// such member, and the rows of the pages and members common to several kinds.
#include "PartsRoundTripRows.h"

namespace InstalledPartsRoundTripTests
{
// The numeric input's record of the current format keeps the keypad's mode, screen and position, and no
// word for the General page's "keypad at standard position" box, in every series' build.
const char kNumInputLayout[] = "the numeric input's screen file record, of keypad mode, screen and position only";
const std::vector<RecordMemberRows::NotStored> kNoStandardKeypadPosition = {
    {"Seva", kNumInputLayout}, {"Rask", kNumInputLayout}, {"Tavo", kNumInputLayout}, {"Lobi", kNumInputLayout},
    {"Mivo", kNumInputLayout}, {"Cimo", kNumInputLayout}, {"Brax", kNumInputLayout}};

// The numeric input's screen file record clears its no-address bit on a save for the panel models of the
// older series: an input of theirs always takes an address.
const char kNumInputOlderModelsLayout[] = "the numeric input's screen file record, whose no-address bit a save clears for the older series' models";
const std::vector<RecordMemberRows::NotStored> kNoNumInputWithoutAddress = {
    {"Tavo", kNumInputOlderModelsLayout}, {"Lobi", kNumInputOlderModelsLayout}, {"Mivo", kNumInputOlderModelsLayout},
    {"Cimo", kNumInputOlderModelsLayout}, {"Brax", kNumInputOlderModelsLayout}};

// The character input's record keeps, as the numeric input's does, the keypad's mode, screen and corner
// and no word for its General page's standard-position box.
const char kChrInputLayout[] = "the character input's screen file record, of keypad mode, screen and position only";
const std::vector<RecordMemberRows::NotStored> kNoChrInputStandardKeypadPosition = {
    {"Seva", kChrInputLayout}, {"Rask", kChrInputLayout}, {"Tavo", kChrInputLayout}, {"Lobi", kChrInputLayout},
    {"Mivo", kChrInputLayout}, {"Cimo", kChrInputLayout}, {"Brax", kChrInputLayout}};

// The inputs' option byte keeps in its bit 5 the object option flag, the Options page's input option box,
// and no bit for the Format page's masking flag: that page does not offer it.
const char kInputMaskingLayout[] = "the input's screen file record, whose option byte's bit 5 is the object option flag";
const std::vector<RecordMemberRows::NotStored> kNoInputMasking = {
    {"Seva", kInputMaskingLayout}, {"Rask", kInputMaskingLayout}, {"Tavo", kInputMaskingLayout},
    {"Lobi", kInputMaskingLayout}, {"Mivo", kInputMaskingLayout}, {"Cimo", kInputMaskingLayout},
    {"Brax", kInputMaskingLayout}};

// The multi-state lamp's display block keeps the font, scales, colour and alignment of its texts and no
// weight: its Text page does not offer one.
const char kMultiLampLayout[] = "the multi-state lamp record's display block, which has no weight";
const std::vector<RecordMemberRows::NotStored> kNoMultiLampWeight = {
    {"Seva", kMultiLampLayout}, {"Rask", kMultiLampLayout}, {"Tavo", kMultiLampLayout}, {"Lobi", kMultiLampLayout},
    {"Mivo", kMultiLampLayout}, {"Cimo", kMultiLampLayout}, {"Brax", kMultiLampLayout}};

// The message switch's body keeps no placement flag: its Display page's fixed placement is not stored.
const char kMessageSwitchLayout[] = "the message switch record's body, which has no placement flag";
const std::vector<RecordMemberRows::NotStored> kNoMessageSwitchPlacement = {
    {"Seva", kMessageSwitchLayout}, {"Rask", kMessageSwitchLayout}, {"Tavo", kMessageSwitchLayout},
    {"Lobi", kMessageSwitchLayout}, {"Mivo", kMessageSwitchLayout}, {"Cimo", kMessageSwitchLayout},
    {"Brax", kMessageSwitchLayout}};

// The message parts' records keep the Display page's message option as a flag bit, and no byte for the
// option's value or the message display's extra display option: the pages offer neither.
const char kMessagePartLayout[] = "the message display's and message switch's records, of the message option's flag bit only";
const std::vector<RecordMemberRows::NotStored> kNoMessageOptionValue = {
    {"Seva", kMessagePartLayout}, {"Rask", kMessagePartLayout}, {"Tavo", kMessagePartLayout},
    {"Lobi", kMessagePartLayout}, {"Mivo", kMessagePartLayout}, {"Cimo", kMessagePartLayout},
    {"Brax", kMessagePartLayout}};
// The message option with its value, of the detail view of both message parts.
PartRows MessageOptionRows()
{
    return {PART_ROW(PartsRecord, m_MessageOption, 1u),
            PART_ROW(PartsRecord, m_MessageOptionValue, static_cast<uint8_t>(7), kNoMessageOptionValue)};
}

// The trend chart's screen file record keeps no word for the General page's log source flag, the date and
// time cursor page's month-name choice or the Scale page's value format: none is offered.
const char kTrendChartLayout[] =
    "the trend chart's screen file record, of no log source flag, month-name choice or scale value format";
const std::vector<RecordMemberRows::NotStored> kNoTrendChartWord = {
    {"Seva", kTrendChartLayout}, {"Rask", kTrendChartLayout}, {"Tavo", kTrendChartLayout},
    {"Lobi", kTrendChartLayout}, {"Mivo", kTrendChartLayout}, {"Cimo", kTrendChartLayout},
    {"Brax", kTrendChartLayout}};
// The trend chart's screen file record keeps of its scale labels' font the font number and a point size:
// the option and magnifications of its font block are the frame font's, so the Scale page offers
// neither the option nor the two size codes.
const char kTrendScaleFontLayout[] =
    "the trend chart's screen file record, of a scale font without an option or size codes of its own";
const std::vector<RecordMemberRows::NotStored> kNoTrendScaleFontSizing = {
    {"Seva", kTrendScaleFontLayout}, {"Rask", kTrendScaleFontLayout}, {"Tavo", kTrendScaleFontLayout},
    {"Lobi", kTrendScaleFontLayout}, {"Mivo", kTrendScaleFontLayout}, {"Cimo", kTrendScaleFontLayout},
    {"Brax", kTrendScaleFontLayout}};
// The Rask and Cimo screen-object libraries' trend chart has four device words, not the cursor page's
// three further ones, which those series' sheets do not offer (no date and time cursor page).
const char kFourWordTrendChart[] = "the series' screen-object trend chart, of four device words";
const std::vector<RecordMemberRows::NotStored> kNoTrendCursorAddresses = {
    {"Rask", kFourWordTrendChart}, {"Cimo", kFourWordTrendChart}};
// The alarm log display's record keeps one security number: its Options page offers no second group.
const char kAlarmLogLayout[] = "the alarm log display's screen file record, of one security number";
const std::vector<RecordMemberRows::NotStored> kNoAlarmLogSecondGroup = {
    {"Seva", kAlarmLogLayout}, {"Rask", kAlarmLogLayout}, {"Tavo", kAlarmLogLayout}, {"Lobi", kAlarmLogLayout},
    {"Mivo", kAlarmLogLayout}, {"Cimo", kAlarmLogLayout}, {"Brax", kAlarmLogLayout}};
// The picture display's frame block: a save sets its frame bit whatever the editor's flag, and a load
// leaves the flag as it was; the older series' View pages do not offer it. The Rask records keep it.
const char kPictureFrameLayout[] = "the picture display's screen file record, whose frame bit a save always sets";
const std::vector<RecordMemberRows::NotStored> kNoPictureFrameOption = {
    {"Seva", kPictureFrameLayout}, {"Tavo", kPictureFrameLayout}, {"Lobi", kPictureFrameLayout},
    {"Mivo", kPictureFrameLayout}, {"Cimo", kPictureFrameLayout}, {"Brax", kPictureFrameLayout}};
// The video display's record keeps the part's rectangle and a video area laid out from the design,
// not an area of the user's: its View page edits the rectangle in every design.
const char kVideoAreaLayout[] = "the video display's screen file record, whose video area is laid out from the design";
const std::vector<RecordMemberRows::NotStored> kNoVideoArea = {{"Seva", kVideoAreaLayout}};
// The meter's screen file record keeps of its scale the shown switch, the counts, the colour and the
// numbers' format only: no lines and no title, which no sheet of the meter offers.
const char kMeterScaleLayout[] = "the meter's screen file record, whose scale has no lines and no title";
const std::vector<RecordMemberRows::NotStored> kNoMeterScaleLinesOrTitle = {
    {"Seva", kMeterScaleLayout}, {"Rask", kMeterScaleLayout}, {"Tavo", kMeterScaleLayout},
    {"Lobi", kMeterScaleLayout}, {"Mivo", kMeterScaleLayout}, {"Cimo", kMeterScaleLayout},
    {"Brax", kMeterScaleLayout}};

// The key button's screen file record keeps each key's own rectangle and no key area: the place and size
// a keypad's label dialog sets come back as its keys' places, from which the dialog takes them when it
// opens.
const char kKeyAreaLayout[] = "the key button's screen file record, of each key's rectangle and no key area";
const std::vector<RecordMemberRows::NotStored> kNoKeyArea = {
    {"Seva", kKeyAreaLayout}, {"Rask", kKeyAreaLayout}, {"Tavo", kKeyAreaLayout}, {"Lobi", kKeyAreaLayout},
    {"Mivo", kKeyAreaLayout}, {"Cimo", kKeyAreaLayout}, {"Brax", kKeyAreaLayout}};
// Nor does it keep a keypad's marks (its design number and the keypad flag): a reopened keypad is a group
// of the keys its design made, which keep their looks and places, and its sheet is the key group's.
const char kKeypadMarksLayout[] = "the key button's screen file record, of no keypad marks";
const std::vector<RecordMemberRows::NotStored> kNoKeypadMarks = {
    {"Seva", kKeypadMarksLayout}, {"Rask", kKeypadMarksLayout}, {"Tavo", kKeypadMarksLayout},
    {"Lobi", kKeypadMarksLayout}, {"Mivo", kKeypadMarksLayout}, {"Cimo", kKeypadMarksLayout},
    {"Brax", kKeypadMarksLayout}};

// The rows every part's comment page and the options page of the buttons share.
PartRows CommentRows()
{
    return {PART_ROW(PartsRecord, m_Comment, CString("Tank 3 inlet"))};
}
PartRows TimedRows()
{
    return {PART_ROW(PartsRecord, m_NumberEnabled, 1u), PART_ROW(PartsRecord, m_Number, uint16_t{15})};
}
// The part's name, which each General page edits.
PartRows NameRows()
{
    return {PART_ROW(PartsRecord, m_KindName, CString("PUMP 7"))};
}
// The options page's input option of the buttons.
PartRows InputOptionRows()
{
    return {PART_ROW(PartsRecord, OptionsCheckFlag(), 1u)};
}
// The buttons' View page: a design of the library (the chooser gives the record its number in both
// words) with its colours and patterns and the design option; and the Options page's two security
// groups.
PartRows ButtonViewAndGroupRows()
{
    return {PART_ROW(ButtonPartsRecord, FirstDesignNumber(), 2u),
            PART_ROW(ButtonPartsRecord, SecondDesignNumber(), 2u),
            PART_ROW(ButtonPartsRecord, ButtonOption(), 1u),
            PART_ROW(ButtonPartsRecord, m_Colour1, 0x0000FFu),
            PART_ROW(ButtonPartsRecord, m_OnColour2, 0x00FF00u),
            PART_ROW(ButtonPartsRecord, m_OnFillPattern, 2u),
            PART_ROW(ButtonPartsRecord, m_Colour2, 0xFF0000u),
            PART_ROW(ButtonPartsRecord, m_OffColour2, 0x00FFFFu),
            PART_ROW(ButtonPartsRecord, m_OffFillPattern, 3u),
            PART_ROW(ButtonPartsRecord, m_FirstUserGroup, 1u),
            PART_ROW(ButtonPartsRecord, m_SecondUserGroup, 2u)};
}
// The multi-state lamp's State page: three states with their texts, the last with its flag and a text
// colour, as OK writes the page's rows.
MemberRow<PartsRecord> MultiLampStatesRow()
{
    return {"m_StateCount and m_StateTexts",
            [](PartsRecord& r)
            {
                auto& lamp = static_cast<MultiLampRecord&>(r);
                lamp.m_StateTexts.RemoveAll();
                for (const char* text : {"LOW", "MID", "HIGH"})
                {
                    LampStateRecord state;
                    state.m_Text = text;
                    lamp.m_StateTexts.Add(state);
                }
                lamp.m_StateTexts.ElementAt(2).m_StateFlag = 1;
                lamp.m_StateTexts.ElementAt(2).m_Colour3 = 0x0000FF;
                lamp.m_StateCount = 3;
            },
            [](PartsRecord& r)
            {
                auto& lamp = static_cast<MultiLampRecord&>(r);
                std::string shown = std::to_string(lamp.m_StateCount) + ":";
                for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
                {
                    LampStateRecord& state = lamp.m_StateTexts.ElementAt(i);
                    shown += " " + RecordMemberRows::AsText(state.m_Text) + "/" + std::to_string(state.m_StateFlag) +
                             "/" + std::to_string(state.m_Colour3);
                }
                return shown;
            },
            {}};
}
// The registered-text page of the buttons and lamps: both labels (the OFF label set apart, as the page
// keeps one of its own only then), their colours and the label font.
PartRows LabelRows()
{
    return {PART_ROW(ButtonPartsRecord, m_SeparateOffTextFlag, 1u),
            PART_ROW(ButtonPartsRecord, m_OffStateText, CString("Stop")),
            PART_ROW(ButtonPartsRecord, m_OnStateText, CString("Run")),
            PART_ROW(ButtonPartsRecord, m_ButtonColour, 0x0000FFu),
            PART_ROW(ButtonPartsRecord, m_OnStateColour, 0x00FF00u),
            PART_ROW(ButtonPartsRecord, m_StyleWord, 2u),
            PART_ROW(ButtonPartsRecord, m_HorizontalMagnification, 2u),
            PART_ROW(ButtonPartsRecord, m_VerticalMagnification, 2u),
            PART_ROW(ButtonPartsRecord, m_HorizontalAlignment, 2u),
            PART_ROW(ButtonPartsRecord, m_VerticalAlignment, 4u)};
}
// The format page of the inputs and displays: the data type, the digits and the face of the value, which
// the page keeps as the face's place in the font manager's face list.
PartRows FormatRows()
{
    return {PART_ROW(DataPartsRecord, m_DataType, 1u), PART_ROW(DataPartsRecord, m_NumberFormat, 1u),
            PART_ROW(DataPartsRecord, PanelFontNumber(), 1u)};
}
// The message the Format page of the numeric kinds shows with the value, in the detail view: shown, its
// number and its size in lines, which the page takes from the message manager.
PartRows MessageRows()
{
    return {PART_ROW(PartsRecord, m_LabelFlag, 1u), PART_ROW(PartsRecord, m_LabelMessageNumber, 12u),
            PART_ROW(PartsRecord, m_LabelByte, uint8_t{2})};
}

// The alarm list display's own word list, as its List page leaves one row: the word's address.
MemberRow<PartsRecord> OwnAlarmWordRow()
{
    return {"m_FlagTables[0].m_WordAddress",
            [](PartsRecord& r)
            {
                auto& list = static_cast<AlarmListDisplayRecord&>(r);
                list.m_FlagTables.RemoveAll();
                FlagTable table;
                table.m_WordAddress = RecordMemberRows::RegisteredAddress("D00706");
                list.m_FlagTables.Add(table);
            },
            [](PartsRecord& r)
            {
                auto& list = static_cast<AlarmListDisplayRecord&>(r);
                if (list.m_FlagTables.GetSize() == 0)
                    return std::string("no word");
                return RecordMemberRows::AddressName(list.m_FlagTables[0].m_WordAddress);
            },
            {}};
}

// The Data over page of the numeric kinds: both limits as constants and the data-over address.
PartRows DataOverRows()
{
    return {PART_ROW(DataPartsRecord, LowerLimitOn(), 1u), PART_ROW(DataPartsRecord, UpperLimitOn(), 1u),
            PART_ROW(DataPartsRecord, DataOverAddressOn(), 1u),
            PART_ADDRESS_ROW(DataPartsRecord, DataOverAddress(), "D00126")};
}
MemberRow<PartsRecord> LimitConstantsRow()
{
    return KindRow<DataPartsRecord>(
        "LowerLimitConstant() and UpperLimitConstant()",
        [](DataPartsRecord& data)
        {
            data.SetLowerLimitConstant(-10.0);
            data.SetUpperLimitConstant(500.0);
        },
        [](DataPartsRecord& data)
        {
            return RecordMemberRows::AsText(data.LowerLimitConstant()) + " " +
                   RecordMemberRows::AsText(data.UpperLimitConstant());
        });
}
// The Data over page's limits read from device addresses.
PartRows LimitAddressRows()
{
    return {PART_ROW(DataPartsRecord, LimitSource(), 1u), PART_ROW(DataPartsRecord, LowerLimitOn(), 1u),
            PART_ROW(DataPartsRecord, UpperLimitOn(), 1u),
            PART_ADDRESS_ROW(DataPartsRecord, LowerLimitHandle(), "D00127"),
            PART_ADDRESS_ROW(DataPartsRecord, UpperLimitHandle(), "D00128")};
}

MemberRow<PartsRecord> AlarmEndTimeRow()
{
    return KindRow<CalendarRecord>(
        "m_AlarmEndTime",
        [](CalendarRecord& calendar) {
            auto& time = calendar.m_AlarmEndTime;
            time = {static_cast<uint8_t>((time[0] + 12) % 24), static_cast<uint8_t>((time[1] + 30) % 60),
                    static_cast<uint8_t>((time[2] + 30) % 60)};
        },
        [](CalendarRecord& calendar) {
            const auto& time = calendar.m_AlarmEndTime;
            return std::to_string(time[0]) + ":" + std::to_string(time[1]) + ":" + std::to_string(time[2]);
        });
}

// The View page of the inputs, the numeric display and the calendar: a design of the library.
PartRows DesignViewRows()
{
    return {PART_ROW(PartsRecord, FirstDesignNumber(), 3u), PART_ROW(PartsRecord, SecondDesignNumber(), 3u)};
}

// The bar graph's Bars page leaves its first bar: the bar's address, its four colours and its pattern.
MemberRow<PartsRecord> FirstBarRow()
{
    return KindRow<BarGraphRecord>(
        "m_Bars[0]",
        [](BarGraphRecord& graph)
        {
            graph.m_Bars.RemoveAll();
            graph.m_Bars.Add({RecordMemberRows::RegisteredAddress("D00210"), 0x0000FFu, 0x00FF00u, 0xFF0000u,
                              0x00FFFFu, 2u});
            graph.m_BarCount = 1;
        },
        [](BarGraphRecord& graph)
        {
            if (graph.m_Bars.GetSize() == 0)
                return std::string("no bar");
            const BarGraphBarEntry& bar = graph.m_Bars[0];
            return RecordMemberRows::AddressName(bar.m_Address) + " " +
                   RecordMemberRows::AsText(std::array<uint32_t, 5>{bar.m_Color1, bar.m_Color2, bar.m_Color3,
                                                                    bar.m_Color4, bar.m_Pattern});
        });
}

// The pie chart's General page leaves its first sector: its address, two colours and pattern.
MemberRow<PartsRecord> FirstSectorRow()
{
    return KindRow<PieChartRecord>(
        "m_Sectors[0]",
        [](PieChartRecord& chart)
        {
            chart.m_Sectors.RemoveAll();
            PieSectorEntry sector;
            sector.m_Values = {RecordMemberRows::RegisteredAddress("D00220"), 0x0000FFu, 0x00FF00u, 2u};
            chart.m_Sectors.Add(sector);
        },
        [](PieChartRecord& chart)
        {
            if (chart.m_Sectors.GetSize() == 0)
                return std::string("no sector");
            const PieSectorEntry& sector = chart.m_Sectors[0];
            return RecordMemberRows::AddressName(sector.m_Values[0]) + " " +
                   RecordMemberRows::AsText(std::array<uint32_t, 3>{sector.m_Values[1], sector.m_Values[2],
                                                                    sector.m_Values[3]});
        });
}

// The selector switch's General page leaves its first position: its address, text and colour.
MemberRow<PartsRecord> FirstPositionRow()
{
    return KindRow<SelectorSwitchRecord>(
        "m_Positions[0]",
        [](SelectorSwitchRecord& selector)
        {
            StateTextRecord& position = selector.m_Positions[0];
            position.m_Address = RecordMemberRows::RegisteredAddress("X0300");
            position.m_Text = "Off";
            position.m_Colour = 0x0000FFu;
        },
        [](SelectorSwitchRecord& selector)
        {
            if (selector.m_Positions.GetSize() == 0)
                return std::string("no position");
            StateTextRecord& position = selector.m_Positions[0];
            return RecordMemberRows::AddressName(position.m_Address) + " " + RecordMemberRows::AsText(position.m_Text) +
                   " " + RecordMemberRows::AsText(position.m_Colour);
        });
}

// A value the record keeps in words: the meter's scale minimum, the potentiometer's lower limit.
MemberRow<PartsRecord> MeterMinimumRow()
{
    return KindRow<MeterRecord>(
        "ScaleMinimum()", [](MeterRecord& meter) { meter.SetScaleMinimum(-20.0); },
        [](MeterRecord& meter) { return RecordMemberRows::AsText(meter.ScaleMinimum()); });
}
MemberRow<PartsRecord> PotentiometerMinimumRow()
{
    return KindRow<PotentioMeterRecord>(
        "LowerLimit()", [](PotentioMeterRecord& meter) { meter.SetLowerLimit(-20.0); },
        [](PotentioMeterRecord& meter) { return RecordMemberRows::AsText(meter.LowerLimit()); });
}

// The trend chart's pens as its pen pages leave them, each pen's channel, colour (a palette colour's
// value), line style, width and item: the log page's rows for a chart of logged data, the device page's one pen for device data.
MemberRow<PartsRecord> TrendPensRow(std::vector<std::array<uint32_t, 5>> pens)
{
    return KindRow<TrendChartRecord>(
        "m_Pens",
        [pens](TrendChartRecord& chart)
        {
            chart.m_Pens.RemoveAll();
            for (const std::array<uint32_t, 5>& words : pens)
            {
                TrendPenEntry pen;
                pen.m_field1 = words;
                chart.m_Pens.Add(pen);
            }
        },
        [](TrendChartRecord& chart)
        {
            std::string shown;
            for (int i = 0; i < chart.m_Pens.GetSize(); ++i)
                shown += RecordMemberRows::AsText(chart.m_Pens[i].m_field1);
            return shown.empty() ? std::string("no pen") : shown;
        });
}
// The Data over page's two constants, which the data level keeps in its words.
MemberRow<PartsRecord> TrendLimitsRow(double lower, double upper)
{
    return KindRow<TrendChartRecord>(
        "LowerLimitConstant() and UpperLimitConstant()",
        [lower, upper](TrendChartRecord& chart)
        {
            chart.SetLowerLimitConstant(lower);
            chart.SetUpperLimitConstant(upper);
        },
        [](TrendChartRecord& chart)
        {
            return RecordMemberRows::AsText(chart.LowerLimitConstant()) + "/" +
                   RecordMemberRows::AsText(chart.UpperLimitConstant());
        });
}
MemberRow<PartsRecord> TrendMinimumRow()
{
    return KindRow<TrendChartRecord>(
        "ScaleMinimum()", [](TrendChartRecord& chart) { chart.SetScaleMinimum(-30.0); },
        [](TrendChartRecord& chart) { return RecordMemberRows::AsText(chart.ScaleMinimum()); });
}

// The word button's constants, which the record keeps in words: the first and, for the two-constant
// operations, the second.
MemberRow<PartsRecord> WordButtonValuesRow()
{
    return KindRow<WordButtonRecord>(
        "FirstValue() and SecondValue()",
        [](WordButtonRecord& button)
        {
            button.SetFirstValue(25.0);
            button.SetSecondValue(75.0);
        },
        [](WordButtonRecord& button)
        { return RecordMemberRows::AsText(button.FirstValue()) + " " + RecordMemberRows::AsText(button.SecondValue()); });
}

PartRows Join(std::initializer_list<PartRows> parts)
{
    PartRows rows;
    for (const PartRows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}
} // namespace InstalledPartsRoundTripTests
