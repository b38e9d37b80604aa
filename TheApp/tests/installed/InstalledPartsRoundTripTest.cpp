// Every part kind a series offers, through the installed libraries of each series' build: each member
// its sheet pages edit is given a value other than its default and applied to the placed part as the
// sheet's OK applies it; the screen is saved by the series' current-format serializer, the project
// saved, closed and opened again, and the screen loaded in the reopened project: every member reads
// as it did after OK. One table of members per part kind; a member that a series' layout does not
// store names that layout in its row, and comes back at its default there.
// Each row takes an address no other row uses: an address another part still uses would come back
// through that use and hide a part's loss of it.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseScreenRequest.h"
#include "CString.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordMemberRows.h"
#include "ReopenedScreen.h"
#include "SeriesBuilds.h"
#include "SlotTable.h"

namespace InstalledPartsRoundTripTests
{
using RecordMemberRows::MemberRow;
using PartRows = std::vector<MemberRow<PartsRecord>>;
using InstalledSeriesBuilds::kBuilds;
using InstalledSeriesBuilds::SeriesBuild;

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
// The screen action of the screen button's and screen command's General page: a popup at a place, its
// number and its place from device addresses.
template <class Kind> PartRows ScreenActionRows()
{
    return {PART_ROW(Kind, m_ScreenAction, 2u),
            PART_ROW(Kind, m_Left, uint16_t{40}),
            PART_ROW(Kind, m_Top, uint16_t{60}),
            PART_ROW(Kind, m_UseAddressA, 1u),
            PART_ADDRESS_ROW(Kind, m_AddressA, "D00141"),
            PART_ROW(Kind, m_UseAddressesB, 1u),
            PART_ADDRESS_ROW(Kind, m_AddressB1, "D00142"),
            PART_ADDRESS_ROW(Kind, m_AddressB2, "D00143")};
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

// A row of a kind's member that a plain path does not reach (a list's first entry, a value kept in
// words): its set and its reading as text.
template <class Kind>
MemberRow<PartsRecord> KindRow(const char* name, std::function<void(Kind&)> set, std::function<std::string(Kind&)> read)
{
    return {name, [set](PartsRecord& r) { set(static_cast<Kind&>(r)); },
            [read](PartsRecord& r) { return read(static_cast<Kind&>(r)); },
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

// The calendar's alarm second, whose default is the second of the part's making: set half a minute on.
// The calendar's alarm times start at the moment the part is made: each row moves its field half the
// field's range away from that start, so the value set differs from the default at any time of day.
template <typename Field>
MemberRow<PartsRecord> AlarmTimeRow(const char* name, Field CalendarRecord::*field, int range)
{
    return KindRow<CalendarRecord>(
        name,
        [field, range](CalendarRecord& calendar) {
            calendar.*field = static_cast<Field>((static_cast<int>(calendar.*field) + range / 2) % range);
        },
        [field](CalendarRecord& calendar) { return std::to_string(calendar.*field); });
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
// The lamp of the buttons' General pages: its state read from an address.
template <class Kind> PartRows LampAddressRows(const char* address)
{
    return {PART_ROW(Kind, m_CommonAddressMode, 2), PART_ADDRESS_ROW(Kind, m_ReferenceHandle, address)};
}

PartRows Join(std::initializer_list<PartRows> parts)
{
    PartRows rows;
    for (const PartRows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// --- the script command and the multi-function command: their General pages, their trigger page (the
// condition's kind, the condition the library keeps under its number, its note) and the comment page.

// A condition as the trigger page keeps it: the library checks and stores the text, and the record
// takes the number; it reads back as the text the library holds under the record's number, without
// the blank that the device manager's spacing setting puts after a device's symbol when the loaded
// screen's condition is made again from its stored address. The page's second condition goes through
// the library's second messages, with the second marker of the request.
MemberRow<PartsRecord> ConditionRow(int trigger, const char* text)
{
    const bool second = trigger == 2;
    return {second ? "m_Trigger.m_ConditionNumbers[1]" : "m_Trigger.m_ConditionNumbers[0]",
            [second, text](PartsRecord& r)
            {
                FigureTextRecord request;
                (second ? request.m_SecondConditionText : request.m_FirstConditionText) = text;
                (second ? request.m_SecondConditionMarker : request.m_FirstConditionMarker) = second ? 66 : 0;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, second ? WM_TRIG_CHECK_CONDITION_2 : WM_TRIG_CHECK_CONDITION,
                           reinterpret_cast<WPARAM>(&r.m_Trigger), reinterpret_cast<LPARAM>(&request));
                TriggerConditionSetting kept;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, second ? WM_TRIG_STORE_CONDITION_2 : WM_TRIG_STORE_CONDITION,
                           reinterpret_cast<WPARAM>(&kept), reinterpret_cast<LPARAM>(&request));
                r.m_Trigger.m_ConditionNumbers[second ? 1 : 0] = kept.m_ConditionNumbers[second ? 1 : 0];
            },
            [second](PartsRecord& r)
            {
                CString kept;
                const uint32_t number = r.m_Trigger.m_ConditionNumbers[second ? 1 : 0];
                if (number == 0 || SendToSlot(SLOT_TRIGGER_CONDITIONS, second ? WM_TRIG_GET_TEXT_2 : WM_TRIG_GET_TEXT,
                                              number, reinterpret_cast<LPARAM>(&kept)) == 0)
                    return std::string("no condition");
                kept.Remove(' ');
                return RecordMemberRows::AsText(kept);
            },
            {}};
}
MemberRow<PartsRecord> FirstConditionRow(const char* text)
{
    return ConditionRow(1, text);
}
// A command's trigger page: "while off" (the kind the page lists second) on a bit, with a note, in the
// detail view that its extra button and the comment page's share.
PartRows CommandTriggerRows(const char* bit, std::vector<RecordMemberRows::NotStored> noDetailView = {})
{
    return {PART_ROW(PartsRecord, m_Trigger.m_ConditionKind, 5u), FirstConditionRow(bit),
            PART_ROW(PartsRecord, m_Trigger.m_Note, CString("Pump 2 off")),
            PART_ROW(PartsRecord, m_CommentFlag, 1u, std::move(noDetailView))};
}
// A trigger page's condition of the kind on a bit, with a note, where no detail view goes with it: the
// buttons' and the timer's "while on" (the kind those pages list second), and the print command's
// "while off", whose sheet has no detail view to switch.
PartRows TriggerRows(uint32_t kind, const char* bit)
{
    return {PART_ROW(PartsRecord, m_Trigger.m_ConditionKind, kind), FirstConditionRow(bit),
            PART_ROW(PartsRecord, m_Trigger.m_Note, CString("Pump 2"))};
}
PartRows OperationTriggerRows(const char* bit)
{
    return TriggerRows(2u, bit);
}
// The Trigger page's second condition, which the Seva build's page offers the buttons, switches and
// inputs beside the first: an expression over a word of a data type of its own, or a bit's state, each
// with its note.
PartRows SecondExpressionRows(const char* expression)
{
    return {PART_ROW(PartsRecord, m_Trigger.m_SecondConditionKind, 6u),
            PART_ROW(PartsRecord, m_Trigger.m_SecondModeWord, 3), ConditionRow(2, expression),
            PART_ROW(PartsRecord, m_Trigger.m_SecondNote, CString("Level high"))};
}
PartRows SecondBitConditionRows(const char* bit)
{
    return {PART_ROW(PartsRecord, m_Trigger.m_SecondConditionKind, 2u), ConditionRow(2, bit),
            PART_ROW(PartsRecord, m_Trigger.m_SecondNote, CString("Door shut"))};
}
// The script command's record of the current format is its kind block, name, comment and script number:
// the detail view is not stored, in any series' build, and its sheet offers none (no extra button).
const char kScriptCommandLayout[] = "the script command's screen file record, of its kind block, name, comment and script number";
const std::vector<RecordMemberRows::NotStored> kNoScriptCommandDetailView = {
    {"Seva", kScriptCommandLayout}, {"Rask", kScriptCommandLayout}, {"Tavo", kScriptCommandLayout},
    {"Lobi", kScriptCommandLayout}, {"Mivo", kScriptCommandLayout}, {"Cimo", kScriptCommandLayout},
    {"Brax", kScriptCommandLayout}};
PartRows ScriptCommandRows()
{
    return Join({CommentRows(), CommandTriggerRows("X0220", kNoScriptCommandDetailView), {
        PART_ROW(ScriptCommandRecord, m_KindName, CString("RunMix")),
        PART_ROW(ScriptCommandRecord, m_ScriptNumber, 7)}});
}

// One action of a multi-function part's list as its kind's dialog leaves it: its kind, the name the list
// gives it and the members the dialog edits, and the same read back as text.
struct ActionRow
{
    int32_t typeCode;
    std::function<void(PartsRecord&)> set;
    std::function<std::string(PartsRecord&)> read;
};
template <class Kind>
ActionRow Action(std::function<void(Kind&)> set, std::function<std::string(Kind&)> read)
{
    return {Kind().m_TypeCode, [set](PartsRecord& r) { set(static_cast<Kind&>(r)); },
            [read](PartsRecord& r) { return read(static_cast<Kind&>(r)); }};
}
std::string Text(uint32_t value)
{
    return std::to_string(value);
}
// A print action, which a series without printing leaves out of the list when the part is copied.
ActionRow PrintAction()
{
    return Action<PrintCommandRecord>([](PrintCommandRecord& print) { print.m_PrintSettings = {2u, 0u, 1u}; },
                                      [](PrintCommandRecord& print)
                                      { return "print " + RecordMemberRows::AsText(print.m_PrintSettings); });
}
// One action of each kind but print that the list offers, each with a name and its dialog's members.
std::vector<ActionRow> FiveActions(const char* bitAddress)
{
    using RecordMemberRows::AddressName;
    using RecordMemberRows::RegisteredAddress;
    return {
        Action<BitCommandRecord>(
            [bitAddress](BitCommandRecord& bit)
            {
                bit.m_TargetAddress = RegisteredAddress(bitAddress);
                bit.m_PartsOption1 = 1;
            },
            [](BitCommandRecord& bit) { return AddressName(bit.m_TargetAddress) + " " + Text(bit.m_PartsOption1); }),
        Action<WordCommandRecord>(
            [](WordCommandRecord& word)
            {
                word.m_TargetAddress = RegisteredAddress("D00232");
                word.m_PartsOption1 = 6;
                word.m_WriteMode = 1;
                word.m_ValueAddress = RegisteredAddress("D00234");
            },
            [](WordCommandRecord& word)
            {
                return AddressName(word.m_TargetAddress) + " " + Text(word.m_PartsOption1) + " " +
                       Text(word.m_WriteMode) + " " + AddressName(word.m_ValueAddress);
            }),
        Action<ScreenCommandRecord>(
            [](ScreenCommandRecord& screen)
            {
                screen.m_ScreenAction = 2;
                screen.m_ScreenNumber = 8;
                screen.m_Left = 40;
            },
            [](ScreenCommandRecord& screen)
            {
                return "screen " + Text(screen.m_ScreenAction) + " " + Text(screen.m_ScreenNumber) + " at " +
                       Text(screen.m_Left);
            }),
        Action<KeyButtonRecord>(
            [](KeyButtonRecord& key)
            {
                key.m_KeyCode = 0xFFB2;
                key.KeyArgument() = 4;
                key.m_TextKind = 2;
            },
            [](KeyButtonRecord& key)
            {
                return "key " + std::to_string(key.m_KeyCode) + " " + std::to_string(key.KeyArgument()) + " " +
                       std::to_string(key.m_TextKind);
            }),
        Action<ScriptCommandRecord>([](ScriptCommandRecord& script) { script.m_ScriptNumber = 9; },
                                    [](ScriptCommandRecord& script) { return "script " + std::to_string(script.m_ScriptNumber); }),
    };
}
// Actions with what their dialogs edit beyond the first rows: a word action writing a constant of
// another data type, one copying from an address with its counts and both extension addresses, a bit
// action copying words from an address, one resetting a count of bits, a screen action taking its
// screen and place from addresses (each field where its operation offers it).
std::vector<ActionRow> DetailActions(const char* wordAddress)
{
    using RecordMemberRows::AddressName;
    using RecordMemberRows::RegisteredAddress;
    std::vector<ActionRow> actions = {
        Action<WordCommandRecord>(
            [wordAddress](WordCommandRecord& word)
            {
                word.m_TargetAddress = RegisteredAddress(wordAddress);
                word.m_DataType = 1;
                word.SetFirstValue(-42.0);
            },
            [](WordCommandRecord& word)
            {
                return AddressName(word.m_TargetAddress) + " type " + Text(static_cast<uint32_t>(word.m_DataType)) +
                       " " + RecordMemberRows::AsText(word.FirstValue());
            }),
        Action<WordCommandRecord>(
            [](WordCommandRecord& word)
            {
                word.m_TargetAddress = RegisteredAddress("D00276");
                word.m_PartsOption1 = 5;
                word.m_ValueAddress = RegisteredAddress("D00274");
                word.m_FirstExtraAddressFlag = 1;
                word.m_FirstExtraAddress = RegisteredAddress("D00662");
                word.m_SecondExtraAddressFlag = 1;
                word.m_SecondExtraAddress = RegisteredAddress("D00664");
                word.m_Kind5RepeatCount = 2;
                word.m_Kind0RepeatCount = 3;
            },
            [](WordCommandRecord& word)
            {
                return AddressName(word.m_TargetAddress) + " " + Text(word.m_PartsOption1) + " from " +
                       AddressName(word.m_ValueAddress) + " counts " + Text(word.m_Kind5RepeatCount) + " " +
                       Text(word.m_Kind0RepeatCount) + " extra " +
                       Text(static_cast<uint32_t>(word.m_FirstExtraAddressFlag)) + " " +
                       AddressName(word.m_FirstExtraAddress) + " " +
                       Text(static_cast<uint32_t>(word.m_SecondExtraAddressFlag)) + " " +
                       AddressName(word.m_SecondExtraAddress);
            }),
        Action<BitCommandRecord>(
            [](BitCommandRecord& bit)
            {
                bit.m_TargetAddress = RegisteredAddress("X0264");
                bit.m_PartsOption1 = 1;
                bit.m_SecondCount = 3;
            },
            [](BitCommandRecord& bit)
            {
                return AddressName(bit.m_TargetAddress) + " " + Text(bit.m_PartsOption1) + " bits " +
                       Text(bit.m_SecondCount);
            }),
        Action<BitCommandRecord>(
            [](BitCommandRecord& bit)
            {
                bit.m_TargetAddress = RegisteredAddress("X0262");
                bit.m_PartsOption1 = 5;
                bit.m_SourceAddress = RegisteredAddress("D00666");
                bit.m_SourceWordCount = 4;
            },
            [](BitCommandRecord& bit)
            {
                return AddressName(bit.m_TargetAddress) + " " + Text(bit.m_PartsOption1) + " from " +
                       AddressName(bit.m_SourceAddress) + " " + Text(bit.m_SourceWordCount);
            }),
        Action<ScreenCommandRecord>(
            [](ScreenCommandRecord& screen)
            {
                screen.m_ScreenAction = 2;
                screen.m_UseAddressA = 1;
                screen.m_AddressA = RegisteredAddress("D00668");
                screen.m_UseAddressesB = 1;
                screen.m_AddressB1 = RegisteredAddress("D00670");
                screen.m_AddressB2 = RegisteredAddress("D00672");
            },
            [](ScreenCommandRecord& screen)
            {
                return "screen " + Text(screen.m_ScreenAction) + " from " + Text(screen.m_UseAddressA) + " " +
                       AddressName(screen.m_AddressA) + " at " + Text(screen.m_UseAddressesB) + " " +
                       AddressName(screen.m_AddressB1) + " " + AddressName(screen.m_AddressB2);
            }),
    };
    // each left by its dialog in the detail view
    for (ActionRow& action : actions)
        action.set = [set = action.set](PartsRecord& r)
        {
            set(r);
            r.m_CommentFlag = 1;
        };
    return actions;
}
// The action list of a multi-function part as its General page leaves it: each action made by the
// kind's factory, named as the list names a new action and given its dialog's values; read back as
// each action's kind, name and values. The multi button's screen file keeps one name for the part and
// its first action, so its page's OK names the first action as the part (the part's name row comes
// before this one); the multi-function command's first action keeps a name of its own.
MemberRow<PartsRecord> ActionListRow(std::vector<ActionRow> actions)
{
    auto actionsOf = [](PartsRecord& r) -> SubOperationList&
    {
        if (r.m_TypeCode == TYPE_MULTI_BUTTON)
            return static_cast<MultiButtonRecord&>(r).m_SubOperations;
        return static_cast<MultiFunctionCommandRecord&>(r).m_SubOperations;
    };
    return {"m_SubOperations",
            [actions, actionsOf](PartsRecord& r)
            {
                SubOperationList& list = actionsOf(r);
                list.DeleteAll();
                for (size_t i = 0; i < actions.size(); ++i)
                {
                    auto* action = static_cast<PartsRecord*>(KindRecordFactory::Create(actions[i].typeCode).release());
                    action->m_KindName.Format("Action%u", static_cast<unsigned>(i + 1));
                    if (i == 0 && r.m_TypeCode == TYPE_MULTI_BUTTON)
                        action->m_KindName = r.m_KindName;
                    actions[i].set(*action);
                    list.Add(action);
                }
            },
            [actions, actionsOf](PartsRecord& r)
            {
                SubOperationList& list = actionsOf(r);
                std::string shown;
                for (int i = 0; i < list.GetSize(); ++i)
                {
                    PartsRecord& action = *list.GetAt(i);
                    shown += (shown.empty() ? "" : ", ") + std::to_string(action.m_TypeCode);
                    shown += " " + RecordMemberRows::AsText(action.m_KindName);
                    for (const ActionRow& row : actions)
                        if (row.typeCode == action.m_TypeCode)
                            shown += " " + row.read(action);
                }
                return shown.empty() ? std::string("no action") : shown;
            },
            {}};
}
// The kind a multi-function part's General page offers for a new action is what its Add makes next: a
// choice of the page's visit, which starts from the first kind whenever the page is shown, not a part's
// setting. The page's OK leaves it in the record, and no file of any series keeps it: the command's
// record is its head, its name and its member commands, the multi button's its head, name and members.
const char kMultiFunctionCommandLayout[] =
    "the multi-function command's screen file record, of its head, name and commands: the kind is the "
    "page's working choice";
const std::vector<RecordMemberRows::NotStored> kNoDefaultActionKind = {
    {"Seva", kMultiFunctionCommandLayout}, {"Rask", kMultiFunctionCommandLayout},
    {"Tavo", kMultiFunctionCommandLayout}, {"Lobi", kMultiFunctionCommandLayout},
    {"Mivo", kMultiFunctionCommandLayout}, {"Cimo", kMultiFunctionCommandLayout},
    {"Brax", kMultiFunctionCommandLayout}};
const char kMultiButtonLayout[] =
    "the multi button's screen file record, of its head, name and members: the kind is the page's "
    "working choice";
const std::vector<RecordMemberRows::NotStored> kNoMultiButtonDefaultActionKind = {
    {"Seva", kMultiButtonLayout}, {"Rask", kMultiButtonLayout}, {"Tavo", kMultiButtonLayout},
    {"Lobi", kMultiButtonLayout}, {"Mivo", kMultiButtonLayout}, {"Cimo", kMultiButtonLayout},
    {"Brax", kMultiButtonLayout}};
PartRows MultiFunctionCommandRows()
{
    return Join({CommentRows(), CommandTriggerRows("X0240"), {
        PART_ROW(MultiFunctionCommandRecord, m_KindName, CString("Batch")),
        PART_ROW(MultiFunctionCommandRecord, m_DefaultSubKind, uint32_t{TYPE_SCREEN_COMMAND}, kNoDefaultActionKind),
        ActionListRow(FiveActions("X0230"))}});
}
// --- end of the script command and the multi-function command

// --- the pages the lamps, displays, switches and graphs share

// The View page's colour buttons of the first state's layers, which every kind with a design shows
// (the inputs', the numeric display's and the calendar's design 1 among them, whose shapes take them).
PartRows FirstStateColourRows()
{
    return {PART_ROW(PartsRecord, m_Colour2, 0xFF0000u), PART_ROW(PartsRecord, m_OffColour2, 0x00FFFFu),
            PART_ROW(PartsRecord, m_OffFillPattern, 4u)};
}
// The View page's second state's layers, of the lamps and switches.
PartRows SecondStateColourRows()
{
    return {PART_ROW(PartsRecord, m_Colour1, 0x00FF00u), PART_ROW(PartsRecord, m_OnColour2, 0x0000FFu),
            PART_ROW(PartsRecord, m_OnFillPattern, 3u)};
}
// The Options page's display group, and the operation group of the kinds a user operates.
PartRows DisplayGroupRows()
{
    return {PART_ROW(PartsRecord, m_FirstUserGroup, 2u)};
}
PartRows OperationGroupRows()
{
    return {PART_ROW(PartsRecord, m_FirstUserGroup, 2u), PART_ROW(PartsRecord, m_SecondUserGroup, 3u)};
}
// The Trigger page of a part shown while its condition holds: the kind the page lists second on a bit,
// with a note (the lamps', switches' and displays' pages list kinds 1, 2 and 6 only).
PartRows PartTriggerRows(const char* bit)
{
    return TriggerRows(2u, bit);
}
// The displays' trigger option beside the condition: the condition blocks of every series keep the
// kind, data type, texts and number only, and the Trigger page offers no option.
const char kTriggerOptionLayout[] = "the part's trigger-condition block, of kind, data type, texts and number only";
const std::vector<RecordMemberRows::NotStored> kNoTriggerOption = {
    {"Seva", kTriggerOptionLayout}, {"Rask", kTriggerOptionLayout}, {"Tavo", kTriggerOptionLayout},
    {"Lobi", kTriggerOptionLayout}, {"Mivo", kTriggerOptionLayout}, {"Cimo", kTriggerOptionLayout},
    {"Brax", kTriggerOptionLayout}};
PartRows TriggerOptionRows()
{
    return {PART_ROW(PartsRecord, m_Trigger.m_KindMarker, 2u, kNoTriggerOption)};
}
// The Display page of the texts' parts: the panel font and weight, and the alignment the selector
// switch's page does not show.
PartRows DisplayPageRows()
{
    return {PART_ROW(PartsRecord, m_FontNumber, 1u), PART_ROW(PartsRecord, m_StyleWord, 2u)};
}
PartRows AlignmentRows()
{
    return {PART_ROW(PartsRecord, m_HorizontalAlignment, 2u), PART_ROW(PartsRecord, m_VerticalAlignment, 4u)};
}
// The Display page's text colour of the data parts.
PartRows DataTextColourRows()
{
    return {PART_ROW(DataPartsRecord, TextColour(), 0x0000FFu)};
}
// The Scale page's block of a scale beyond its shown switch and divisions: its numbers, and the lines
// and title of a bar graph's scale.
PartRows ScaleRow(DataLimitBlock DataPartsRecord::*block, const char* name,
                  std::function<void(DataLimitBlock&)> set, std::function<std::string(DataLimitBlock&)> read)
{
    return {KindRow<DataPartsRecord>(
        name, [block, set](DataPartsRecord& data) { set(data.*block); },
        [block, read](DataPartsRecord& data) { return read(data.*block); })};
}
PartRows ScaleNumberRows(DataLimitBlock DataPartsRecord::*block)
{
    return ScaleRow(
        block, "numbers shown, scale colour, total digits, fixed decimals",
        [](DataLimitBlock& scale)
        {
            scale.m_NumbersShown = 1;
            scale.m_ScaleColour = 0x0000FFu;
            scale.m_TotalDigits = 5;
            scale.m_FixedDecimalsFlag = 0;
        },
        [](DataLimitBlock& scale)
        {
            return RecordMemberRows::AsText(std::array<uint32_t, 4>{scale.m_NumbersShown, scale.m_ScaleColour,
                                                                    scale.m_TotalDigits, scale.m_FixedDecimalsFlag});
        });
}
PartRows ScaleLineAndTitleRows(DataLimitBlock DataPartsRecord::*block)
{
    return ScaleRow(
        block, "lines shown, line mode and colour, title shown, text and colour",
        [](DataLimitBlock& scale)
        {
            scale.m_LinesShown = 1;
            scale.m_LineMode = 2;
            scale.m_LineColour = 0x00FF00u;
            scale.m_TitleShown = 1;
            scale.m_TitleText = "Level";
            scale.m_TitleColour = 0xFF0000u;
        },
        [](DataLimitBlock& scale)
        {
            return RecordMemberRows::AsText(std::array<uint32_t, 5>{scale.m_LinesShown, scale.m_LineMode,
                                                                    scale.m_LineColour, scale.m_TitleShown,
                                                                    scale.m_TitleColour}) +
                   " " + RecordMemberRows::AsText(scale.m_TitleText);
        });
}
// The Scale page's fixed decimal digits of a scale's numbers and the font of its title.
PartRows ScaleDecimalsAndFontRows(DataLimitBlock DataPartsRecord::*block,
                                  std::vector<RecordMemberRows::NotStored> noDecimals = {},
                                  std::vector<RecordMemberRows::NotStored> noFont = {})
{
    PartRows rows = ScaleRow(
        block, "fixed decimals and decimal digits",
        [](DataLimitBlock& scale)
        {
            scale.m_FixedDecimalsFlag = 1;
            scale.m_DecimalDigits = 2;
        },
        [](DataLimitBlock& scale)
        { return RecordMemberRows::AsText(std::array<uint32_t, 2>{scale.m_FixedDecimalsFlag, scale.m_DecimalDigits}); });
    rows.front().notStored = noDecimals;
    PartRows font = ScaleRow(
        block, "title shown and its font", [](DataLimitBlock& scale)
        {
            scale.m_TitleShown = 1;
            scale.m_TitleFontNumber = 2;
        },
        [](DataLimitBlock& scale)
        { return RecordMemberRows::AsText(std::array<uint32_t, 2>{scale.m_TitleShown, scale.m_TitleFontNumber}); });
    font.front().notStored = noFont;
    rows.push_back(font.front());
    return rows;
}
// The meter's scale lines and title, which its file does not keep (it keeps the colour of its numbers
// in its own word, the Scale page's label colour).
PartRows MeterScaleLinesAndTitleRows()
{
    PartRows rows = ScaleRow(
        &DataPartsRecord::m_LimitA, "lines shown, line mode and colour, title shown and text",
        [](DataLimitBlock& scale)
        {
            scale.m_LinesShown = 1;
            scale.m_LineMode = 2;
            scale.m_LineColour = 0x00FF00u;
            scale.m_TitleShown = 1;
            scale.m_TitleText = "Level";
        },
        [](DataLimitBlock& scale)
        {
            return RecordMemberRows::AsText(std::array<uint32_t, 4>{scale.m_LinesShown, scale.m_LineMode,
                                                                    scale.m_LineColour, scale.m_TitleShown}) +
                   " " + RecordMemberRows::AsText(scale.m_TitleText);
        });
    rows.front().notStored = kNoMeterScaleLinesOrTitle;
    return rows;
}

// The selector switch's General page with three notches, their addresses, texts and colours.
MemberRow<PartsRecord> ThreePositionsRow()
{
    return KindRow<SelectorSwitchRecord>(
        "m_Positions",
        [](SelectorSwitchRecord& selector)
        {
            selector.m_Positions.RemoveAll();
            const char* addresses[] = {"Y0310", "Y0311", "D00312.03"};
            const char* texts[] = {"Off", "Auto", "Hand"};
            const uint32_t colours[] = {0x0000FFu, 0x00FF00u, 0xFF0000u};
            for (int i = 0; i < 3; ++i)
            {
                StateTextRecord position;
                position.m_Address = RecordMemberRows::RegisteredAddress(addresses[i]);
                position.m_Text = texts[i];
                position.m_Colour = colours[i];
                selector.m_Positions.Add(position);
            }
        },
        [](SelectorSwitchRecord& selector)
        {
            std::string shown;
            for (int i = 0; i < selector.m_Positions.GetSize(); ++i)
            {
                StateTextRecord& position = selector.m_Positions[i];
                shown += RecordMemberRows::AddressName(position.m_Address) + " " +
                         RecordMemberRows::AsText(position.m_Text) + " " + RecordMemberRows::AsText(position.m_Colour) + "; ";
            }
            return shown.empty() ? std::string("no position") : shown;
        });
}
// The notches of a selector switch in message mode: each position's message number.
MemberRow<PartsRecord> PositionMessagesRow()
{
    return KindRow<SelectorSwitchRecord>(
        "m_Positions[].m_MessageNumber",
        [](SelectorSwitchRecord& selector)
        {
            for (int i = 0; i < selector.m_Positions.GetSize(); ++i)
            {
                selector.m_Positions[i].m_Address = RecordMemberRows::RegisteredAddress(i == 0 ? "Y0320" : "Y0321");
                selector.m_Positions[i].m_MessageNumber = static_cast<uint32_t>(7 + i);
            }
        },
        [](SelectorSwitchRecord& selector)
        {
            std::string shown;
            for (int i = 0; i < selector.m_Positions.GetSize(); ++i)
                shown += std::to_string(selector.m_Positions[i].m_MessageNumber) + " ";
            return shown;
        });
}

// The message switch's Message page: two entries, the second with colours of its own.
MemberRow<PartsRecord> MessageEntriesRow()
{
    return KindRow<MessageSwitchRecord>(
        "m_Entries",
        [](MessageSwitchRecord& part)
        {
            part.m_Entries.RemoveAll();
            TextBlockRecord first;
            first.m_Text = "Stopped";
            TextBlockRecord second;
            second.m_Text = "Running";
            second.m_OwnColours = 1;
            second.m_TextColour = 0x0000FFu;
            second.m_BackgroundColour = 0x00FF00u;
            part.m_Entries.Add(first);
            part.m_Entries.Add(second);
        },
        [](MessageSwitchRecord& part)
        {
            std::string shown;
            for (int i = 0; i < part.m_Entries.GetSize(); ++i)
            {
                const TextBlockRecord& entry = part.m_Entries[i];
                shown += RecordMemberRows::AsText(entry.m_Text) + " " + std::to_string(entry.m_OwnColours) + " " +
                         std::to_string(entry.m_TextColour) + " " + std::to_string(entry.m_BackgroundColour) + "; ";
            }
            return shown.empty() ? std::string("no entry") : shown;
        });
}

// The bar graph's Bars page with two bars, the second of its own address and colours.
MemberRow<PartsRecord> TwoBarsRow()
{
    return KindRow<BarGraphRecord>(
        "m_Bars",
        [](BarGraphRecord& graph)
        {
            graph.m_Bars.RemoveAll();
            graph.m_Bars.Add({RecordMemberRows::RegisteredAddress("D00213"), 0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu, 2u});
            graph.m_Bars.Add({RecordMemberRows::RegisteredAddress("D00214"), 0x00FF00u, 0x0000FFu, 0x00FFFFu, 0xFF0000u, 3u});
            graph.m_BarCount = 2;
        },
        [](BarGraphRecord& graph)
        {
            std::string shown = std::to_string(graph.m_BarCount) + ":";
            for (int i = 0; i < graph.m_Bars.GetSize(); ++i)
            {
                const BarGraphBarEntry& bar = graph.m_Bars[i];
                shown += " " + RecordMemberRows::AddressName(bar.m_Address) + " " +
                         RecordMemberRows::AsText(std::array<uint32_t, 5>{bar.m_Color1, bar.m_Color2, bar.m_Color3,
                                                                          bar.m_Color4, bar.m_Pattern});
            }
            return shown;
        });
}

// The pie chart's General page with three sectors.
MemberRow<PartsRecord> ThreeSectorsRow()
{
    return KindRow<PieChartRecord>(
        "m_Sectors",
        [](PieChartRecord& chart)
        {
            chart.m_Sectors.RemoveAll();
            const char* addresses[] = {"D00221", "D00222", "D00223"};
            const uint32_t colours[] = {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu};
            for (uint32_t i = 0; i < 3; ++i)
            {
                PieSectorEntry sector;
                sector.m_Values = {RecordMemberRows::RegisteredAddress(addresses[i]), colours[i], colours[i + 1], 2u + i};
                chart.m_Sectors.Add(sector);
            }
        },
        [](PieChartRecord& chart)
        {
            std::string shown;
            for (int i = 0; i < chart.m_Sectors.GetSize(); ++i)
            {
                const PieSectorEntry& sector = chart.m_Sectors[i];
                shown += RecordMemberRows::AddressName(sector.m_Values[0]) + " " +
                         RecordMemberRows::AsText(std::array<uint32_t, 3>{sector.m_Values[1], sector.m_Values[2],
                                                                          sector.m_Values[3]}) + "; ";
            }
            return shown.empty() ? std::string("no sector") : shown;
        });
}

// The multi-state lamp's states as its state dialog leaves them: each state's design, colours,
// pattern and flag beside its text.
MemberRow<PartsRecord> MultiLampStateLooksRow()
{
    return KindRow<MultiLampRecord>(
        "m_StateTexts looks",
        [](MultiLampRecord& lamp)
        {
            lamp.m_StateTexts.RemoveAll();
            for (uint32_t i = 0; i < 2; ++i)
            {
                LampStateRecord state;
                state.m_Text = i == 0 ? "CLOSED" : "OPEN";
                state.m_Pattern = 4 + i;
                state.m_StateFlag = 1;
                state.m_Colour3 = 0x00FF00u >> (8 * i);
                lamp.m_StateTexts.Add(state);
            }
            lamp.m_StateCount = 2;
        },
        [](MultiLampRecord& lamp)
        {
            std::string shown = std::to_string(lamp.m_StateCount) + ":";
            for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
            {
                const LampStateRecord& state = lamp.m_StateTexts[i];
                shown += " " + RecordMemberRows::AsText(state.m_Text) + "/" + std::to_string(state.m_Pattern) + "/" +
                         std::to_string(state.m_StateFlag) + "/" + std::to_string(state.m_Colour3);
            }
            return shown;
        });
}
// The picture display's General page switching its pictures by time: the interval and the once-only
// option.
PartRows PictureSwitchingRows()
{
    return {PART_ROW(PictureDisplayRecord, SwitchingMode(), 2u), PART_ROW(PictureDisplayRecord, Interval(), 5u),
            PART_ROW(PictureDisplayRecord, PlayOnce(), 1u)};
}
// The multi-state lamp's states as the state dialog leaves each, in a design of the library: its colours
// and pattern, its message number where the Text page takes the texts from messages, and the default
// state's own text and colour, which the State page's first row edits.
MemberRow<PartsRecord> MultiLampStateRowsWith(const char* name, std::function<void(LampStateRecord&, uint32_t)> set,
                                              std::function<std::string(const LampStateRecord&)> read)
{
    return KindRow<MultiLampRecord>(
        name,
        [set](MultiLampRecord& lamp)
        {
            lamp.m_StateTexts.RemoveAll();
            for (uint32_t i = 0; i < 2; ++i)
            {
                LampStateRecord state;
                state.m_Text = i == 0 ? "SHUT" : "OPEN";
                state.m_DesignNumber = 2; // the sheet takes no state without a design
                set(state, i);
                lamp.m_StateTexts.Add(state);
            }
            lamp.m_StateCount = 2;
        },
        [read](MultiLampRecord& lamp)
        {
            std::string shown = std::to_string(lamp.m_StateCount) + ":";
            for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
                shown += " " + read(lamp.m_StateTexts[i]);
            return shown;
        });
}

// The multi-state lamp's texts in the Windows font (Seva's font 20): the lead font, and each state's
// font with its two spacings as the state dialog's font choice leaves them.
MemberRow<PartsRecord> MultiLampStateFontsRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts fonts",
        [](LampStateRecord& state, uint32_t i)
        {
            LOGFONTA font = state.TextFont();
            lstrcpynA(font.lfFaceName, i == 0 ? "Courier New" : "Times New Roman", LF_FACESIZE);
            font.lfHeight = -20;
            font.lfWeight = FW_BOLD;
            state.SetTextFont(font);
            state.m_FontValue1 = 3 + i;
            state.m_FontValue2 = 5 + i;
        },
        [](const LampStateRecord& state)
        {
            const LOGFONTA font = state.TextFont();
            return RecordMemberRows::AsText(font.lfFaceName) + "/" + std::to_string(font.lfHeight) + "/" +
                   std::to_string(font.lfWeight) + "/" + std::to_string(state.m_FontValue1) + "/" +
                   std::to_string(state.m_FontValue2);
        });
}
// Each state in the library's design 2, whose layers take both colours and the pattern, with the colours
// and pattern the state dialog gives it.
MemberRow<PartsRecord> MultiLampDesignedStatesRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts designs",
        [](LampStateRecord& state, uint32_t i)
        {
            state.m_Colour1 = i == 0 ? 0x0000FFu : 0x00FF00u;
            state.m_Colour2 = i == 0 ? 0x00FFFFu : 0xFF0000u;
            state.m_Pattern = 4;
        },
        [](const LampStateRecord& state)
        {
            return RecordMemberRows::AsText(
                std::array<uint32_t, 4>{state.m_DesignNumber, state.m_Colour1, state.m_Colour2, state.m_Pattern});
        });
}
// A state in the library's design 3, the cell, whose layers take no colour: the state dialog offers only
// its text colour beside the design; the other in design 1 with both colours and the pattern.
MemberRow<PartsRecord> MultiLampCellStatesRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts cell design",
        [](LampStateRecord& state, uint32_t i)
        {
            state.m_DesignNumber = i == 0 ? 3 : 1;
            state.m_Colour3 = i == 0 ? 0x00FF00u : 0xFF0000u;
            if (i == 1)
            {
                state.m_Colour1 = 0x0000FFu;
                state.m_Colour2 = 0x00FFFFu;
                state.m_Pattern = 4;
            }
        },
        [](const LampStateRecord& state)
        {
            std::string shown = RecordMemberRows::AsText(std::array<uint32_t, 2>{state.m_DesignNumber, state.m_Colour3});
            if (state.m_DesignNumber != 3)
                shown += RecordMemberRows::AsText(std::array<uint32_t, 3>{state.m_Colour1, state.m_Colour2, state.m_Pattern});
            return shown;
        });
}
MemberRow<PartsRecord> MultiLampStateMessagesRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts message numbers", [](LampStateRecord& state, uint32_t i) { state.m_MessageNumber = 4 + i; },
        [](const LampStateRecord& state) { return std::to_string(state.m_MessageNumber); });
}
PartRows MultiLampDefaultStateRows()
{
    return {PART_ROW(MultiLampRecord, m_DefaultStateText.m_Text, CString("IDLE")),
            PART_ROW(MultiLampRecord, m_DefaultStateText.m_Colour3, 0x0000FFu),
            PART_ROW(MultiLampRecord, m_DefaultStateEdited, 1u)};
}
// The text parts' magnifications, which the Display page and the registered-text page set for a panel
// font not sized in points.
PartRows MagnificationRows()
{
    return {PART_ROW(PartsRecord, m_FontNumber, 1u), PART_ROW(PartsRecord, m_HorizontalMagnification, 2u),
            PART_ROW(PartsRecord, m_VerticalMagnification, 3u)};
}
// The registered-text page of the buttons and lamps with its texts from messages, the OFF state's set
// apart.
PartRows LabelMessageRows()
{
    return {PART_ROW(ButtonPartsRecord, m_TextSource, 1u),
            PART_ROW(ButtonPartsRecord, m_SeparateOffTextFlag, 1u),
            PART_ROW(ButtonPartsRecord, m_OnStateMessageNumber, 5u),
            PART_ROW(ButtonPartsRecord, m_OffStateMessageNumber, 6u)};
}
// The message display's fixed text with an embedded device value: its address and word count.
MemberRow<PartsRecord> EmbeddedValueRow()
{
    return KindRow<MessageDisplayRecord>(
        "m_FixedText and m_Variables",
        [](MessageDisplayRecord& display)
        {
            display.m_TextSource = 0;
            display.m_FixedText = "Level \\@ mm";
            display.m_Variables.RemoveAll();
            MessageItem item;
            item.m_AddressHandle = RecordMemberRows::RegisteredAddress("D00167");
            item.m_WordCount = 2;
            display.m_Variables.Add(item);
        },
        [](MessageDisplayRecord& display)
        {
            std::string shown = RecordMemberRows::AsText(display.m_FixedText);
            for (int i = 0; i < display.m_Variables.GetSize(); ++i)
                shown += " " + RecordMemberRows::AddressName(display.m_Variables[i].m_AddressHandle) + "/" +
                         std::to_string(display.m_Variables[i].m_WordCount);
            return shown;
        });
}
// The message switch's Message page with its texts from messages: each entry's number.
MemberRow<PartsRecord> MessageEntryNumbersRow()
{
    return KindRow<MessageSwitchRecord>(
        "m_Entries[].m_MessageNumber",
        [](MessageSwitchRecord& part)
        {
            part.m_TextSource = 1;
            part.m_Entries.RemoveAll();
            for (uint32_t i = 0; i < 2; ++i)
            {
                TextBlockRecord entry;
                entry.m_MessageNumber = 8 + i;
                part.m_Entries.Add(entry);
            }
        },
        [](MessageSwitchRecord& part)
        {
            std::string shown = std::to_string(part.m_TextSource) + ":";
            for (int i = 0; i < part.m_Entries.GetSize(); ++i)
                shown += " " + std::to_string(part.m_Entries[i].m_MessageNumber);
            return shown;
        });
}
// --- end of the lamps', displays', switches' and graphs' pages

