// The selector switch record: the stored layout of a two-position switch byte for byte, the lever sets,
// middle position and third address each mode stores, the security groups of both screen kinds, and
// design counts beyond a list refused on load.
#include "Records/CSelectorSwitchFileRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "CUsedTagSet.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace
{
// Serialize runs on the caller's own record and may change it: storing clears the middle position
// of a two-position mode, which a test then checks in the record.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Where the kind block starts. The operation condition before it varies in size, so the offsets in
// these tests are counted from here.
size_t KindOffset(CSelectorSwitchFileRecord& record)
{
    return 12 + record.StoredOperationConditionSize();
}

// True only for a CArchiveException with the cause badIndex. A load that succeeds and one that
// fails with another archive cause both give false, so a test expecting a refusal also pins its
// reason.
bool LoadIsRefused(const std::string& bytes)
{
    CSelectorSwitchFileRecord loaded;
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        // The cause is read before Delete frees the exception; MFC throws it by pointer and leaves
        // the freeing to the catcher.
        const bool refused = error->m_cause == CArchiveException::badIndex;
        error->Delete();
        return refused;
    }
    return false;
}

// A two-position switch (mode 2) with one item in each body list and a lever set 1 with one item.
CSelectorSwitchFileRecord TwoPositionSwitch()
{
    CSelectorSwitchFileRecord record;
    record.m_ObjectName = "Sel";
    record.m_ObjectComment = "pump";
    // The 12 bytes of the kind block plus both texts with their terminators, padded to a multiple
    // of four: Sel takes 4 and pump takes 8.
    record.m_Kind.m_Head.m_Length = 12 + 4 + 8;
    record.m_Kind.m_Head.m_Number = 3;
    record.m_Kind.m_CommentFlag = 1;
    record.m_Kind.m_NumberValue = 77;
    record.m_Options.m_Mode = 2;
    record.m_Options.m_OptionValue = 500;
    record.m_Options.m_SecurityGroups = 0x35;
    record.m_Body = {};
    record.m_Body.m_Length = 16 + 8;
    record.m_Body.m_Width = 40;
    record.m_Body.m_Height = 30;
    record.m_Body.m_DesignValue = 9;
    record.m_Body.m_Count1 = 1;
    record.m_Body.m_Count2 = 1;
    record.m_BodyList1.m_Entries[0] = 0x04000201;
    record.m_BodyList2.m_Entries[0] = 0x07000605;
    PotentioKnobBlock& lever = record.m_Levers[0].m_Block;
    lever.m_Length = 56 + 4;
    lever.m_Rect = {2, 3, 11, 13};
    lever.m_LeftAgain = 2;
    lever.m_TopAgain = 3;
    lever.m_SecondValue = 6;
    // Width and height count both edges of the rectangle: 11 - 2 + 1 = 10 and 13 - 3 + 1 = 11.
    lever.m_Width = 10;
    lever.m_Height = 11;
    lever.m_FirstValue = 12;
    lever.m_Count1 = 1;
    record.m_Levers[0].m_List1.m_Entries[0] = 0x0A000908;
    record.m_Positions[0].m_TextLeft = 3;
    record.m_Positions[0].m_Colour = 4;
    record.m_Positions[0].m_Code = 2;
    record.m_Positions[0].m_Alignment = {1, 8};
    record.m_Positions[2].m_TextLeft = 36;
    record.m_Positions[2].m_Index = 2;
    record.m_Positions[2].m_TextNumber = 5;
    record.m_PositionTexts = {"Off", "", "On"};
    record.m_Addresses[0] = {1, 0, 255, 0, 100};
    record.m_Addresses[1] = {1, 0, 3, 0, 101};
    record.m_Tail = {4, 5, 30, 20, 6, 0, 1, 0};
    return record;
}

