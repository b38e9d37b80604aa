// The format-2.00 selector switch read from its layout table's bytes: the state blocks and addresses
// each position mode stores, the conversion (rectangle, positions, designs, running number), the design
// rectangles once its object exists and its cross references.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/CSelectorSwitchFileRecord.h"
#include "PartGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace SelectorSwitchRecord200Test
{
using PartGoldens200::SelectorState;
using PartGoldens200::SelectorSwitch;
using PartGoldens200::SelectorSwitchBytes;

// The first four numbers are offsets from the switch's anchor in the order top, right, bottom,
// left; the fifth is the value the design checks look for. With the anchor (10, 20), the offsets
// -5, 60, 35, -8 give the rectangle (2, 15)-(70, 55).
const SelectorState kFirstState = {-5, 60, 35, -8, 31, {0x01020304u}, {}};
// A rectangle of no width, (10, 20)-(10, 70), that still pulls the bottom edge down to 70. Its
// lists are filled the other way round from the first state's, so a mix-up of the two shows in the
// counts.
const SelectorState kSecondState = {0, 0, 50, 0, 32, {}, {0x0A0B0C0Du, 0x01010101u}};

// A switch of the mode with the state blocks and addresses that mode stores.
SelectorSwitch OfMode(uint32_t mode, std::vector<SelectorState> states, bool thirdAddress)
{
    // The arguments are not checked against each other here: the caller has to pass as many states
    // as the mode reads and the flag that goes with it, for example two states and no third
    // address for mode 0, one state and none for mode 2.
    SelectorSwitch selector;
    selector.mode = mode;
    selector.states = std::move(states);
    selector.storesThirdAddress = thirdAddress;
    return selector;
}

// The tests need both sides of a conversion, the loaded file record and the editor object filled
// from it, because the design rectangles are asked of the file record after the conversion.
class SelectorSwitchRecord200 : public PartRecords200Fixture
{
protected:
    // A failed load returns null and leaves the selector as it was, so callers assert on the
    // result before they look at either object.
    std::unique_ptr<CFileRecord> Converted(const SelectorSwitch& stored, SelectorSwitchRecord& selector,
                                           int16_t x = 10, int16_t y = 20)
    {
        auto record = Load(505, SelectorSwitchBytes(stored), x, y);
        if (record)
            record->ToEditorObject(selector);
        return record;
    }
    // The messages come back in the order they were sent. The request list keeps growing, so a
    // test that looks at a later step clears it first.
    std::vector<UINT> DesignMessages() const
    {
        std::vector<UINT> messages;
        for (const DesignRequest& request : m_designRequests)
            messages.push_back(request.message);
        return messages;
    }
};

// Mode 1 reads one state block into the second; 2 and from 7 up read the first alone; 0 and 3 to 6 both;
// a mode above 2 adds the third address.
TEST_F(SelectorSwitchRecord200, EachModeReadsItsStateBlocksAndAddresses)
{
    // The flags say which lever is filled and whether a third address follows. The rows 2, 3, 6
    // and 7 stand on both sides of the places where the reading changes.
    struct Case
    {
        uint32_t mode;
        bool first;
        bool second;
        bool third;
    };
    for (const Case& row : {Case{0, true, true, false}, Case{1, false, true, false},
                            Case{2, true, false, false}, Case{3, true, true, true}, Case{6, true, true, true},
                            Case{7, true, false, true}, Case{9, true, false, true}})
    {
        // Without clearing, the addresses registered for the previous row would still be listed
        // and the comparison below would fail from the second row on.
        m_devices.m_addresses.clear();
        m_devices.m_texts.clear();
        std::vector<SelectorState> states;
        if (row.first)
            states.push_back(kFirstState);
        // In mode 1 this is the sole block in the bytes, yet it has to land in the second lever.
        if (row.second)
            states.push_back(kSecondState);
        SelectorSwitchRecord selector;
        auto record = Converted(OfMode(row.mode, states, row.third), selector);
        ASSERT_TRUE(record) << "mode " << row.mode;
        const auto& read = As<ser200::CSelectorSwitchFileRecord>(record);
        // 31 and 32 are the values of the two state constants; 0 shows a lever that was not read.
        EXPECT_EQ(read.m_Levers[0].m_Block.m_FirstValue, row.first ? 31 : 0) << "mode " << row.mode;
        EXPECT_EQ(read.m_Levers[1].m_Block.m_FirstValue, row.second ? 32 : 0) << "mode " << row.mode;
        const std::vector<uint32_t> addresses =
            row.third ? std::vector<uint32_t>{41, 42, 43} : std::vector<uint32_t>{41, 42};
        EXPECT_EQ(RegisteredNumbers(), addresses) << "mode " << row.mode;
        EXPECT_EQ(selector.m_Positions.GetSize(), row.third ? 3 : 2) << "mode " << row.mode;
    }
}

TEST_F(SelectorSwitchRecord200, ThreeItemsInModeOnesStateListTakeTwelveBytesMore)
{
    // Both lists start empty so that the two records differ in three items of four bytes, 3 * 4 =
    // 12. Whatever an empty list takes is in both sizes and cancels out.
    SelectorState state = kSecondState;
    state.firstList.clear();
    state.secondList.clear();
    auto empty = Load(505, SelectorSwitchBytes(OfMode(1, {state}, false)));
    state.firstList = {1, 2, 3};
    auto three = Load(505, SelectorSwitchBytes(OfMode(1, {state}, false)));
    ASSERT_TRUE(empty && three);
    EXPECT_EQ(three->GetRecordSize(), empty->GetRecordSize() + 12);
}

TEST_F(SelectorSwitchRecord200, ItsBlocksConvertIntoTheSwitch)
{
    SelectorSwitchRecord selector;
    // Mode 3 stores both blocks and the third address, so one conversion reaches all three
    // positions and both state designs.
    ASSERT_TRUE(Converted(OfMode(3, {kFirstState, kSecondState}, true), selector));
    EXPECT_EQ(selector.m_TypeCode, 505);
    EXPECT_EQ(selector.m_Comment, "Switch");
    EXPECT_EQ(selector.m_PositionMode, 3u);
    // the switch (10, 20)-(49, 49), the first state (2, 15)-(70, 55), the second (10, 20)-(10, 70)
    EXPECT_EQ(selector.m_StartPoint, CPoint(2, 15));
    // The object's rectangle encloses all three: left min(10, 2, 10) = 2, top min(20, 15, 20) =
    // 15, right max(49, 70, 10) = 70, bottom max(49, 55, 70) = 70.
    EXPECT_EQ(selector.m_EndPoint, CPoint(70, 70));
    ASSERT_EQ(selector.m_Positions.GetSize(), 3);
    const char* texts[] = {"Left", "Mid", "Right"};
    for (int i = 0; i < 3; ++i)
    {
        // Positions hold the handles given out on registration, not the stored numbers: 41, 42 and
        // 43 became 1, 2 and 3.
        EXPECT_EQ(selector.m_Positions[i].m_Address, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(selector.m_Positions[i].m_Text, texts[i]);
        EXPECT_EQ(selector.m_Positions[i].m_Colour, (4u + i) * 0x010101u);
    }
    EXPECT_EQ(selector.SecondPartColour(), 9u * 0x010101u);
    EXPECT_EQ(DesignMessages(), (std::vector<UINT>{WM_REP_APPLY_LAYER_DESIGN, WM_REP_SET_ITEM_A1_ATTRIBUTES,
                                                   WM_REP_SET_ITEM_A0_ATTRIBUTES}));
    EXPECT_EQ(m_designRequests[0].design.m_FirstValue, 21);
    EXPECT_EQ(m_designRequests[0].design.m_FirstCount, 1);
    // The A1 request carries the first state block and the A0 request the second.
    EXPECT_EQ(m_designRequests[1].design.m_FirstValue, 31);
    EXPECT_EQ(m_designRequests[2].design.m_FirstValue, 32);
    EXPECT_EQ(m_designRequests[2].design.m_SecondCount, 2);
    // of two positions the second takes the right-hand label
    SelectorSwitchRecord two;
    ASSERT_TRUE(Converted(OfMode(2, {kFirstState}, false), two));
    ASSERT_EQ(two.m_Positions.GetSize(), 2);
    EXPECT_EQ(two.m_Positions[1].m_Text, "Right");
    EXPECT_EQ(two.m_ObjectSerial, selector.m_ObjectSerial + 1) << "the selector counter runs on";
}

// The address selector names the first stored address whose value before it holds 1 in byte 1; an
// unmarked switch, or a mark on a third value the mode does not store, leaves the editor's value.
TEST_F(SelectorSwitchRecord200, TheFirstMarkedAddressBecomesTheAddressSelector)
{
    struct Case
    {
        std::array<uint32_t, 3> values;
        bool thirdAddress;
        uint8_t selector;
    };
    // A value outside 1 to 3, so a selector left alone cannot be mistaken for one that was set.
    constexpr uint8_t kEditors = 9;
    // 0x0100 has 1 in byte 1. In the last row byte 1 holds 0, 2 and 0, so the byte must equal 1; a
    // test for nonzero would pick address 2.
    for (const Case& row : {Case{{0, 0x0100, 0}, false, 2}, Case{{0x0100, 0x0100, 0x0100}, true, 1},
                            Case{{0, 0, 0x0100}, true, 3}, Case{{0, 0, 0x0100}, false, kEditors},
                            Case{{0x0001, 0x0200, 0x01000000}, true, kEditors}})
    {
        // Modes 0 and 3 both read two state blocks, so the rows differ in the third address and
        // the values alone.
        SelectorSwitch stored =
            OfMode(row.thirdAddress ? 3 : 0, {kFirstState, kSecondState}, row.thirdAddress);
        stored.addressValues = row.values;
        SelectorSwitchRecord selector;
        selector.m_SelectionByte = kEditors;
        ASSERT_TRUE(Converted(stored, selector));
        EXPECT_EQ(selector.m_SelectionByte, row.selector)
            << std::hex << row.values[0] << " " << row.values[1] << " " << row.values[2];
    }
}

// Mode 1's state block sits in the second place: the rectangle and the design requests look at the
// first, which stays empty; the creation hook lays out the second.
TEST_F(SelectorSwitchRecord200, ModeOneLaysOutItsOneStateBlockOnceCreated)
{
    SelectorState state = {2, 30, 25, 3, 77, {}, {}};
    SelectorSwitchRecord selector;
    auto record = Converted(OfMode(1, {state}, false), selector);
    ASSERT_TRUE(record);
    EXPECT_EQ(selector.m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(selector.m_EndPoint, CPoint(49, 49));
    EXPECT_EQ(DesignMessages(),
              (std::vector<UINT>{WM_REP_APPLY_LAYER_DESIGN, WM_REP_SET_ITEM_A1_ATTRIBUTES}));
    // The conversion has already sent its own requests; clearing them leaves just what the
    // creation hook sends.
    m_designRequests.clear();
    m_layoutAnswer = 1;
    auto& part = As<ser200::CSelectorSwitchFileRecord>(record);
    EXPECT_EQ(part.RegisterDesignRects(selector), 1);
    ASSERT_EQ(m_designRequests.size(), 1u);
    EXPECT_EQ(m_designRequests[0].message, WM_REP_BUILD_LAYOUT_FROM_RECTS);
    // Five numbers a block: its value, then left, top, right, bottom. The switch comes first, then
    // the state: 10 + 3 = 13, 20 + 2 = 22, 10 + 30 = 40, 20 + 25 = 45. The empty first block adds
    // no entry.
    EXPECT_EQ(m_designRequests[0].rects, (std::vector<int32_t>{21, 10, 20, 49, 49, 77, 13, 22, 40, 45}));
    m_layoutAnswer = 0;
    EXPECT_EQ(part.RegisterDesignRects(selector), 0) << "the representation manager's answer";
}

TEST_F(SelectorSwitchRecord200, BothStateBlocksAreLaidOutWhereTheModeReadsTwo)
{
    SelectorSwitchRecord selector;
    auto record = Converted(OfMode(0, {kFirstState, kSecondState}, false), selector);
    ASSERT_TRUE(record);
    m_designRequests.clear();
    EXPECT_EQ(As<ser200::CSelectorSwitchFileRecord>(record).RegisterDesignRects(selector), 1);
    ASSERT_EQ(m_designRequests.size(), 1u);
    // The switch, the first state and the second, in that order. The second is listed although its
    // left and right edges are both 10.
    EXPECT_EQ(m_designRequests[0].rects,
              (std::vector<int32_t>{21, 10, 20, 49, 49, 31, 2, 15, 70, 55, 32, 10, 20, 10, 70}));
}

TEST_F(SelectorSwitchRecord200, ARightOrBottomEdgeThatIsNotPositiveBecomesZero)
{
    SelectorSwitchRecord selector;
    // The switch's own edges would be -50 + 39 = -11 and -60 + 29 = -31. Both are raised to 0,
    // while the start point keeps its negative values.
    ASSERT_TRUE(Converted(OfMode(2, {SelectorState()}, false), selector, -50, -60));
    EXPECT_EQ(selector.m_StartPoint, CPoint(-50, -60));
    EXPECT_EQ(selector.m_EndPoint, CPoint(0, 0));
}

TEST_F(SelectorSwitchRecord200, ItsCrossReferencesRaiseTheHighestSecondNumber)
{
    // The two switches share the addresses 41 and 42; mode 4 adds 43.
    auto two = Load(505, SelectorSwitchBytes(OfMode(2, {kFirstState}, false)));
    auto three = Load(505, SelectorSwitchBytes(OfMode(4, {kFirstState, kSecondState}, true)));
    ASSERT_TRUE(two && three);
    CCrossRefRegistry registry;
    EXPECT_TRUE(two->AddCrossReferences(0, registry));
    EXPECT_EQ(registry.TagUses().size(), 2u);
    const int32_t raised = registry.GetHighestAoss();
    EXPECT_GT(raised, 0);
    // The shared addresses gain a second use in their old entries, so the list grows from two to
    // three and 43 comes last.
    EXPECT_TRUE(three->AddCrossReferences(0, registry));
    ASSERT_EQ(registry.TagUses().size(), 3u);
    EXPECT_EQ(registry.TagUses()[2]->m_Address.m_AddressNumber, 43u);
    EXPECT_EQ(registry.TagUses()[0]->m_Uses.size(), 2u) << "both switches use the first address";
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[0]->m_Text, "Switch");
    // The second switch brings three references but raises the number by one.
    EXPECT_EQ(registry.GetHighestAoss(), raised + 1);
}

// The later switch keeps security groups in its option block; a 2.00 part stores none to give or take.
TEST_F(SelectorSwitchRecord200, ItGivesAndTakesNoSecurityGroups)
{
    auto record = Load(505, SelectorSwitchBytes(OfMode(2, {kFirstState}, false)));
    ASSERT_TRUE(record);
    auto& part = dynamic_cast<CPartFileRecord&>(*record);
    // Had these numbers been taken over, the read below would return them or the option block
    // would no longer be 0.
    part.SetSecurityNumbers(3, 4);
    uint32_t first = 0, second = 0;
    EXPECT_FALSE(part.GetSecurityNumbers(first, second));
    EXPECT_EQ(As<ser200::CSelectorSwitchFileRecord>(record).m_Options.m_SecurityGroups, 0);
}

TEST_F(SelectorSwitchRecord200, ADesignListAboveTwentyItemsFailsTheRead)
{
    SelectorSwitch body = OfMode(2, {kFirstState}, false);
    // Twenty items are the limit that still loads; the next item tips the same body over it.
    body.firstList.assign(20, 1);
    EXPECT_TRUE(Load(505, SelectorSwitchBytes(body)));
    body.firstList.push_back(1);
    EXPECT_TRUE(LoadFails(505, SelectorSwitchBytes(body)));
    SelectorState crowded = kFirstState;
    // The limit holds for a state's list as well. Mode 2 reads the first block, so the crowded
    // list is really reached.
    crowded.secondList.assign(21, 1);
    EXPECT_TRUE(LoadFails(505, SelectorSwitchBytes(OfMode(2, {crowded}, false))));
}
} // namespace SelectorSwitchRecord200Test