struct PartKind
{
    const char* name;
    int32_t typeCode;
    PartRows (*rows)();
    const char* onlySeries = nullptr;   // a kind one series alone offers
    const char* exceptSeries = nullptr; // a kind one series does not offer
};

// clang-format off
const PartKind kKinds[] = {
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
                                       command.SetFirstValue(25.0);
                                       command.SetSecondValue(75.0);
                                   },
                                   [](WordCommandRecord& command)
                                   {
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
// clang-format on

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

constexpr uint32_t kScreenKey = 30;
constexpr BaseScreen kScreen = {"B0009.scr", kScreenKey, "ROUND", 9, 640, 480};

class InstalledPartsRoundTripTest : public ::testing::TestWithParam<SeriesBuild>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()) << GetParam().core; }
    void TearDown() override
    {
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    bool Offers(const PartKind& kind) const
    {
        const std::string series = GetParam().name;
        return (kind.onlySeries == nullptr || series == kind.onlySeries) &&
               (kind.exceptSeries == nullptr || series != kind.exceptSeries);
    }

    // The part placed by its type code as the tool places it, each member of its rows given its value
    // and applied as the sheet's OK applies it: the object's reference, 0 when a step failed.
    uint32_t PlaceAndEdit(const PartKind& kind, int index, const PartRows& rows)
    {
        std::unique_ptr<ScreenObjectRecord> placed = KindRecordFactory::Create(kind.typeCode);
        auto* parts = dynamic_cast<PartsRecord*>(placed.get());
        if (parts == nullptr)
            return 0;
        parts->m_OwnerKey = kScreenKey;
        const int left = 10 + (index % 6) * 100;
        const int top = 10 + (index / 6) * 110;
        parts->m_StartPoint = CPoint(left, top);
        parts->m_EndPoint = CPoint(left + 89, top + 99);
        CObjectGroupItem item(0, 1 << 16, CString());
        ObjectPacket packet(parts, &item);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(kind.typeCode),
                       Ptr(&packet)) != 1)
            return 0;
        const uint32_t reference = item.GetReference();
        std::unique_ptr<ScreenObjectRecord> edited = KindRecordFactory::Create(kind.typeCode);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(edited.get())) != 1)
            return 0;
        for (const MemberRow<PartsRecord>& row : rows)
            row.set(static_cast<PartsRecord&>(*edited));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(edited.get()));
        return reference;
    }

    // Each row's member as the part holds it now.
    static std::vector<std::string> Read(PartsRecord& record, const PartRows& rows)
    {
        std::vector<std::string> values;
        for (const MemberRow<PartsRecord>& row : rows)
            values.push_back(row.read(record));
        return values;
    }

    std::unique_ptr<ScreenObjectRecord> RecordOf(int32_t typeCode, uint32_t reference) const
    {
        std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(typeCode);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(record.get())) != 1)
            return nullptr;
        return record;
    }

    UINT SerializerNumber(UINT request) const { return GetParam().SerializerNumber(request); }
    UINT ProjectManagerNumber(UINT request) const { return GetParam().ProjectManagerNumber(request); }

    // The project saved, closed and opened again, and the screen loaded in it: its parts' references.
    std::vector<uint32_t> SaveCloseReopenAndLoad(const ProjectOpenRecord& created)
    {
        return ReopenedScreen::SaveCloseReopenAndLoad(m_host, GetParam(), kScreen, created);
    }
    static CString WithSlash(const CString& folder) { return ReopenedScreen::WithSlash(folder); }

    // Each kind placed and its rows applied as the sheet's OK applies them (checked there), the screen
    // saved, the project saved, closed and reopened and the screen loaded: each part's rows read back,
    // in the order placed.
    std::vector<std::vector<std::string>> PlaceSaveAndReopen(
        const ProjectOpenRecord& created, const std::vector<std::pair<const PartKind*, PartRows>>& parts)
    {
        std::vector<std::vector<std::string>> back;
        ScreenFileRequest saved;
        kScreen.Describe(saved, WithSlash(created.m_ProjectFolder));
        for (size_t p = 0; p < parts.size(); ++p)
        {
            const auto& [kind, rows] = parts[p];
            const uint32_t reference = PlaceAndEdit(*kind, static_cast<int>(p), rows);
            EXPECT_NE(reference, 0u) << kind->name;
            std::unique_ptr<ScreenObjectRecord> applied = RecordOf(kind->typeCode, reference);
            if (reference == 0 || applied == nullptr)
                return back;
            back.push_back(Read(static_cast<PartsRecord&>(*applied), rows));
            saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
        }
        EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);
        const std::vector<std::vector<std::string>> applied = back;
        back.clear();
        const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
        EXPECT_EQ(references.size(), parts.size());
        for (size_t p = 0; p < references.size() && p < parts.size(); ++p)
        {
            std::unique_ptr<ScreenObjectRecord> record = RecordOf(parts[p].first->typeCode, references[p]);
            back.push_back(record != nullptr ? Read(static_cast<PartsRecord&>(*record), parts[p].second)
                                             : std::vector<std::string>{"no record"});
            EXPECT_EQ(applied[p], back[p]) << parts[p].first->name << ": as the sheet's OK left it";
        }
        for (const auto& box : m_boxes.Boxes())
            ADD_FAILURE() << "message box: " << box.text;
        return back;
    }

    MessageBoxAnswerer m_boxes;
    InstalledProgramHost m_host{GetParam().model, GetParam().core};
};