// The 32 bytes of lever set 1 before its list item. The caller adds the 4-byte item and 24 bytes
// of trailer, which makes up the 60 in the first byte.
ExpectedBytes& LeverSetBlock(ExpectedBytes& bytes)
{
    bytes.U8(60).U8(0).U8(0).U8(0).I16(2).I16(3).I16(11).I16(13).I16(2).I16(3);
    bytes.U8(6).U8(0).U8(0).U8(0).U16(10).U16(11).U16(12).U16(0).U8(1).U8(1).U8(1).U8(0);
    return bytes;
}

ExpectedBytes& Zeros(ExpectedBytes& bytes, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.U8(0);
    return bytes;
}
} // namespace

TEST(SelectorSwitchRecordTest, ATwoPositionSwitchStoresTheLayoutTableAndLoadsBackToTheSameBytes)
{
    CSelectorSwitchFileRecord record = TwoPositionSwitch();
    record.m_Positions[1].m_TextLeft = 19; // a two-position mode keeps no middle block
    const std::string bytes = Store(record);
    ASSERT_EQ(record.GetRecordSize(), bytes.size());

    ExpectedBytes expected;
    expected.U8(24).U8(25).U16(3).U16(1).U16(10).U16(77).U16(0); // kind block
    expected.PaddedText("Sel").PaddedText("pump");
    expected.U8(2).U8(0).U16(500).U8(0).U8(0x35).U8(2).U8(0);                            // options
    expected.U8(24).U8(0).U8(0).U8(0).U16(40).U16(30).U16(9).U16(0).U8(1).U8(1).U8(1).U8(1); // body
    expected.U32(0x04000201).U32(0x07000605);
    LeverSetBlock(expected).U32(0x0A000908);
    Zeros(expected, 24); // the lever set's trailer; mode 2 stores no second set
    expected.U16(3).U16(3).U8(4).U8(248).U8(0).U8(1).U8(1).U8(2).U8(1).U8(8).U8(0).U8(0).U8(0).U8(0).U16(0).U16(0);
    expected.PaddedText("Off");
    // The middle position keeps its place although the mode does not use it: 20 zero bytes and an
    // empty text, in spite of the 19 set above.
    Zeros(expected, 20).PaddedText("");
    expected.U16(36).U16(3).U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(2).U8(0).U8(0).U16(5).U16(0);
    expected.PaddedText("On");
    expected.U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(255).U8(0).U32(100); // first address
    expected.U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(3).U8(0).U32(101);   // second address, no third
    expected.I16(4).I16(5).I16(30).I16(20).U8(6).U8(0).U8(1).U8(0);       // tail
    const size_t kind = KindOffset(record);
    EXPECT_EQ(expected.Bytes(), bytes.substr(kind, expected.Bytes().size()));
    // The size covers what the comparison leaves out: after the tail come 4 bytes and the display
    // condition, and nothing else.
    EXPECT_EQ(bytes.size(), kind + expected.Bytes().size() + 4 + record.StoredDisplayConditionSize());
    EXPECT_EQ(0, record.m_Positions[1].m_TextLeft) << "the middle block is cleared in the record too";

    CSelectorSwitchFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ("Sel", std::string(loaded.m_ObjectName));
    EXPECT_EQ("On", std::string(loaded.m_PositionTexts[2]));
    EXPECT_EQ(101u, loaded.m_Addresses[1].m_AddressNumber);
    EXPECT_EQ(bytes, Store(loaded));
    CSelectorSwitchFileRecord copy(loaded);
    EXPECT_EQ(bytes, Store(copy));
}

