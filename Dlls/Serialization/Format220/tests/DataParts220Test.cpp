// The data parts format 2.20 stores longer than format 2.00, over the 2.20 record table: the
// potentiometer with a kept value and the trigger block after its blocks, the alarm log with a log
// block of 68 bytes, the lamp with the trigger block in its header, the picture display with its size
// in a display block of 12 bytes. Each reads exactly its bytes, and the fields after the longer block stand
// where the 2.00 record reads them; the potentiometer and the lamp collect their references by their
// own 2.20 steps. The bytes are the 2.00 goldens' with the blocks format 2.20 adds.
#include <gtest/gtest.h>

#include <string>

#include "AlarmGoldens200.h"
#include "CCrossRefRegistry.h"
#include "Format220/Records/RecordFactory220.h"
#include "EveryPart220.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "GaugeGoldens200.h"
#include "InputGoldens200.h"
#include "LampPictureCalendarGoldens200.h"
#include "MessageGoldens200.h"
#include "PartGoldens200.h"
#include "PartRecords200Fixture.h"
#include "RecordGoldens220.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace DataParts220Tests
{
using golden220::Trigger;

constexpr int32_t kPotentioMeter = 506;
constexpr int32_t kAlarmLog = 514;
constexpr int32_t kLamp = 509;
constexpr int32_t kPictureDisplay = 510;
constexpr int32_t kAlarmList = 513;
constexpr int32_t kNumDisplay = 515;
constexpr int32_t kBarGraph = 516;
constexpr int32_t kPieChart = 518;
constexpr int32_t kMeter = 519;
constexpr int32_t kMessageDisplay = 511;
constexpr int32_t kMessageSwitch = 512;
constexpr int32_t kTrendChart = 517;
constexpr int32_t kCalendar = 520;

class DataParts220 : public PartRecords200Fixture
{
protected:
    DataParts220() : PartRecords200Fixture(ser220::Format220Records(), ser220::kMivo220Profile) {}

    static std::string PotentioMeter220(const Trigger& trigger, const GaugeGoldens200::PotentioMeter& meter = {})
    {
        return GaugeGoldens200::PotentioMeterBytes(meter) + golden220::KeptValue() +
               golden220::TriggerBytes(trigger);
    }
    // The references a record collects on a 320 x 240 screen.
    static void Collect(CFileRecord& record, CCrossRefRegistry& registry)
    {
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
    }
    // The 2.00 display with the part's width and height (30 by 40) after its display block.
    static std::string PictureDisplay220(const LampPictureCalendarGoldens200::PictureDisplay& stored = {})
    {
        std::string bytes = LampPictureCalendarGoldens200::PictureDisplayBytes(stored);
        bytes.insert(bytes.size() - 4 * stored.pictures.size(), ExpectedBytes().I16(30).I16(40).Bytes());
        return bytes;
    }
    static std::string AlarmLog220(AlarmGoldens200::AlarmLog log = {})
    {
        log.logTail = std::string("\x11\x22\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC", 12);
        return AlarmGoldens200::AlarmLogBytes(log);
    }
};

// Each reads exactly its bytes (the fixture's marker follows them) and a record cut by a byte fails; the
// potentiometer's 2.00 bytes lack its value and trigger block.
TEST_F(DataParts220, EachLongerDataPartReadsExactlyItsBytes)
{
    for (const auto& [typeCode, bytes] :
         {std::pair<int32_t, std::string>{kPotentioMeter, PotentioMeter220(Trigger())},
          {kAlarmLog, AlarmLog220()}})
    {
        EXPECT_TRUE(Load(typeCode, bytes)) << typeCode;
        EXPECT_TRUE(LoadFails(typeCode, bytes.substr(0, bytes.size() - 1))) << typeCode;
    }
    EXPECT_TRUE(LoadFails(kPotentioMeter, GaugeGoldens200::PotentioMeterBytes({})));
}

// The potentiometer's trigger reaches the editor: selector 5 gives an address trigger of kind 2 on the
// block's address, selector 3 none.
TEST_F(DataParts220, APotentiometerTakesItsTriggerFromTheBlockAfterItsBlocks)
{
    KnownAddress(2, 255, 20, "D20");
    for (const auto& [selector, kind] : {std::pair<uint8_t, uint32_t>{5, 2}, {3, 0}})
    {
        Trigger trigger;
        trigger.selector = selector;
        auto editor = EditorRecord(kPotentioMeter);
        auto record = Load(kPotentioMeter, PotentioMeter220(trigger), 10, 50);
        ASSERT_TRUE(record);
        record->ToEditorObject(*editor);
        EXPECT_EQ(static_cast<PartsRecord&>(*editor).ConditionKind(), kind) << int(selector);
    }
}

// The fields before the longer log block's added bytes and those after it (the text groups, the size
// block) read as in format 2.00.
TEST_F(DataParts220, TheAlarmLogsLongerBlockLeavesTheLaterFieldsInPlace)
{
    auto log = Convert<AlarmLogRecord>(kAlarmLog, AlarmLog220());
    using namespace AlarmLogFields;
    EXPECT_EQ(LogValue(log), 12u);
    EXPECT_EQ(LogPointX(log), 300);
    EXPECT_EQ(LogPointY(log), 200);
    EXPECT_EQ(ColumnCaption(Column(log, 1)), "Date");
    EXPECT_EQ(ColumnValue(Column(log, 4)), 5u);
    EXPECT_EQ(log.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(log.m_EndPoint, CPoint(209, 149));
}
// Format 2.20 copies no group's 16-bit value: each of the four groups' text numbers stays the editor's
// (2.00 gives them 0).
TEST_F(DataParts220, TheAlarmLogsGroupsKeepTheEditorsTextNumbers)
{
    AlarmLogRecord editor;
    for (int number = 1; number <= 4; ++number)
        AlarmLogFields::ColumnTextNumber(AlarmLogFields::Column(editor, number)) = 70u + number;
    auto log = Convert<AlarmLogRecord>(kAlarmLog, AlarmLog220(), editor);
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(AlarmLogFields::ColumnTextNumber(AlarmLogFields::Column(log, number)), 70u + number) << number;
    EXPECT_EQ(AlarmLogFields::ColumnCaption(AlarmLogFields::Column(log, 1)), "Date");
}
// The lamp's header ends in a trigger block: whatever header byte 20 holds, the trigger is an address
// trigger (kind 1) on the lamp's address, of the condition code at byte 22 (0x0A: data type 2); an
// address the device manager does not know leaves no trigger.
TEST_F(DataParts220, ALampsTriggerIsAlwaysAnAddressTriggerOnItsAddress)
{
    KnownAddress(4, 255, 90, "D90");
    const struct
    {
        uint8_t headerByte20;
        uint32_t number;
        uint32_t kind;
    } rows[] = {{0, 90, 1}, {7, 90, 1}, {0, 91, 0}};
    for (const auto& row : rows)
    {
        LampPictureCalendarGoldens200::Lamp lamp;
        lamp.commandModeFlag = row.headerByte20;
        lamp.address.number = row.number;
        std::string bytes = LampPictureCalendarGoldens200::LampBytes(lamp);
        bytes[22] = 0x0A;
        auto editor = EditorRecord(kLamp);
        auto record = Load(kLamp, bytes, 10, 50);
        ASSERT_TRUE(record);
        record->ToEditorObject(*editor);
        const auto& part = static_cast<PartsRecord&>(*editor);
        EXPECT_EQ(part.m_Trigger.m_ConditionKind, row.kind) << int(row.headerByte20) << " " << row.number;
        if (row.kind != 0)
        {
            EXPECT_EQ(const_cast<PartsRecord&>(part).ConditionValueKind(), 2) << int(row.headerByte20);
        }
    }
}
// The display block holds the part's width and height after the flags byte and seven reserved bytes: a
// display at (10, 20) of width 30 and height 40 ends at (39, 59), not at its first picture's size (64 by
// 48); each picture number is the picture manager's of the stored number (1000 above it here).
TEST_F(DataParts220, APictureDisplayTakesItsAreaFromItsOwnSize)
{
    EXPECT_TRUE(LoadFails(kPictureDisplay, LampPictureCalendarGoldens200::PictureDisplayBytes({})));
    auto editor = EditorRecord(kPictureDisplay);
    auto record = Load(kPictureDisplay, PictureDisplay220(), 10, 20);
    ASSERT_TRUE(record);
    record->ToEditorObject(*editor);
    auto& display = static_cast<PictureDisplayRecord&>(*editor);
    EXPECT_EQ(display.m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(display.m_EndPoint, CPoint(39, 59));
    ASSERT_EQ(display.m_PictureNumbers.GetSize(), 3);
    EXPECT_EQ(display.m_PictureNumbers[0], 1003u);
    EXPECT_EQ(display.m_PictureNumbers[1], 998u);
    EXPECT_EQ(display.m_PictureNumbers[2], 1009u);
}
// A potentiometer counts in "CPM", checks the point of the block after its address (bytes 4 to 7)
// against a 320 x 240 screen, whatever its anchor, and reads and writes its address over the words of
// its value's data type (code 10: two words, code 3: one); a trigger of selector 3 adds none.
TEST_F(DataParts220, APotentiometerCountsItselfChecksItsBlocksPointAndUsesItsAddress)
{
    const struct
    {
        int16_t x, y;
        uint8_t typeByte;
        uint32_t outside;
        int words;
    } rows[] = {{320, 240, 0x0A, 0, 2}, {321, 240, 0x0A, 1, 2}, {320, 241, 0x03, 1, 1}};
    for (const auto& row : rows)
    {
        GaugeGoldens200::PotentioMeter meter;
        meter.blockX = row.x;
        meter.blockY = row.y;
        meter.typeByte = row.typeByte;
        Trigger none;
        none.selector = 3;
        auto record = Load(kPotentioMeter, PotentioMeter220(none, meter), 300, 230);
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        Collect(*record, registry);
        ObjectListsRecord& summary = registry.m_ScreenSummary;
        EXPECT_EQ(summary.PotentioMeterCount(), 1u) << row.x;
        EXPECT_EQ(summary.OutsideCount(), row.outside) << row.x << " " << row.y;
        EXPECT_EQ(summary.m_FirstAddresses.GetCount(), row.words) << int(row.typeByte);
        EXPECT_EQ(summary.m_SecondAddresses.GetCount(), row.words) << int(row.typeByte);
    }
}
// A lamp, 30 by 20 dots, checks its far corner (x + width - 1, y + height - 1): inside at (291, 221) on a
// 320 x 240 screen and outside at (292, 221); it reads its address over one word and, in pictures too,
// names no picture use.
TEST_F(DataParts220, ALampChecksItsFarCornerAndReadsItsAddress)
{
    LampPictureCalendarGoldens200::Lamp pictures;
    pictures.displayMode = 3;
    for (const auto& [x, outside] : {std::pair<int16_t, uint32_t>{291, 0}, {292, 1}})
    {
        auto record = Load(kLamp, LampPictureCalendarGoldens200::LampBytes(pictures), x, 221);
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        Collect(*record, registry);
        ObjectListsRecord& summary = registry.m_ScreenSummary;
        EXPECT_EQ(summary.OutsideCount(), outside) << x;
        EXPECT_EQ(summary.m_FirstAddresses.GetCount(), 1) << x;
        EXPECT_EQ(summary.m_SecondAddresses.GetCount(), 0) << x;
        EXPECT_TRUE(registry.PictureUses().empty()) << x;
    }
}
// The alarm parts count in "CALD" and "CALGD" and check their far corner (the anchor and the size less
// one): a list of 120 by 80 dots is inside at (201, 160) on a 320 x 240 screen and outside at (202, 160);
// with its entries switched on (entry mode 1) it reads each entry's address over one word.
TEST_F(DataParts220, TheAlarmPartsCountThemselvesAndCheckTheirFarCorner)
{
    const struct
    {
        int16_t x;
        uint8_t entryMode;
        uint32_t outside;
        int reads;
    } rows[] = {{201, 1, 0, 2}, {202, 1, 1, 2}, {201, 0, 0, 0}};
    for (const auto& row : rows)
    {
        AlarmGoldens200::AlarmListDisplay list;
        list.entryMode = row.entryMode;
        auto record = Load(kAlarmList, AlarmGoldens200::AlarmListDisplayBytes(list), row.x, 160);
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        Collect(*record, registry);
        EXPECT_EQ(registry.m_ScreenSummary.AlarmListCount(), 1u) << row.x;
        EXPECT_EQ(registry.m_ScreenSummary.OutsideCount(), row.outside) << row.x;
        EXPECT_EQ(registry.m_ScreenSummary.m_FirstAddresses.GetCount(), row.reads) << int(row.entryMode);
    }
    // a log of 200 by 100 dots
    for (const auto& [x, outside] : {std::pair<int16_t, uint32_t>{121, 0}, {122, 1}})
    {
        auto record = Load(kAlarmLog, AlarmLog220(), x, 140);
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        Collect(*record, registry);
        EXPECT_EQ(registry.m_ScreenSummary.AlarmLogCount(), 1u) << x;
        EXPECT_EQ(registry.m_ScreenSummary.OutsideCount(), outside) << x;
    }
}
// Every part of the list the generated 2.20 screens hold reads exactly its bytes through the 2.20
// record table, and the blocks 2.20 adds stand where its records read them: the picture displays take
// the size 30 by 40 after their display block, the alarm log its positions before the longer tail.
TEST_F(DataParts220, EveryPartOfTheGeneratedListReadsExactlyItsBytes)
{
    int displays = 0, logs = 0;
    for (const golden200::PartKindRow& row : golden220::EveryPartKind(0x10))
    {
        auto record = Load(row.typeCode, row.part.body, 10, 20);
        ASSERT_TRUE(record) << row.typeCode;
        if (row.typeCode == kPictureDisplay)
        {
            auto editor = EditorRecord(kPictureDisplay);
            record->ToEditorObject(*editor);
            EXPECT_EQ(static_cast<PictureDisplayRecord&>(*editor).m_EndPoint, CPoint(39, 59));
            ++displays;
        }
        if (row.typeCode == kAlarmLog)
        {
            AlarmLogRecord log;
            record->ToEditorObject(log);
            EXPECT_EQ(AlarmLogFields::LogPointX(log), 300);
            EXPECT_EQ(AlarmLogFields::ColumnCaption(AlarmLogFields::Column(log, 1)), "Date");
            ++logs;
        }
    }
    EXPECT_EQ(displays, 2);
    EXPECT_EQ(logs, 1);
}
// A numeric display collects as format 2.30's: counted in "CND", and in "CIND" with its second address
// switched on (option bit 2).
TEST_F(DataParts220, ANumericDisplayCountsItselfAndItsSecondAddress)
{
    for (const auto& [options, second] : {std::pair<uint8_t, uint32_t>{0x04, 1}, {0x00, 0}})
    {
        InputGoldens200::NumDisplay display;
        display.optionFlags = options;
        auto record = Load(kNumDisplay, InputGoldens200::NumDisplayBytes(display), 10, 50);
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        Collect(*record, registry);
        EXPECT_EQ(registry.m_ScreenSummary.NumDisplayCount(), 1u) << int(options);
        EXPECT_EQ(registry.m_ScreenSummary.DisplaySecondAddressCount(), second) << int(options);
    }
}
// A bar graph, a pie chart and a meter collect as formats 2.30 and 2.60 do: each checks its far corner
// (100 by 50 dots and 70 by 70 from the anchor here, the meter its text area's right and bottom) against a
// 320 x 240 screen, and reads its two bars' or segments' addresses over the two words of data type code
// 10, the meter its address over the one word of code 3.
TEST_F(DataParts220, TheGaugesCheckTheirFarCornerAndReadTheirAddresses)
{
    GaugeGoldens200::BarGraph graph;
    graph.gauge.width = 100;
    graph.gauge.height = 50;
    const std::string bars = GaugeGoldens200::BarGraphBytes(graph);
    const std::string pie = GaugeGoldens200::PieChartBytes({});
    GaugeGoldens200::Meter inside, outside;
    inside.textArea = {0, 0, 320, 240};
    outside.textArea = {0, 0, 321, 240};
    const std::string meterInside = GaugeGoldens200::MeterBytes(inside);
    const std::string meterOutside = GaugeGoldens200::MeterBytes(outside);
    const struct
    {
        int32_t typeCode;
        const std::string& bytes;
        int16_t x, y;
        uint32_t outside;
        int reads;
    } rows[] = {{kBarGraph, bars, 221, 190, 0, 4},     {kBarGraph, bars, 222, 190, 1, 4},
                {kPieChart, pie, 251, 171, 0, 4},      {kPieChart, pie, 251, 172, 1, 4},
                {kMeter, meterInside, 300, 230, 0, 1}, {kMeter, meterOutside, 0, 0, 1, 1}};
    for (const auto& row : rows)
    {
        auto record = Load(row.typeCode, row.bytes, row.x, row.y);
        ASSERT_TRUE(record) << row.typeCode;
        CCrossRefRegistry registry;
        Collect(*record, registry);
        EXPECT_EQ(registry.m_ScreenSummary.OutsideCount(), row.outside) << row.typeCode << " " << row.x;
        EXPECT_EQ(registry.m_ScreenSummary.m_FirstAddresses.GetCount(), row.reads) << row.typeCode;
    }
}
// The calendar, the message parts, the trend chart and the picture display collect as formats 2.30 and
// 2.60 do, each beside its address uses under the comment: its far corner (the anchor and its size less
// one) checked against a 320 x 240 screen, and its addresses read or written by its switches. A calendar
// without a design (display kind 2) writes its address; the message display reads its sources over their
// code bytes' words (2 and 1 here: 2 words) and its controls as its flags switch them (0x07: the first
// over two words and the second, 0x06: the first over one); a trend chart of the single address (mode 2)
// counts in "CTD" and writes that address, another reads its three addresses when its range block
// switches them on; a picture display reads its selection address.
TEST_F(DataParts220, TheLaterKindsCheckTheirFarCornerAndUseTheirAddresses)
{
    LampPictureCalendarGoldens200::Calendar withoutDesign;
    withoutDesign.displayKind = 2;
    MessageGoldens200::MessageDisplay firstControl;
    firstControl.controlFlags = 0x06;
    PartGoldens200::TrendChart single, threeOff;
    single.mode = 2;
    threeOff.threeAddresses = 0;
    const std::string calendar = LampPictureCalendarGoldens200::CalendarBytes({});
    const std::string calendarWithoutDesign = LampPictureCalendarGoldens200::CalendarBytes(withoutDesign);
    const std::string messages = MessageGoldens200::MessageDisplayBytes({});
    const std::string messagesFirstControl = MessageGoldens200::MessageDisplayBytes(firstControl);
    const std::string messageSwitch = MessageGoldens200::MessageSwitchBytes({});
    const std::string trend = PartGoldens200::TrendChartBytes({});
    const std::string trendSingle = PartGoldens200::TrendChartBytes(single);
    const std::string trendThreeOff = PartGoldens200::TrendChartBytes(threeOff);
    const std::string pictures = PictureDisplay220();
    const struct
    {
        int32_t typeCode;
        const std::string& bytes;
        int16_t x, y;
        uint32_t outside;
        int reads, writes;
        uint32_t trendCharts;
    } rows[] = {{kCalendar, calendar, 281, 225, 0, 0, 0, 0},        // 40 by 16
                {kCalendar, calendarWithoutDesign, 282, 225, 1, 0, 1, 0},
                {kMessageDisplay, messages, 261, 221, 0, 5, 0, 0},  // 60 by 20
                {kMessageDisplay, messagesFirstControl, 261, 222, 1, 3, 0, 0},
                {kMessageSwitch, messageSwitch, 262, 221, 1, 1, 0, 0},
                {kTrendChart, trend, 121, 141, 0, 3, 0, 0},         // 200 by 100
                {kTrendChart, trendSingle, 122, 141, 1, 0, 1, 1},
                {kTrendChart, trendThreeOff, 121, 142, 1, 0, 0, 0},
                {kPictureDisplay, pictures, 291, 201, 0, 1, 0, 0},  // 30 by 40
                {kPictureDisplay, pictures, 292, 201, 1, 1, 0, 0}};
    for (const auto& row : rows)
    {
        auto record = Load(row.typeCode, row.bytes, row.x, row.y);
        ASSERT_TRUE(record) << row.typeCode;
        CCrossRefRegistry registry;
        Collect(*record, registry);
        ObjectListsRecord& summary = registry.m_ScreenSummary;
        EXPECT_EQ(summary.OutsideCount(), row.outside) << row.typeCode << " " << row.x << "," << row.y;
        EXPECT_EQ(summary.m_FirstAddresses.GetCount(), row.reads) << row.typeCode << " " << row.x;
        EXPECT_EQ(summary.m_SecondAddresses.GetCount(), row.writes) << row.typeCode << " " << row.x;
        EXPECT_EQ(summary.TrendChartCount(), row.trendCharts) << row.typeCode << " " << row.x;
        EXPECT_FALSE(registry.TagUses().empty()) << row.typeCode; // the 2.00 uses stay
    }
}
// A part whose address names no device counts in "CVD", the first such part by its comment.
TEST_F(DataParts220, ALaterKindWithoutADeviceCountsByItsComment)
{
    MessageGoldens200::MessageSwitch noDevice;
    noDevice.address = {0, 255, 110};
    auto record = Load(kMessageSwitch, MessageGoldens200::MessageSwitchBytes(noDevice), 10, 20);
    ASSERT_TRUE(record);
    CCrossRefRegistry registry;
    Collect(*record, registry);
    EXPECT_EQ(registry.m_ScreenSummary.AddressProblemCount(), 1u);
    EXPECT_EQ(registry.m_ScreenSummary.FirstProblemName(), "Switch");
    EXPECT_EQ(registry.m_ScreenSummary.m_FirstAddresses.GetCount(), 0);
}
} // namespace DataParts220Tests