struct Placed
{
    const PartKind* kind;
    PartRows rows;
    std::vector<std::string> applied;  // each row's member after the sheet's OK
    std::vector<std::string> defaults; // each row's member as the kind is placed
};

TEST_P(InstalledPartsRoundTripTest, EveryMemberTheSheetsSetComesBackAfterTheProjectIsReopened)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round3");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1)
        << "notice " << m_host.LastNotice().first << "/" << m_host.LastNotice().second
        << (m_boxes.Count() > 0 ? ": " + m_boxes.Last().text : "");
    const CString folder = WithSlash(created.m_ProjectFolder);

    ScreenFileRequest saved;
    kScreen.Describe(saved, folder);
    std::vector<Placed> placed;
    for (const PartKind& kind : kKinds)
    {
        if (!Offers(kind))
            continue;
        Placed part{&kind, kind.rows()};
        {
            std::unique_ptr<ScreenObjectRecord> fresh = KindRecordFactory::Create(kind.typeCode);
            part.defaults = Read(static_cast<PartsRecord&>(*fresh), part.rows);
        }
        const uint32_t reference = PlaceAndEdit(kind, static_cast<int>(placed.size()), part.rows);
        ASSERT_NE(reference, 0u) << series << " " << kind.name << " placed and edited";
        std::unique_ptr<ScreenObjectRecord> applied = RecordOf(kind.typeCode, reference);
        ASSERT_NE(applied, nullptr);
        part.applied = Read(static_cast<PartsRecord&>(*applied), part.rows);
        for (size_t i = 0; i < part.rows.size(); ++i)
            EXPECT_NE(part.applied[i], part.defaults[i])
                << series << " " << kind.name << " " << part.rows[i].name << " is set by the sheet's OK";
        saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
        placed.push_back(std::move(part));
    }
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);

    const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(references.size(), placed.size()) << series << ": every part comes back";
    for (size_t p = 0; p < placed.size(); ++p)
    {
        const Placed& part = placed[p];
        std::unique_ptr<ScreenObjectRecord> record = RecordOf(part.kind->typeCode, references[p]);
        ASSERT_NE(record, nullptr) << part.kind->name;
        const std::vector<std::string> back = Read(static_cast<PartsRecord&>(*record), part.rows);
        for (size_t i = 0; i < part.rows.size(); ++i)
        {
            const char* without = part.rows[i].LayoutWithout(series);
            const std::string& expected = without != nullptr ? part.defaults[i] : part.applied[i];
            EXPECT_EQ(back[i], expected)
                << series << " " << part.kind->name << " " << part.rows[i].name
                << (without != nullptr ? std::string(": not stored by ") + without : "");
        }
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// A button's operation chosen on its General page, the page's address typed, OK: the choice of the
// two operations that one stored block holds comes back after the reopen as the sheet showed it.
struct SheetChoice
{
    const char* name;
    int32_t typeCode;
    const char* page;
    int list;     // the operation list of the page
    int position; // the operation's place in the list
    int addressEdit;
    const char* address;
    int lampEdit; // the lamp's address, which the page checks while the lamp follows one
    int32_t operation;
};
const SheetChoice kSheetChoices[] = {
    {"bit button", TYPE_BIT_BUTTON, "CBitButtonGeneralPPage", IDC_BITBTN_ACTION, 3, IDC_BITBTN_ADDRESS,
     "Y0501", IDC_BITBTN_LAMP_ADDRESS, 3},
    {"word button", TYPE_WORD_BUTTON, "CWordButtonGeneralPPage", IDC_WORD_OPERATION, 3, IDC_WORD_DESTINATION,
     "D00500", IDC_WORD_LAMP_EDIT, 3},
};

TEST_P(InstalledPartsRoundTripTest, AnOperationChosenOnTheSheetIsTheReopenedButtonsOperation)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round2");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    ScreenFileRequest saved;
    kScreen.Describe(saved, WithSlash(created.m_ProjectFolder));
    DialogDriver dialogs;
    int index = 0;
    for (const SheetChoice& choice : kSheetChoices)
    {
        const PartKind kind{choice.name, choice.typeCode, nullptr};
        const uint32_t reference = PlaceAndEdit(kind, index++, {});
        ASSERT_NE(reference, 0u) << choice.name;
        std::unique_ptr<ScreenObjectRecord> record = RecordOf(choice.typeCode, reference);
        ASSERT_NE(record, nullptr);
        bool shown = false;
        dialogs.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                shown = DialogDriver::ShowPageOfClass(sheet, choice.page);
                if (shown)
                {
                    HWND page = sheet.GetActivePage()->GetSafeHwnd();
                    HWND list = ::GetDlgItem(page, choice.list);
                    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(choice.position), 0);
                    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(choice.list, CBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(list));
                    DialogDriver::SetControlText(page, choice.addressEdit, choice.address);
                    DialogDriver::SetControlText(page, choice.lampEdit, "X0502");
                }
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
        ASSERT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PARTS_OBJECT_PSHEET,
                             Ptr(record.get())),
                  IDOK)
            << series << " " << choice.name << (m_boxes.Count() > 0 ? ": " + m_boxes.Last().text : "");
        ASSERT_TRUE(shown) << series << " " << choice.page;
        ASSERT_EQ(static_cast<PartsRecord&>(*record).m_PartsOption1, static_cast<uint32_t>(choice.operation))
            << series << " " << choice.name << ": the sheet's operation";
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(record.get()));
        saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
    }
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);
    const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
    ASSERT_EQ(references.size(), std::size(kSheetChoices));
    for (size_t i = 0; i < references.size(); ++i)
    {
        std::unique_ptr<ScreenObjectRecord> record = RecordOf(kSheetChoices[i].typeCode, references[i]);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(static_cast<PartsRecord&>(*record).m_PartsOption1,
                  static_cast<uint32_t>(kSheetChoices[i].operation))
            << series << " " << kSheetChoices[i].name;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// A picture of the installation's samples imported into the project under a name of the project's, as
// the browser's import request brings it: its number, 0 when the import failed.
uint32_t ImportedPicture(const char* file, const char* name)
{
    PictureImportEntry imported;
    imported.m_FileName = InstalledFile(std::string("Seva\\Pictures\\") + file).c_str();
    imported.m_PictureName = name;
    PictureImportRequest import;
    import.m_Entries.SetAt(name, &imported);
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, Ptr(&import)) != 1)
        return 0;
    return static_cast<uint32_t>(imported.m_PictureNumber);
}
// The name the picture manager gives a picture number, which a reopened project holds again.
std::string PictureName(uint32_t number)
{
    const auto shown = static_cast<int32_t>(number);
    CString name;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&shown), Ptr(&name)) == 0)
        return "picture " + std::to_string(shown) + " the manager does not hold";
    return RecordMemberRows::AsText(name);
}
// A picture number of a record set to an imported picture and read back as its name.
MemberRow<PartsRecord> PictureRow(const char* name, std::function<uint32_t&(PartsRecord&)> member, uint32_t number)
{
    return {name, [member, number](PartsRecord& r) { member(r) = number; },
            [member](PartsRecord& r) { return PictureName(member(r)); }, {}};
}