// Puts a marker in each part that a mode may leave out and looks for it in the stored bytes. A
// lever set the mode lacks takes no room and shifts what follows, whereas an unused middle
// position keeps its block and is only zeroed.
TEST(SelectorSwitchRecordTest, EachModeStoresItsLeverSetsMiddlePositionAndThirdAddress)
{
    const struct
    {
        uint8_t mode;
        bool lever1, lever2, middle;
    } cases[] = {{0, true, true, false}, {1, false, true, false}, {2, true, false, false}, {3, true, true, true},
                 {4, true, true, true},  {5, true, true, true},   {6, true, true, true}};
    for (const auto& c : cases)
    {
        CSelectorSwitchFileRecord record;
        record.m_Options.m_Mode = c.mode;
        record.m_Levers[0].m_Block.m_Length = 0xA1;
        record.m_Levers[1].m_Block.m_Length = 0xA2;
        record.m_Positions[1].m_TextLeft = 0x1234;
        record.m_Addresses[2].m_AddressNumber = 0xC0FFEE;
        const std::string bytes = Store(record);
        EXPECT_EQ(record.GetRecordSize(), bytes.size()) << int(c.mode);
        const size_t levers = KindOffset(record) + 12 + 4 + 4 + 8 + 16;
        const size_t leverCount = (c.lever1 ? 1 : 0) + (c.lever2 ? 1 : 0);
        std::string leverLengths;
        // The length is the first byte of a set and the sets are 56 bytes apart, so this collects
        // the markers in stored order: A1 A2 for mode 0, A2 alone for mode 1.
        for (size_t i = 0; i < leverCount; ++i)
            leverLengths += bytes[levers + 56 * i];
        EXPECT_EQ(std::string(c.lever1 ? "\xA1" : "") + (c.lever2 ? "\xA2" : ""), leverLengths) << int(c.mode);
        // Past the lever sets and the first position, which is 20 bytes and an empty text of 4.
        // With the one set of mode 1 that is levers + 56 + 24.
        const size_t middle = levers + 56 * leverCount + 24;
        EXPECT_EQ(c.middle ? 0x34 : 0, static_cast<uint8_t>(bytes[middle])) << int(c.mode);
        const bool hasThird = bytes.find(std::string("\xEE\xFF\xC0", 3)) != std::string::npos;
        EXPECT_EQ(c.middle, hasThird) << int(c.mode);
        CSelectorSwitchFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded)) << int(c.mode);
    }
}

// Other screens pack the first group into the low nibble and the second into the high one, so 5
// and 3 give 0x35. On screen kind 2 that byte stays 0 and both groups follow the options as 32-bit
// values, so 300, too large for a nibble, survives.
TEST(SelectorSwitchRecordTest, SecurityGroupsAreTwoWordsOnALibraryScreenAndTwoNibblesElsewhere)
{
    CSelectorSwitchFileRecord plain;
    plain.SetSecurityNumbers(5, 3);
    EXPECT_EQ(0x35, plain.m_Options.m_SecurityGroups);
    // Masking alone would turn -1 into 15 and give 0x2F; the expected 0x20 shows that a negative
    // group becomes 0 first.
    plain.SetSecurityNumbers(static_cast<uint32_t>(-1), 2);
    EXPECT_EQ(0x20, plain.m_Options.m_SecurityGroups) << "a negative group is stored as 0";

    CSelectorSwitchFileRecord library;
    library.SetScreenKind(2);
    library.SetSecurityNumbers(300, 7);
    EXPECT_EQ(0, library.m_Options.m_SecurityGroups);
    const std::string bytes = Store(library);
    EXPECT_EQ(library.GetRecordSize(), bytes.size());
    ExpectedBytes groups;
    groups.U32(300).U32(7);
    EXPECT_EQ(groups.Bytes(), bytes.substr(KindOffset(library) + 12 + 4 + 4 + 8, 8));
    CSelectorSwitchFileRecord loaded;
    // The kind has to be set before the load, because it decides whether the eight bytes of groups
    // are expected in the data.
    loaded.SetScreenKind(2);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    uint32_t a = 0, b = 0;
    loaded.GetSecurityNumbers(a, b);
    EXPECT_EQ(300u, a);
    EXPECT_EQ(7u, b);
}

