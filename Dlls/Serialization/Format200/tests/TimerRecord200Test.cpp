// The format-2.00 timer read from its layout table's bytes and converted: the command base's step (mode,
// address, trigger condition), its 20-dot rectangle and its two values; the part header's count, the
// index entry's anchor and the padded comment's size on the way.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "Format200/Records/CTimerFileRecord.h"
#include "PartGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/ScreenObjects/TimerRecord.h"

namespace TimerRecord200Test
{
using PartGoldens200::Timer;
using PartGoldens200::TimerBytes;

class TimerRecord200 : public PartRecords200Fixture
{
};

TEST_F(TimerRecord200, ATimerAtItsAnchorConvertsItsValuesAndCommandMode)
{
    const uint32_t handle = KnownAddress(5, 255, 100, "D100");
    for (const auto& [flag, mode] : {std::pair<uint8_t, uint32_t>{0, 4}, {1, 5}, {7, 5}})
    {
        Timer stored;
        stored.commandModeFlag = flag;
        auto record = Load(524, TimerBytes(stored), 100, 50);
        ASSERT_TRUE(record);
        TimerRecord timer;
        record->ToEditorObject(timer);
        EXPECT_EQ(timer.m_TypeCode, 524);
        EXPECT_EQ(timer.m_StartPoint, CPoint(100, 50));
        EXPECT_EQ(timer.m_EndPoint, CPoint(120, 70));
        EXPECT_EQ(timer.SettingA(), 7);
        EXPECT_EQ(timer.ConstantTime(), 300);
        EXPECT_EQ(timer.m_Comment, "Timer");
        EXPECT_EQ(timer.ConditionKind(), mode) << "flag " << int(flag);
        EXPECT_EQ(timer.ConditionValueKind(), 4);
        EXPECT_EQ(timer.m_OperationKind, -1);
        EXPECT_EQ(timer.MainAddressHandle(), handle);
    }
}

// The address's text is checked as a condition, whose first item takes the registered address, and the
// condition is stored under the part's trigger.
TEST_F(TimerRecord200, TheCommandAddressBecomesTheStoredTriggerCondition)
{
    const uint32_t handle = KnownAddress(5, 255, 100, "D100");
    auto record = Load(524, TimerBytes(Timer()));
    ASSERT_TRUE(record);
    TimerRecord timer;
    record->ToEditorObject(timer);
    ASSERT_NE(timer.m_Trigger.ConditionHandle(), 0u);
    const FigureTextRecord& condition = m_conditions.m_conditions.at(timer.m_Trigger.ConditionHandle());
    EXPECT_EQ(condition.m_FirstConditionText, "D100");
    ASSERT_EQ(condition.m_FirstTexts.GetSize(), 1);
    EXPECT_EQ(static_cast<uint32_t>(condition.m_FirstTexts[0].m_Values[1]), handle);
}

// An address the device manager has no text for gives no condition item, so nothing is stored.
TEST_F(TimerRecord200, AnAddressWithoutTextStoresNoCondition)
{
    auto record = Load(524, TimerBytes(Timer()));
    ASSERT_TRUE(record);
    TimerRecord timer;
    record->ToEditorObject(timer);
    EXPECT_EQ(timer.m_Trigger.ConditionHandle(), 0u);
    EXPECT_TRUE(m_conditions.m_conditions.empty());
    EXPECT_EQ(RegisteredNumbers(), std::vector<uint32_t>{100});
}

TEST_F(TimerRecord200, TheAnchorIsSignExtendedAndTheCountIsTheFirstBlocks)
{
    Timer stored;
    stored.count = 0x1234;
    stored.firstBlockCount = 0x0567;
    auto record = Load(524, TimerBytes(stored), -5, -300);
    ASSERT_TRUE(record);
    int32_t pair[2] = {};
    record->GetAnchorPair(pair);
    EXPECT_EQ(pair[0], -5);
    EXPECT_EQ(pair[1], -300);
    const auto& timer = As<ser200::CTimerFileRecord>(record);
    EXPECT_EQ(timer.GetCount(), 0x0567);
    EXPECT_EQ(timer.m_Header.m_Count, 0x1234);
}

// A comment of n bytes takes n - n mod 4 + 4: an empty one 4, three characters 4, four 8.
TEST_F(TimerRecord200, APaddedCommentTakesItsLengthRoundedDownToFourPlusFour)
{
    for (const auto& [comment, padded] :
         {std::pair<std::string, uint32_t>{"", 4}, {"abc", 4}, {"abcd", 8}, {"abcdefg", 8}, {"abcdefgh", 12}})
    {
        Timer stored;
        stored.comment = comment;
        auto record = Load(524, TimerBytes(stored));
        ASSERT_TRUE(record) << comment;
        EXPECT_EQ(record->GetRecordSize(), 24u + 8 + padded + 16) << comment;
    }
}

TEST_F(TimerRecord200, ItsCrossReferenceIsTheCommandAddressUnderItsComment)
{
    auto record = Load(524, TimerBytes(Timer()));
    ASSERT_TRUE(record);
    CCrossRefRegistry registry;
    registry.SetPosition(3, 0);
    registry.SetObjectNumber(2);
    EXPECT_TRUE(record->AddCrossReferences(0, registry));
    ASSERT_EQ(registry.TagUses().size(), 1u);
    EXPECT_EQ(registry.TagUses()[0]->m_Address.m_DeviceNumber, 5);
    EXPECT_EQ(registry.TagUses()[0]->m_Address.m_AddressNumber, 100u);
    ASSERT_EQ(registry.TagUses()[0]->m_Uses.size(), 1u);
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[0]->m_Text, "Timer");
    EXPECT_EQ(UsageItem::ScreenNumber(*registry.TagUses()[0]->m_Uses[0]), 3);
}

TEST_F(TimerRecord200, ARecordCutShortFailsTheRead)
{
    const std::string bytes = TimerBytes(Timer());
    for (const size_t cut : {size_t(0), size_t(23), bytes.size() / 2, bytes.size() - 1})
        EXPECT_TRUE(LoadFails(524, bytes.substr(0, cut))) << cut;
}
} // namespace TimerRecord200Test
