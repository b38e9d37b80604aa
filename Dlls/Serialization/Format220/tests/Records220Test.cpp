// The format-2.20 part records over the 2.20 record table, read from their layout tables' bytes: the
// commands' trigger block in the header's second half (an expression's block of 16 + N + L bytes), the
// inputs' and the selector switch's value and trigger block after their blocks, the buttons' value after
// their texts; the editor's trigger kind and condition of each selector and code; counts the file cannot
// hold refused; the commands' extent check and the trigger address among the cross references.
#include <gtest/gtest.h>

#include <string>

#include "CCrossRefRegistry.h"
#include "Format220/Records/CBitCommandFileRecord220.h"
#include "Format220/Records/RecordFactory220.h"
#include "FormatProfile.h"
#include "InputGoldens200.h"
#include "PartGoldens200.h"
#include "PartRecords200Fixture.h"
#include "RecordGoldens220.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace Records220Test
{
using namespace PartGoldens200;
using golden220::Trigger;

constexpr uint32_t kNoTriggerKind = 0xFFFFFFFF; // the editor's -1

class Records220 : public PartRecords200Fixture
{
protected:
    Records220() : PartRecords200Fixture(ser220::Format220Records(), ser220::kMivo220Profile) {}

    // The 2.00 command's tail after its 24-byte header.
    static std::string TailOf(const std::string& command200) { return command200.substr(24); }
    static std::string BitCommandTail() { return ActionTailBytes(ActionTail()); }
    std::string Stored(int32_t typeCode, const Trigger& trigger) const
    {
        switch (typeCode)
        {
        case 521:
            return golden220::CommandBytes(trigger, BitCommandTail());
        case 522:
            return golden220::CommandBytes(trigger, WordTailBytes(WordTail()));
        case 523:
            return golden220::CommandBytes(trigger, ScreenTailBytes(ScreenTail()));
        case 524:
            return golden220::CommandBytes(trigger, TailOf(TimerBytes(Timer())));
        case 507:
            return InputGoldens200::NumInputBytes(InputGoldens200::NumInput()) + golden220::KeptValue() +
                   golden220::TriggerBytes(trigger);
        default:
            ADD_FAILURE() << "no bytes for " << typeCode;
            return {};
        }
    }
    PartsRecord& Converted(int32_t typeCode, const Trigger& trigger)
    {
        m_editor = EditorRecord(typeCode);
        auto record = Load(typeCode, Stored(typeCode, trigger), 10, 50);
        EXPECT_TRUE(record) << typeCode;
        if (record)
            record->ToEditorObject(*m_editor);
        return static_cast<PartsRecord&>(*m_editor);
    }

    std::unique_ptr<ScreenObjectRecord> m_editor;
};

// A bit command with selector 2, N = 6 and L = 8 (five characters and three zero bytes): a 30-byte
// block, the text of five characters, the expression kept by the bit command as kind 3.
TEST_F(Records220, AnExpressionBlockIsSixteenPlusNPlusLBytes)
{
    Trigger trigger;
    trigger.selector = 2;
    trigger.compiled = "\x01\x02\x03\x04\x05\x06";
    trigger.text = "12345";
    trigger.textLength = 8;
    EXPECT_EQ(golden220::TriggerBytes(trigger).size(), 30u);
    auto record = Load(521, Stored(521, trigger));
    ASSERT_TRUE(record);
    const auto& command = As<ser220::CBitCommandFileRecord220>(record);
    EXPECT_EQ(command.m_Trigger.StoredSize(), 30u);
    EXPECT_STREQ(command.m_Trigger.text, "12345");
    EXPECT_EQ(command.m_Trigger.compiled.size(), 6u);
    EXPECT_EQ(Converted(521, trigger).ConditionKind(), 3u);
}

// Each selector's kind on the kinds that differ: an expression is 3 on a command and 6 on a data part,
// a timer's 4 and 5 are 1 and 2; selector 3 is no trigger, an unknown selector -1.
TEST_F(Records220, EachSelectorGivesItsEditorTriggerKind)
{
    KnownAddress(2, 255, 20, "D20");
    const struct
    {
        int32_t typeCode;
        uint8_t selector;
        uint32_t kind;
    } rows[] = {
        {523, 2, 3}, {507, 2, 6}, {524, 0, 1}, {524, 1, 2}, {521, 0, 4}, {521, 1, 5},
        {522, 4, 1}, {522, 5, 2}, {521, 3, 0}, {523, 7, kNoTriggerKind},
    };
    for (const auto& row : rows)
    {
        Trigger trigger;
        trigger.selector = row.selector;
        if (row.selector == 2)
        {
            trigger.text = "7";
            trigger.textLength = 4;
        }
        EXPECT_EQ(Converted(row.typeCode, trigger).ConditionKind(), row.kind)
            << row.typeCode << " selector " << int(row.selector);
    }
}

// The condition is the low four bits' data type: 0x2A gives 2; an unmapped code -1.
TEST_F(Records220, TheConditionCodeGivesTheDataType)
{
    KnownAddress(2, 255, 20, "D20");
    const std::pair<uint8_t, int32_t> codes[] = {{0x2A, 2}, {0x01, 4}, {0x02, 0}, {0x03, 1},
                                                 {0x09, 5}, {0x0B, 3}, {0x05, -1}};
    for (const auto& [code, condition] : codes)
    {
        Trigger trigger;
        trigger.condition = code;
        EXPECT_EQ(Converted(521, trigger).ConditionValueKind(), condition) << int(code);
    }
}

// A trigger the condition library refuses, or an address the device manager does not know, leaves the
// part without a trigger.
TEST_F(Records220, ARefusedTriggerLeavesKindZero)
{
    Trigger expression;
    expression.selector = 2;
    expression.text = "no such words";
    expression.textLength = 16;
    EXPECT_EQ(Converted(521, expression).ConditionKind(), 0u);
    Trigger address;
    address.device = 0; // no device: not registered
    EXPECT_EQ(Converted(521, address).ConditionKind(), 0u);
}

// N or L beyond the file's end fails the read before anything is made of it.
TEST_F(Records220, CountsTheFileCannotHoldAreRefused)
{
    Trigger huge;
    huge.selector = 2;
    huge.compiled = "\x01\x02";
    huge.countOverride = 0x7FFFFFFF;
    EXPECT_TRUE(LoadFails(521, Stored(521, huge)));
    Trigger longText;
    longText.selector = 2;
    const std::string cut = golden220::CommandLeadBytes() + golden220::TriggerBytes(longText).substr(0, 12) +
                            ExpectedBytes().U16(0xFFFF).U16(0).Bytes() + "abc";
    EXPECT_TRUE(LoadFails(521, cut));
}

// The 2.20 sizes: every button keeps a value after its texts, the inputs and the selector switch a
// value and a trigger block after their blocks; each reads exactly its bytes (the fixture's marker).
TEST_F(Records220, TheLongerRecordsReadExactlyTheirBytes)
{
    const std::string button = ButtonBytes(Button()) + golden220::KeptValue();
    ActionTail key;
    key.keyMark = 1;
    SelectorSwitch selector;
    selector.mode = 2;
    selector.states = {SelectorState{-5, 60, 35, -8, 31, {0x01020304u}, {}}};
    const std::pair<int32_t, std::string> records[] = {
        {501, button + ActionTailBytes(ActionTail())},
        {502, button + WordTailBytes(WordTail())},
        {503, button + ScreenTailBytes(ScreenTail())},
        {504, button + ActionTailBytes(key)},
        {507, InputGoldens200::NumInputBytes(InputGoldens200::NumInput()) + golden220::KeptValue() +
                  golden220::TriggerBytes(Trigger())},
        {508, InputGoldens200::ChrInputBytes(InputGoldens200::ChrInput()) + golden220::KeptValue() +
                  golden220::TriggerBytes(Trigger())},
        {505, SelectorSwitchBytes(selector) + golden220::KeptValue() + golden220::TriggerBytes(Trigger())},
        {524, Stored(524, Trigger())},
    };
    for (const auto& [typeCode, bytes] : records)
    {
        EXPECT_TRUE(Load(typeCode, bytes)) << typeCode;
    }
    // The 2.00 bytes alone are too short for the 2.20 button.
    EXPECT_TRUE(LoadFails(501, ButtonBytes(Button()) + ActionTailBytes(ActionTail())));
}

// On a 320 x 240 screen a command at (300, 200) lies inside (its corner (320, 220) passes), one at
// (301, 200) counts outside; an address trigger's address is among the cross references.
TEST_F(Records220, TheCommandsCheckTheirExtentAndUseTheTriggerAddress)
{
    const struct
    {
        int16_t x;
        uint32_t outside;
    } rows[] = {{300, 0}, {301, 1}};
    for (const auto& row : rows)
    {
        auto record = Load(522, Stored(522, Trigger()), row.x, 200);
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(record->AddCrossReferences(0, registry));
        EXPECT_EQ(registry.m_ScreenSummary.OutsideCount(), row.outside) << row.x;
    }
    Trigger onAddress;
    onAddress.number = 4321;
    const std::vector<uint32_t> numbers = CrossReferenceNumbers(521, Stored(521, onAddress));
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), 4321u), numbers.end());
    Trigger none;
    none.selector = 3;
    none.number = 4321;
    const std::vector<uint32_t> without = CrossReferenceNumbers(521, Stored(521, none));
    EXPECT_EQ(std::find(without.begin(), without.end(), 4321u), without.end());
    // The bit command writes its operated bit's address, one word.
    auto bitCommand = Load(521, Stored(521, none));
    ASSERT_TRUE(bitCommand);
    CCrossRefRegistry bitRegistry;
    EXPECT_TRUE(bitCommand->AddCrossReferences(0, bitRegistry));
    EXPECT_EQ(bitRegistry.m_ScreenSummary.m_SecondAddresses.GetCount(), 1);
}
// The trigger's condition names its addresses as the screen's read uses: an expression naming a known
// address, and an address trigger, each add the address to the read set ("CRD"); a refused expression
// adds nothing.
TEST_F(Records220, TheTriggerConditionsAddressesAreReadUses)
{
    KnownAddress(2, 255, 20, "D20");
    Trigger expression;
    expression.selector = 2;
    expression.text = "D20";
    expression.textLength = 4;
    Trigger refused = expression;
    refused.text = "what";
    const struct
    {
        Trigger trigger;
        int reads;
    } rows[] = {{expression, 1}, {Trigger(), 1}, {refused, 0}};
    for (const auto& row : rows)
    {
        auto record = Load(521, Stored(521, row.trigger));
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(record->AddCrossReferences(0, registry));
        EXPECT_EQ(registry.m_ScreenSummary.m_FirstAddresses.GetCount(), row.reads) << row.trigger.text;
    }
}
// A numeric input of data type code 10 (two words) at (300, 230), 40 by 20, on a 320 x 240 screen: its
// corner lies outside; its limit block's second code 1 counts in "CNIAE"; its input address is read and
// written over two words; with its flag value 1 and the second address used, that address is read over
// one word and counted in "CINI".
TEST_F(Records220, ANumericInputCountsItsExtentAndUses)
{
    InputGoldens200::NumInput input;
    input.secondCode = 1;
    auto record = Load(507, InputGoldens200::NumInputBytes(input) + golden220::KeptValue() +
                                golden220::TriggerBytes(Trigger{0, 255, 0, 3}),
                       300, 230);
    ASSERT_TRUE(record);
    CCrossRefRegistry registry;
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    summary.ScreenWidth() = 320;
    summary.ScreenHeight() = 240;
    EXPECT_TRUE(record->AddCrossReferences(0, registry));
    EXPECT_EQ(summary.OutsideCount(), 1u);
    EXPECT_EQ(summary.InputCommonAddressCount(), 1u);
    EXPECT_EQ(summary.CountedInputCount(), 1u);
    EXPECT_EQ(summary.m_FirstAddresses.GetCount(), 3);
    EXPECT_EQ(summary.m_SecondAddresses.GetCount(), 2);
}
// A selector switch counts in "CSS", checks the point at bytes 4 to 7 of its final block (0, 0 here:
// inside) and writes each position's address over one word: two positions, or three above mode 2.
TEST_F(Records220, ASelectorSwitchCountsItselfAndWritesItsPositions)
{
    const SelectorState first = {-5, 60, 35, -8, 31, {0x01020304u}, {}};
    const SelectorState second = {0, 0, 50, 0, 32, {}, {0x0A0B0C0Du}};
    const struct
    {
        uint32_t mode;
        std::vector<SelectorState> states;
        bool third;
        int written;
    } rows[] = {{2, {first}, false, 2}, {4, {first, second}, true, 3}};
    for (const auto& row : rows)
    {
        SelectorSwitch selector;
        selector.mode = row.mode;
        selector.states = row.states;
        selector.storesThirdAddress = row.third;
        auto record = Load(505, SelectorSwitchBytes(selector) + golden220::KeptValue() +
                                    golden220::TriggerBytes(Trigger{0, 255, 0, 3}));
        ASSERT_TRUE(record) << row.mode;
        CCrossRefRegistry registry;
        ObjectListsRecord& summary = registry.m_ScreenSummary;
        summary.ScreenWidth() = 320;
        summary.ScreenHeight() = 240;
        EXPECT_TRUE(record->AddCrossReferences(0, registry));
        EXPECT_EQ(summary.SelectorSwitchCount(), 1u) << row.mode;
        EXPECT_EQ(summary.OutsideCount(), 0u) << row.mode;
        EXPECT_EQ(summary.m_SecondAddresses.GetCount(), row.written) << row.mode;
    }
}
// A word button, 10 by 8 dots, counts in "CTS" and lies inside at (310, 232) on a 320 x 240 screen and
// outside at (311, 232).
TEST_F(Records220, AWordButtonCountsItselfAndChecksItsExtent)
{
    const std::string bytes = ButtonBytes(Button()) + golden220::KeptValue() + WordTailBytes(WordTail());
    for (const auto& [x, outside] : {std::pair<int16_t, uint32_t>{310, 0}, {311, 1}})
    {
        auto record = Load(502, bytes, x, 232);
        ASSERT_TRUE(record);
        CCrossRefRegistry registry;
        ObjectListsRecord& summary = registry.m_ScreenSummary;
        summary.ScreenWidth() = 320;
        summary.ScreenHeight() = 240;
        EXPECT_TRUE(record->AddCrossReferences(0, registry));
        EXPECT_EQ(summary.WordButtonCount(), 1u) << x;
        EXPECT_EQ(summary.OutsideCount(), outside) << x;
    }
}
} // namespace Records220Test