// The supported kinds form no single range: 3 and 5 lie between 2 and 6, and 64 is just below 65,
// yet these three are refused.
TEST(SelectorSwitchRecordTest, TheButtonConditionKindsAreSupported)
{
    const CSelectorSwitchFileRecord record;
    for (int32_t kind : {0, 1, 2, 6, 65})
        EXPECT_TRUE(record.IsSupportedType(kind)) << kind;
    for (int32_t kind : {3, 5, 64})
        EXPECT_FALSE(record.IsSupportedType(kind)) << kind;
}

// Each count is raised alone, in a fresh copy of good bytes, to one more than the 20 items a list
// holds. The load must stop with badIndex instead of taking items past the list's end.
TEST(SelectorSwitchRecordTest, ADesignCountBeyondItsListFailsTheLoad)
{
    CSelectorSwitchFileRecord record; // mode 0: both lever sets
    const std::string bytes = Store(record);
    const size_t body = KindOffset(record) + 12 + 4 + 4 + 8;
    // The two body counts are the last bytes of its 16-byte block. Then come the first count of
    // one lever set, at its byte 30, and the second count of the next, at its byte 31; with empty
    // lists the sets are 56 bytes apart.
    const size_t offsets[] = {body + 14, body + 15, body + 16 + 30, body + 16 + 56 + 31};
    for (size_t offset : offsets)
    {
        std::string damaged = bytes;
        damaged[offset] = 21;
        EXPECT_TRUE(LoadIsRefused(damaged)) << offset;
    }
    std::string full = bytes;
    full[body + 14] = 20;
    // Twenty items of 4 bytes make the 80 that go in right after the body block, where its first
    // list is stored; without them the load would take the following blocks for items.
    full.insert(body + 16, std::string(80, '\x01'));
    CSelectorSwitchFileRecord loaded;
    ArchiveImage::Load(full, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(20, loaded.m_Body.m_Count1) << "twenty items still fit";
}

namespace
{
class SelectorSwitchEditorTest : public ::testing::Test
{
protected:
    SelectorSwitchRecord Editor(uint32_t mode, const std::vector<const char*>& texts)
    {
        SelectorSwitchRecord selector;
        selector.m_ObjectName = "Sel";
        selector.m_Comment = "pump";
        selector.m_CommentFlag = 1;
        selector.m_PositionMode = mode;
        selector.m_field2 = 1;
        selector.FirstSecurityNumber() = 5;
        selector.SecondSecurityNumber() = 3;
        selector.m_Positions.RemoveAll();
        uint32_t number = 100;
        for (const char* text : texts)
        {
            StateTextRecord position;
            // The same number goes into the device double and, before it is raised, into m_field4,
            // so the entries count 100, 101, 102.
            position.m_field1 = m_devices.Add(1, 0, number, 255);
            position.m_field2 = text;
            position.m_field4 = number++;
            selector.m_Positions.Add(position);
        }
        return selector;
    }

    // Members are built in this order and destroyed in reverse: the later doubles take the process
    // of m_services, and the last one takes m_devices too.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
};
} // namespace

TEST_F(SelectorSwitchEditorTest, TwoPositionsUseTheOuterBlocksAndThreeUseAllAndBothComeBack)
{
    const struct
    {
        uint32_t mode;
        std::vector<const char*> texts;
        std::array<const char*, 3> blocks;
    } cases[] = {{2, {"Off", "On"}, {"Off", "", "On"}}, {4, {"Low", "Mid", "High"}, {"Low", "Mid", "High"}}};
    for (const auto& c : cases)
    {
        const SelectorSwitchRecord editor = Editor(c.mode, c.texts);
        CSelectorSwitchFileRecord record;
        record.FromEditorObject(editor);
        for (int block = 0; block < 3; ++block)
            EXPECT_EQ(c.blocks[block], std::string(record.m_PositionTexts[block])) << c.mode << " " << block;
        EXPECT_EQ(2, record.m_Positions[2].m_Index);
        EXPECT_EQ(0x35, record.m_Options.m_SecurityGroups);
        EXPECT_EQ(12 + 4 + 8, record.m_Kind.m_Head.m_Length);
        // Addresses are stored in entry order but texts by block: in mode 2 the second entry has
        // its text in block 2 and its address at index 1.
        EXPECT_EQ(101u, record.m_Addresses[1].m_AddressNumber) << "the second entry's address is the second";
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(0u, used.GetCount()) << "with the address option set the addresses are not listed as written";
        record.m_Tail.m_AddressOption = 0;
        CUsedTagSet written;
        record.CollectUsedTagRefs(written);
        EXPECT_EQ(c.texts.size(), written.GetCount());
        // Set back before storing, because the bytes are compared at the end with a second
        // conversion from the editor object, which has the option set.
        record.m_Tail.m_AddressOption = 1;

        const std::string bytes = Store(record);
        ASSERT_EQ(record.GetRecordSize(), bytes.size());
        CSelectorSwitchFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        SelectorSwitchRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(c.mode, back.m_PositionMode);
        EXPECT_EQ("pump", std::string(back.m_Comment));
        EXPECT_EQ(1u, back.m_CommentFlag);
        EXPECT_EQ(1, back.m_field2);
        EXPECT_EQ(5u, back.FirstSecurityNumber());
        EXPECT_EQ(3u, back.SecondSecurityNumber());
        ASSERT_EQ(static_cast<int>(c.texts.size()), back.m_Positions.GetSize());
        for (int i = 0; i < back.m_Positions.GetSize(); ++i)
        {
            EXPECT_EQ(c.texts[i], std::string(back.m_Positions[i].m_field2)) << c.mode;
            EXPECT_EQ(editor.m_Positions[i].m_field4, back.m_Positions[i].m_field4) << c.mode;
        }
        CSelectorSwitchFileRecord again;
        again.FromEditorObject(back);
        EXPECT_EQ(bytes, Store(again)) << "the addresses and blocks come back as stored";
    }
}

TEST_F(SelectorSwitchEditorTest, CrossReferencesReportEachPositionAddressInUseAndTheGroups)
{
    for (uint32_t mode : {2u, 4u})
    {
        const std::vector<const char*> texts = mode == 2 ? std::vector<const char*>{"a", "b"}
                                                         : std::vector<const char*>{"a", "b", "c"};
        CSelectorSwitchFileRecord record;
        record.FromEditorObject(Editor(mode, texts));
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 800;
        registry.m_ScreenSummary.ScreenHeight() = 600;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        EXPECT_EQ(texts.size(), registry.TagUses().size()) << mode;
        EXPECT_EQ(1u, registry.m_ScreenSummary.SelectorSwitchCount());
        EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount());
        EXPECT_EQ(static_cast<int>(texts.size()), registry.m_ScreenSummary.WordAddresses().GetCount() +
                                                      registry.m_ScreenSummary.ExactAddresses().GetCount())
            << "each address is collected once, as written";
    }
}

// A window in the representation slot counts the rectangles of each request. Mode 0 sends the body
// and both lever sets, 3 in all; modes 1 and 2 send the body and one set, and so does mode 7, a
// value beyond the modes 0 to 6 stored above.
TEST_F(SelectorSwitchEditorTest, TheDesignRectanglesAreTheBodyAndTheLeverSetsOfTheMode)
{
    RecordingWindow designs;
    std::vector<size_t> counts;
    designs.SetScript([&](UINT message, WPARAM wParam, LPARAM) -> LRESULT
    {
        if (message == WM_REP_BUILD_LAYOUT_FROM_RECTS)
            counts.push_back(static_cast<size_t>(reinterpret_cast<DesignRectList*>(wParam)->m_Items.GetSize()));
        return 1;
    });
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, designs.Handle());
    SelectorSwitchRecord editor;
    for (uint8_t mode : {0, 1, 2, 7})
    {
        CSelectorSwitchFileRecord record;
        record.m_Options.m_Mode = mode;
        EXPECT_TRUE(record.RegisterDesignRects(editor));
    }
    EXPECT_EQ((std::vector<size_t>{3, 2, 2, 2}), counts);
}