// The picture display of the picture library's loss: a picture imported into the project and chosen
// for the display's first slot on its View page; after the save and the reopen the display names that
// picture, which the reopened project holds again.
TEST_P(InstalledPartsRoundTripTest, APictureDisplayShowsThePictureImportedIntoTheProjectAfterTheReopen)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round4");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    const uint32_t number = ImportedPicture("Tank.bmp", "Logo");
    ASSERT_NE(number, 0u) << series;
    const PartRows rows = {{"m_PictureNumbers[0]",
                            [number](PartsRecord& r)
                            {
                                auto& display = static_cast<PictureDisplayRecord&>(r);
                                display.m_PictureNumbers.RemoveAll();
                                display.m_PictureNumbers.Add(number);
                            },
                            [](PartsRecord& r)
                            {
                                auto& display = static_cast<PictureDisplayRecord&>(r);
                                if (display.m_PictureNumbers.GetSize() == 0)
                                    return std::string("no picture");
                                return PictureName(display.m_PictureNumbers[0]);
                            },
                            {}}};
    const PartKind kind{"picture display", TYPE_PICTURE_DISPLAY, nullptr};
    const std::vector<std::vector<std::string>> back = PlaceSaveAndReopen(created, {{&kind, rows}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(back, (std::vector<std::vector<std::string>>{{"\"Logo\""}})) << series;
}

// The buttons' View page drawing a button from two pictures of the picture library in place of a design:
// two pictures imported into the project, one for the OFF and one for the ON state of each button kind
// the tool box offers; after the save and the reopen each button names both pictures again.
TEST_P(InstalledPartsRoundTripTest, AButtonsPictureFacesShowThePicturesImportedIntoTheProjectAfterTheReopen)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round5");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    const uint32_t off = ImportedPicture("Tank.bmp", "ValveShut");
    const uint32_t on = ImportedPicture("Arrow.bmp", "ValveOpen");
    ASSERT_NE(off, 0u) << series;
    ASSERT_NE(on, 0u) << series;
    const PartRows faces = {
        PART_ROW(PartsRecord, m_AppearanceMode, 1),
        PictureRow("SecondDesignNumber()", [](PartsRecord& r) -> uint32_t& { return r.SecondDesignNumber(); }, off),
        PictureRow("FirstDesignNumber()", [](PartsRecord& r) -> uint32_t& { return r.FirstDesignNumber(); }, on)};
    const PartKind kinds[] = {{"bit button", TYPE_BIT_BUTTON, nullptr},
                              {"word button", TYPE_WORD_BUTTON, nullptr},
                              {"screen button", TYPE_SCREEN_BUTTON, nullptr},
                              {"key button", TYPE_KEY_BUTTON, nullptr},
                              {"print button", TYPE_PRINT_BUTTON, nullptr, nullptr, "Rask"},
                              {"multi button", TYPE_MULTI_BUTTON, nullptr}};
    std::vector<std::pair<const PartKind*, PartRows>> placed;
    for (const PartKind& kind : kinds)
        if (Offers(kind))
            placed.emplace_back(&kind, faces);
    const std::vector<std::vector<std::string>> back = PlaceSaveAndReopen(created, placed);
    ASSERT_FALSE(HasFatalFailure());
    for (size_t p = 0; p < back.size(); ++p)
        EXPECT_EQ(back[p], (std::vector<std::string>{"1", "\"ValveShut\"", "\"ValveOpen\""}))
            << series << " " << placed[p].first->name;
}

