// The data parts format 2.20 stores longer than format 2.00, over the 2.20 record table: the
// potentiometer with a kept value and the trigger block after its blocks, the alarm log with a log
// block of 68 bytes. Each reads exactly its bytes, and the fields after the longer block stand where the
// 2.00 record reads them. The bytes are the 2.00 goldens' with the
// blocks format 2.20 adds.
#include <gtest/gtest.h>

#include <string>

#include "AlarmGoldens200.h"
#include "Format220/Records/RecordFactory220.h"
#include "FormatProfile.h"
#include "GaugeGoldens200.h"
#include "PartRecords200Fixture.h"
#include "RecordGoldens220.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace DataParts220Tests
{
using golden220::Trigger;

constexpr int32_t kPotentioMeter = 506;
constexpr int32_t kAlarmLog = 514;

class DataParts220 : public PartRecords200Fixture
{
protected:
    DataParts220() : PartRecords200Fixture(ser220::Format220Records(), ser220::kMivo220Profile) {}

    static std::string PotentioMeter220(const Trigger& trigger)
    {
        return GaugeGoldens200::PotentioMeterBytes({}) + golden220::KeptValue() +
               golden220::TriggerBytes(trigger);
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
} // namespace DataParts220Tests