// The text figure's dialog: its own text in a panel font with its weight, magnifications, colours,
// alignments, display option, vertical writing and frame; and in the Seva build, whose font list holds
// the Windows font, a text in a Windows font with its spacings.
using FigureRows = std::vector<MemberRow<TextFigureRecord>>;
struct TextFigureKind
{
    const char* name;
    FigureRows rows;
    const char* onlySeries;
};
std::vector<TextFigureKind> TextFigureKinds()
{
    return {
        {"text figure",
         {MEMBER_ROW(TextFigureRecord, m_FigureText, CString("Tank 3")),
          MEMBER_ROW(TextFigureRecord, m_PanelFontNumber, 2),
          MEMBER_ROW(TextFigureRecord, m_TextStyle, 3),
          MEMBER_ROW(TextFigureRecord, m_WidthMagnification, 2),
          MEMBER_ROW(TextFigureRecord, m_HeightMagnification, 3),
          MEMBER_ROW(TextFigureRecord, m_DisplayOption, 1),
          MEMBER_ROW(TextFigureRecord, m_TextColour, 0x0000FFu),
          MEMBER_ROW(TextFigureRecord, m_BackgroundColour, 0x00FF00u),
          MEMBER_ROW(TextFigureRecord, m_ShadowColour, 0xFF0000u),
          MEMBER_ROW(TextFigureRecord, m_HorizontalAlignment, 2),
          MEMBER_ROW(TextFigureRecord, m_VerticalAlignment, 4),
          MEMBER_ROW(TextFigureRecord, m_VerticalWriting, 1),
          MEMBER_ROW(TextFigureRecord, m_FixedFrame, 0)},
         nullptr},
        {"text figure in a Windows font",
         {MEMBER_ROW(TextFigureRecord, m_FigureText, CString("Pump")),
          MEMBER_ROW(TextFigureRecord, m_WindowsFontFlag, 1),
          RecordMemberRows::Chars<TextFigureRecord>(
              "m_TextFont.m_LogFont.lfFaceName",
              [](TextFigureRecord& r) -> auto& { return r.m_TextFont.m_LogFont.lfFaceName; }, "Courier New"),
          MEMBER_ROW(TextFigureRecord, m_TextFont.m_CharacterSpacing, 3),
          MEMBER_ROW(TextFigureRecord, m_TextFont.m_LineSpacing, 4)},
         "Seva"},
    };
}

// Each text figure placed with its dialog's values, the screen saved, the project saved, closed and
// reopened and the screen loaded: every value reads as it was placed.
TEST_P(InstalledPartsRoundTripTest, EveryValueOfATextFigureComesBackAfterTheProjectIsReopened)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round7");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    ScreenFileRequest saved;
    kScreen.Describe(saved, WithSlash(created.m_ProjectFolder));
    const auto read = [](TextFigureRecord& figure, const FigureRows& rows)
    {
        std::vector<std::string> values;
        for (const MemberRow<TextFigureRecord>& row : rows)
            values.push_back(row.read(figure));
        return values;
    };
    std::vector<TextFigureKind> kinds;
    std::vector<std::vector<std::string>> applied;
    for (TextFigureKind& kind : TextFigureKinds())
    {
        if (kind.onlySeries != nullptr && series != kind.onlySeries)
            continue;
        TextFigureRecord figure;
        figure.m_OwnerKey = kScreenKey;
        const int top = 10 + static_cast<int>(kinds.size()) * 30;
        figure.m_StartPoint = CPoint(10, top);
        figure.m_EndPoint = CPoint(90, top + 24);
        figure.m_FigureText = "Text";
        CObjectGroupItem item(0, 1 << 16, CString());
        ObjectPacket packet(&figure, &item);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(TYPE_TEXT), Ptr(&packet)), 1)
            << kind.name;
        std::unique_ptr<ScreenObjectRecord> edited = RecordOf(TYPE_TEXT, item.GetReference());
        ASSERT_NE(edited, nullptr) << kind.name;
        TextFigureRecord fresh = static_cast<TextFigureRecord&>(*edited);
        for (const MemberRow<TextFigureRecord>& row : kind.rows)
            row.set(static_cast<TextFigureRecord&>(*edited));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(edited.get()));
        std::unique_ptr<ScreenObjectRecord> placed = RecordOf(TYPE_TEXT, item.GetReference());
        ASSERT_NE(placed, nullptr) << kind.name;
        applied.push_back(read(static_cast<TextFigureRecord&>(*placed), kind.rows));
        const std::vector<std::string> defaults = read(fresh, kind.rows);
        for (size_t i = 0; i < kind.rows.size(); ++i)
            EXPECT_NE(applied.back()[i], defaults[i]) << series << " " << kind.name << " " << kind.rows[i].name;
        saved.m_Objects.InsertAt(new CObjectGroupItem(item.GetReference(), 1 << 16, CString()), 1, -1);
        kinds.push_back(std::move(kind));
    }
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);
    const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
    ASSERT_EQ(references.size(), kinds.size()) << series;
    for (size_t k = 0; k < kinds.size(); ++k)
    {
        std::unique_ptr<ScreenObjectRecord> back = RecordOf(TYPE_TEXT, references[k]);
        ASSERT_NE(back, nullptr) << kinds[k].name;
        const std::vector<std::string> values = read(static_cast<TextFigureRecord&>(*back), kinds[k].rows);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(values[i], applied[k][i]) << series << " " << kinds[k].name << " " << kinds[k].rows[i].name;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

INSTANTIATE_TEST_SUITE_P(SeriesBuilds, InstalledPartsRoundTripTest, ::testing::ValuesIn(kBuilds),
                         InstalledSeriesBuilds::BuildName);
} // namespace InstalledPartsRoundTripTests
