// The selector switch record: the stored layout of a two-position switch byte for byte, the lever sets,
// middle position and third address each mode stores, the security groups of both screen kinds, design
// counts beyond a list refused on load and on save, the designs, options and font through the editor's
// record, and the general, texts and design rows.
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "MessageBoxAnswerer.h"
#include "Records/Values/CByteTripleArrays.h"
#include "TempFolder.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "CUsedTagSet.h"
#include "DesignDoubles.h"
#include "DesignLayoutDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "ServiceDoubles.h"
#include "StoredLayoutSizes.h"
#include "TriggerConditionDouble.h"

namespace SelectorSwitchRecordTests
{
// Runs the record's own Serialize against a storing archive and returns the bytes it wrote. The
// record is not const because storing may change it: a two-position mode clears its middle
// position block on the way out.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Gives the byte where the kind block starts: 12 bytes, then the operation condition, whose size
// is asked of the record itself. Offsets built on this have to be taken from the record that was
// stored, not from a fixed number.
size_t KindOffset(CSelectorSwitchFileRecord& record)
{
    return 12 + StoredLayoutSizes::OperationCondition(record);
}

// Returns true only when the load throws a CArchiveException whose cause is badIndex. Another
// cause gives false, so data that merely runs out does not count as a refusal, and neither does a
// load that succeeds.
bool LoadIsRefused(const std::string& bytes)
{
    CSelectorSwitchFileRecord loaded;
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        // The cause is read before Delete, because MFC throws its exceptions by pointer and Delete
        // may free the object.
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
    // The length covers the 12-byte kind block and both padded texts: "Sel" with its terminator
    // fills 4 bytes, "pump" with its terminator needs 5 and is padded to 8, which makes 24.
    record.m_Kind.m_Head.m_Length = 12 + 4 + 8;
    record.m_Kind.m_Head.m_Number = 3;
    record.m_Kind.m_CommentFlag = 1;
    record.m_Kind.m_NumberValue = 77;
    record.m_Options.m_Mode = 2;
    record.m_Options.m_OptionValue = 500;
    // Two groups share this byte: the low nibble holds the first group, 5, and the high nibble the
    // second, 3.
    record.m_Options.m_SecurityGroups = 0x35;
    record.m_Body = {};
    // The fixed part of the body takes 16 bytes and each list item 4, so one item in each list
    // gives 24. The counts set below have to agree with this sum.
    record.m_Body.m_Length = 16 + 8;
    record.m_Body.m_Width = 40;
    record.m_Body.m_Height = 30;
    record.m_Body.m_DesignValue = 9;
    record.m_Body.m_Count1 = 1;
    record.m_Body.m_Count2 = 1;
    // An entry is stored as a little-endian 32-bit number, so 0x04000201 appears in the file as
    // the bytes 1, 2, 0, 4.
    record.m_BodyList1.m_Entries[0] = 0x04000201;
    record.m_BodyList2.m_Entries[0] = 0x07000605;
    PotentioKnobBlock& lever = record.m_Levers[0].m_Block;
    // A lever set without items takes 56 bytes: a 32-byte block in front of its items and a
    // 24-byte trailer behind them. The single item adds 4, which gives 60.
    lever.m_Length = 56 + 4;
    // Both edges belong to the rectangle, so the width set below is 11 - 2 + 1 = 10 and the height
    // 13 - 3 + 1 = 11.
    lever.m_Rect = {2, 3, 11, 13};
    lever.m_LeftAgain = 2;
    lever.m_TopAgain = 3;
    lever.m_SecondValue = 6;
    lever.m_Width = 10;
    lever.m_Height = 11;
    lever.m_FirstValue = 12;
    lever.m_Count1 = 1;
    record.m_Levers[0].m_List1.m_Entries[0] = 0x0A000908;
    record.m_Positions[0].m_TextLeft = 3;
    record.m_Positions[0].m_Colour = 4;
    record.m_Positions[0].m_Code = 2;
    record.m_Positions[0].m_Alignment = {1, 8};
    // The right-hand position of a two-position switch sits in block 2, not in block 1, and its
    // index says 2 as well.
    record.m_Positions[2].m_TextLeft = 36;
    record.m_Positions[2].m_Index = 2;
    record.m_Positions[2].m_TextNumber = 5;
    record.m_PositionTexts = {"Off", "", "On"};
    // Addresses are packed from the front, unlike the position blocks: the second position's
    // address is entry 1 even though its text is in block 2.
    record.m_Addresses[0] = {1, 0, 255, 0, 100};
    record.m_Addresses[1] = {1, 0, 3, 0, 101};
    record.m_Tail = {4, 5, 30, 20, 6, 0, 1, 0};
    return record;
}

// Appends the 32 bytes that stand in front of a lever set's items, with the values
// TwoPositionSwitch gives lever set 1. The items and the 24-byte trailer are left to the caller,
// since the items come between the two.
ExpectedBytes& LeverSetBlock(ExpectedBytes& bytes)
{
    bytes.U8(60).U8(0).U8(0).U8(0).I16(2).I16(3).I16(11).I16(13).I16(2).I16(3);
    // The stored order differs from the order in which the fields are filled: the second value
    // comes first, then width, height and the first value. The last two bytes are the item counts,
    // here 1 and 0.
    bytes.U8(6).U8(0).U8(0).U8(0).U16(10).U16(11).U16(12).U16(0).U8(1).U8(1).U8(1).U8(0);
    return bytes;
}

// Appends zero bytes and hands back the same object, so that a call can stand at the start of a
// chain of further appends.
ExpectedBytes& Zeros(ExpectedBytes& bytes, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.U8(0);
    return bytes;
}

TEST(SelectorSwitchRecordTest, ATwoPositionSwitchStoresTheLayoutTableAndLoadsBackToTheSameBytes)
{
    CSelectorSwitchFileRecord record = TwoPositionSwitch();
    record.m_Positions[1].m_TextLeft = 19; // a two-position mode keeps no middle block
    const std::string bytes = Store(record);
    // Checked with ASSERT because the comparisons below cut pieces out of the bytes at computed
    // offsets. With a wrong total size their results would say little.
    ASSERT_EQ(record.GetRecordSize(), bytes.size());

    ExpectedBytes expected;
    expected.U8(24).U8(25).U16(3).U16(1).U16(10).U16(77).U16(0); // kind block
    expected.PaddedText("Sel").PaddedText("pump");
    // The options take 8 bytes. The mode comes first, the option value 500 fills two bytes, and
    // the security byte 0x35 is the sixth.
    expected.U8(2).U8(0).U16(500).U8(0).U8(0x35).U8(2).U8(0);                            // options
    // The body's two item counts are its last two bytes, at offsets 14 and 15. The load needs them
    // to know how many 4-byte entries follow.
    expected.U8(24).U8(0).U8(0).U8(0).U16(40).U16(30).U16(9).U16(0).U8(1).U8(1).U8(1).U8(1); // body
    expected.U32(0x04000201).U32(0x07000605);
    LeverSetBlock(expected).U32(0x0A000908);
    Zeros(expected, 24); // the lever set's trailer; mode 2 stores no second set
    // A position block is 20 bytes long, followed by its padded text. The text's left edge comes
    // first, the colour is at offset 4, the code at 9, the alignment pair at 10 and 11, the index
    // at 13 and the text number at 16.
    expected.U16(3).U16(3).U8(4).U8(248).U8(0).U8(1).U8(1).U8(2).U8(1).U8(8).U8(0).U8(0).U8(0).U8(0).U16(0).U16(0);
    expected.PaddedText("Off");
    // The middle position keeps its place in the file even when the mode does not use it: 20 zero
    // bytes and an empty text. Leaving it out would move the right position and all that follows.
    Zeros(expected, 20).PaddedText("");
    expected.U16(36).U16(3).U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(2).U8(0).U8(0).U16(5).U16(0);
    expected.PaddedText("On");
    // Each stored address is 12 bytes: four leading bytes that begin with 1, the four small
    // fields, and the address number as a 32-bit value.
    expected.U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(255).U8(0).U32(100); // first address
    expected.U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(3).U8(0).U32(101);   // second address, no third
    expected.I16(4).I16(5).I16(30).I16(20).U8(6).U8(0).U8(1).U8(0);       // tail
    const size_t kind = KindOffset(record);
    EXPECT_EQ(expected.Bytes(), bytes.substr(kind, expected.Bytes().size()));
    // Behind the compared part come 4 more bytes and the display condition. They are checked by
    // size here, and their content through the byte comparison after loading.
    EXPECT_EQ(bytes.size(), kind + expected.Bytes().size() + 4 + StoredLayoutSizes::DisplayCondition(record));
    EXPECT_EQ(0, record.m_Positions[1].m_TextLeft) << "the middle block is cleared in the record too";

    CSelectorSwitchFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ("Sel", std::string(loaded.m_ObjectName));
    EXPECT_EQ("On", std::string(loaded.m_PositionTexts[2]));
    EXPECT_EQ(101u, loaded.m_Addresses[1].m_AddressNumber);
    // Storing the loaded record again compares every stored byte at once, including fields that
    // have no check of their own here.
    EXPECT_EQ(bytes, Store(loaded));
    // A copy has to carry the lists, texts and conditions too. A member forgotten in copying would
    // show up as different bytes.
    CSelectorSwitchFileRecord copy(loaded);
    EXPECT_EQ(bytes, Store(copy));
}

TEST(SelectorSwitchRecordTest, EachModeStoresItsLeverSetsMiddlePositionAndThirdAddress)
{
    // Each row gives a mode and what it stores. The middle flag stands for the third address as
    // well, since the two go together. Modes 1 and 2 each store one lever set, the second and the
    // first; the other modes store both.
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
        // The lever lengths serve as markers. They are written as given, not recomputed, so 0xA1
        // and 0xA2 show in the bytes which set was stored, and the load still succeeds because the
        // item counts are zero.
        record.m_Levers[0].m_Block.m_Length = 0xA1;
        record.m_Levers[1].m_Block.m_Length = 0xA2;
        record.m_Positions[1].m_TextLeft = 0x1234;
        record.m_Addresses[2].m_AddressNumber = 0xC0FFEE;
        const std::string bytes = Store(record);
        EXPECT_EQ(record.GetRecordSize(), bytes.size()) << int(c.mode);
        // Up to the lever sets come the kind block (12), an empty name and an empty comment (4
        // each, since an empty text is still padded to 4), the options (8) and the body without
        // items (16).
        const size_t levers = KindOffset(record) + 12 + 4 + 4 + 8 + 16;
        const size_t leverCount = (c.lever1 ? 1 : 0) + (c.lever2 ? 1 : 0);
        std::string leverLengths;
        // Without items the sets lie 56 bytes apart and each begins with its length byte. For mode
        // 1 the string becomes just 0xA2, which shows that a missing first set leaves no gap.
        for (size_t i = 0; i < leverCount; ++i)
            leverLengths += bytes[levers + 56 * i];
        EXPECT_EQ(std::string(c.lever1 ? "\xA1" : "") + (c.lever2 ? "\xA2" : ""), leverLengths) << int(c.mode);
        // The first position takes 20 bytes and its empty text 4, so the middle block starts 24
        // bytes after the lever sets. Its first byte is the low byte of 0x1234, that is 0x34, or 0
        // when the mode clears the block.
        const size_t middle = levers + 56 * leverCount + 24;
        EXPECT_EQ(c.middle ? 0x34 : 0, static_cast<uint8_t>(bytes[middle])) << int(c.mode);
        // The address number 0xC0FFEE is stored little-endian, so its bytes are searched for as EE
        // FF C0. The value is unusual enough not to turn up elsewhere in an otherwise default
        // record.
        const bool hasThird = bytes.find(std::string("\xEE\xFF\xC0", 3)) != std::string::npos;
        EXPECT_EQ(c.middle, hasThird) << int(c.mode);
        CSelectorSwitchFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded)) << int(c.mode);
    }
}

TEST(SelectorSwitchRecordTest, SecurityGroupsAreTwoWordsOnALibraryScreenAndTwoNibblesElsewhere)
{
    CSelectorSwitchFileRecord plain;
    plain.SetSecurityNumbers(5, 3);
    EXPECT_EQ(0x35, plain.m_Options.m_SecurityGroups);
    // The first group arrives as 0xFFFFFFFF, which the record reads as a negative number and
    // stores as 0. The second group still goes into the high nibble, giving 0x20.
    plain.SetSecurityNumbers(static_cast<uint32_t>(-1), 2);
    EXPECT_EQ(0x20, plain.m_Options.m_SecurityGroups) << "a negative group is stored as 0";

    CSelectorSwitchFileRecord library;
    // The screen kind is set before the groups because it decides where SetSecurityNumbers puts
    // them. With kind 2 the nibble byte of the options stays 0, and 300, which would not fit a
    // nibble, is kept in full.
    library.SetScreenKind(2);
    library.SetSecurityNumbers(300, 7);
    EXPECT_EQ(0, library.m_Options.m_SecurityGroups);
    const std::string bytes = Store(library);
    EXPECT_EQ(library.GetRecordSize(), bytes.size());
    ExpectedBytes groups;
    groups.U32(300).U32(7);
    // The two words follow directly after the options, at the place where the body starts on other
    // screens. The record is therefore 8 bytes longer, and the body moves back by as much.
    EXPECT_EQ(groups.Bytes(), bytes.substr(KindOffset(library) + 12 + 4 + 4 + 8, 8));
    CSelectorSwitchFileRecord loaded;
    // The reading record is told its screen kind before the load, because the layout it has to
    // expect depends on it.
    loaded.SetScreenKind(2);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    uint32_t a = 0, b = 0;
    loaded.GetSecurityNumbers(a, b);
    EXPECT_EQ(300u, a);
    EXPECT_EQ(7u, b);
}

TEST(SelectorSwitchRecordTest, TheButtonConditionKindsAreSupported)
{
    const CSelectorSwitchFileRecord record;
    // Each list checks chosen values on both sides of the line. Neighbours such as 64 and 65 get
    // different answers, so support cannot be tested as a simple range.
    for (int32_t kind : {0, 1, 2, 6, 65})
        EXPECT_TRUE(record.IsSupportedType(kind)) << kind;
    for (int32_t kind : {3, 5, 64})
        EXPECT_FALSE(record.IsSupportedType(kind)) << kind;
}

TEST(SelectorSwitchRecordTest, ADesignCountBeyondItsListFailsTheLoad)
{
    CSelectorSwitchFileRecord record; // mode 0: both lever sets
    const std::string bytes = Store(record);
    // Name and comment are empty and take 4 bytes each, so the body starts 28 bytes after the kind
    // block begins.
    const size_t body = KindOffset(record) + 12 + 4 + 4 + 8;
    // Both body counts are tried, then the first count of lever set 1 (offset 30 of its block) and
    // the second count of lever set 2 (offset 31). Each lever set is thus reached once, through a
    // different list.
    const size_t offsets[] = {body + 14, body + 15, body + 16 + 30, body + 16 + 56 + 31};
    for (size_t offset : offsets)
    {
        std::string damaged = bytes;
        // A list holds 20 entries, so 21 is the smallest count that does not fit. Each round
        // starts from a fresh copy, so that just one count is wrong at a time.
        damaged[offset] = 21;
        EXPECT_TRUE(LoadIsRefused(damaged)) << offset;
    }
    std::string full = bytes;
    full[body + 14] = 20;
    // The first list follows the 16-byte body block, and its twenty entries take 80 bytes. They
    // have to be inserted, or the load would read the lever sets as entries. The body's length
    // byte is left alone; the load goes by the count.
    full.insert(body + 16, std::string(80, '\x01'));
    CSelectorSwitchFileRecord loaded;
    ArchiveImage::Load(full, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(20, loaded.m_Body.m_Count1) << "twenty items still fit";
}

// Supplies editor records and the doubles they depend on. The members' order matters: the device
// manager is built from the process of the services, and the conditions from both, so the services
// have to be declared first.
class SelectorSwitchEditorTest : public ::testing::Test
{
protected:
    // Builds an editor record with one position for each text. Address and message number count up
    // together from 100, so "Off" and "On" get 100 and 101, and a mixed-up position shows in
    // either number.
    SelectorSwitchRecord Editor(uint32_t mode, const std::vector<const char*>& texts)
    {
        SelectorSwitchRecord selector;
        selector.NameText() = "Sel";
        selector.m_Comment = "pump";
        selector.m_CommentFlag = 1;
        selector.m_PositionMode = mode;
        selector.m_SelectionByte = 1;
        selector.m_FirstUserGroup = 5;
        selector.m_SecondUserGroup = 3;
        // The list is emptied first so that the number of positions is exactly the number of texts
        // given.
        selector.m_Positions.RemoveAll();
        uint32_t number = 100;
        for (const char* text : texts)
        {
            StateTextRecord position;
            position.m_Address = m_devices.Add(1, 0, number, 255);
            position.m_Text = text;
            // The number is raised here, after the address above has used it, which keeps both
            // values of a position equal.
            position.m_MessageNumber = number++;
            selector.m_Positions.Add(position);
        }
        return selector;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
};

TEST_F(SelectorSwitchEditorTest, TwoPositionsUseTheOuterBlocksAndThreeUseAllAndBothComeBack)
{
    // The last column says which text each of the three stored blocks should hold. In mode 2 the
    // second editor position goes to block 2 and block 1 stays empty; in mode 4 the positions fill
    // the blocks in order.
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
        EXPECT_EQ(101u, record.m_Addresses[1].m_AddressNumber) << "the second entry's address is the second";
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(0u, used.GetCount()) << "with the address option set the addresses are not listed as written";
        // The conversion leaves the address option set. Clearing it for a moment shows that the
        // addresses are listed without it, one for each position.
        record.m_Tail.m_AddressOption = 0;
        CUsedTagSet written;
        record.CollectUsedTagRefs(written);
        EXPECT_EQ(c.texts.size(), written.GetCount());
        // The option is put back before storing. Otherwise the bytes would differ from those of
        // the second conversion compared at the end.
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
        EXPECT_EQ(1, back.m_SelectionByte);
        EXPECT_EQ(5u, back.m_FirstUserGroup);
        EXPECT_EQ(3u, back.m_SecondUserGroup);
        ASSERT_EQ(static_cast<int>(c.texts.size()), back.m_Positions.GetSize());
        for (int i = 0; i < back.m_Positions.GetSize(); ++i)
        {
            EXPECT_EQ(c.texts[i], std::string(back.m_Positions[i].m_Text)) << c.mode;
            // Message numbers are compared position by position, so a block read back in the wrong
            // order is noticed even where the number of positions is right.
            EXPECT_EQ(editor.m_Positions[i].m_MessageNumber, back.m_Positions[i].m_MessageNumber) << c.mode;
        }
        // A second conversion from the returned editor record shows that nothing the file stores
        // was lost on the way to the editor and back.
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
        // The screen gets a size so that the count of objects outside it has something to compare
        // with; the switch is expected to lie inside.
        registry.m_ScreenSummary.ScreenWidth() = 800;
        registry.m_ScreenSummary.ScreenHeight() = 600;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        EXPECT_EQ(texts.size(), registry.TagUses().size()) << mode;
        EXPECT_EQ(1u, registry.m_ScreenSummary.SelectorSwitchCount());
        EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount());
        // The summary keeps addresses in two lists. Their sum is checked, so the test does not
        // depend on which list takes an address, while a double entry would still make the sum too
        // large.
        EXPECT_EQ(static_cast<int>(texts.size()), registry.m_ScreenSummary.WordAddresses().GetCount() +
                                                      registry.m_ScreenSummary.ExactAddresses().GetCount())
            << "each address is collected once, as written";
    }
}

TEST_F(SelectorSwitchEditorTest, TheDesignRectanglesAreTheBodyAndTheLeverSetsOfTheMode)
{
    RecordingWindow designs;
    std::vector<size_t> counts;
    designs.SetScript([&](UINT message, WPARAM wParam, LPARAM) -> LRESULT
    {
        // The rectangle list is passed as a pointer in wParam. Its size is taken while the message
        // is handled, and the pointer is not kept.
        if (message == WM_REP_BUILD_LAYOUT_FROM_RECTS)
            counts.push_back(static_cast<size_t>(reinterpret_cast<DesignRectList*>(wParam)->m_Items.GetSize()));
        return 1;
    });
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, designs.Handle());
    SelectorSwitchRecord editor;
    // Mode 0 gives the body and two lever sets, so 3 rectangles; modes 1 and 2 give the body and
    // one set. Mode 7, which is above the modes 0 to 6 tried for storing, gives 2 as well.
    for (uint8_t mode : {0, 1, 2, 7})
    {
        CSelectorSwitchFileRecord record;
        record.m_Options.m_Mode = mode;
        EXPECT_TRUE(record.RegisterDesignRects(editor));
    }
    EXPECT_EQ((std::vector<size_t>{3, 2, 2, 2}), counts);
}

// A layout of the representation manager: the body at (10, 20) to (109, 59) of the part, the face inside
// it, lever set 1 at its left and lever set 2 reaching past its right; each design has items in both
// lists. The messages asked and the designs applied are kept.
class SelectorSwitchDesignTest : public SelectorSwitchEditorTest
{
protected:
    SelectorSwitchDesignTest()
    {
        m_designs.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return Design(message, wParam, lParam); });
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
    }

    // Plays the representation manager. Queries are answered by writing through the pointer in
    // lParam, the apply messages bring their design in wParam, and any other message gets 0.
    LRESULT Design(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Writes a rectangle as four 32-bit numbers in the order left, top, right, bottom, and
        // returns 1 for success.
        const auto area = [lParam](int32_t l, int32_t t, int32_t r, int32_t b)
        {
            auto* rect = reinterpret_cast<int32_t*>(lParam);
            rect[0] = l, rect[1] = t, rect[2] = r, rect[3] = b;
            return 1;
        };
        // Fills in one design. The second list holds the single item 90 and the second value is
        // the first plus one, so 7 comes with 8, and a mix-up of the two values can be seen.
        const auto attributes = [this, lParam](uint16_t value, std::initializer_list<uint8_t> first)
        {
            auto& design = *reinterpret_cast<CByteTripleArrays*>(lParam);
            design.m_FirstItems = DesignItems(first);
            design.m_SecondItems = DesignItems({90});
            // The answered count can differ from the number of items really given, which lets a
            // test claim 21 or 20 items while the list holds two.
            design.m_FirstCount = static_cast<uint8_t>(m_answeredCount >= 0 ? m_answeredCount : design.m_FirstItems.GetSize());
            design.m_SecondCount = 1;
            design.m_FirstValue = value;
            design.m_SecondValue = static_cast<uint16_t>(value + 1);
            return 1;
        };
        switch (message)
        {
        case WM_REP_GET_DESIGN_ITEM: return area(10, 20, 109, 59);
        case WM_REP_LAYOUT_DESIGN_ITEMS: return area(15, 25, 104, 54);
        case WM_REP_GET_ITEM_A1_RECT: return area(10, 30, 19, 49);
        case WM_REP_GET_ITEM_A0_RECT: return area(100, 30, 119, 49);
        case WM_REP_GET_LAYER_ATTRIBUTES: return attributes(7, {1, 4});
        case WM_REP_GET_ITEM_A1_ATTRIBUTES: return attributes(8, {10});
        case WM_REP_GET_ITEM_A0_ATTRIBUTES: return attributes(9, {20});
        case WM_REP_APPLY_LAYER_DESIGN:
        case WM_REP_SET_ITEM_A1_ATTRIBUTES:
        case WM_REP_SET_ITEM_A0_ATTRIBUTES:
            // The design is copied into the list, since the pointer belongs to the sender and need
            // not stay valid after the message returns.
            m_applied.push_back({message, *reinterpret_cast<const CByteTripleArrays*>(wParam)});
            return 1;
        default: return 0;
        }
    }

    // Modes above 2 get three positions and the others two. The start point is away from zero so
    // that the body's offset of (10, 20) becomes visible in the stored anchor.
    SelectorSwitchRecord Placed(uint32_t mode)
    {
        SelectorSwitchRecord selector = Editor(mode, mode > 2 ? std::vector<const char*>{"L", "M", "R"}
                                                              : std::vector<const char*>{"L", "R"});
        selector.m_StartPoint = CPoint(200, 100);
        return selector;
    }

    RecordingWindow m_designs;
    int m_answeredCount = -1; // the first list's count the manager answers; -1: its items
    std::vector<std::pair<UINT, CByteTripleArrays>> m_applied;
};

TEST_F(SelectorSwitchDesignTest, TheBodyAndTheModesLeverSetsAreStoredRelativeToTheBodyAndGoBack)
{
    const struct
    {
        uint32_t mode;
        bool lever1, lever2;
        // The right edge is the anchor's 210 plus the furthest edge within the body's coordinates:
        // lever set 2 ends at 109, giving 319, and without it the body ends at 99, giving 309.
        int32_t right; // of the editor's rectangle after the round trip
    } cases[] = {{0, true, true, 319}, {1, false, true, 319}, {2, true, false, 309}, {4, true, true, 319}};
    for (const auto& c : cases)
    {
        // The message counts and applied designs of the previous mode are dropped, since both are
        // checked for each mode alone.
        m_designs.Clear();
        m_applied.clear();
        CSelectorSwitchFileRecord record;
        record.FromEditorObject(Placed(c.mode));
        EXPECT_EQ((std::array<int32_t, 2>{210, 120}), record.m_Anchor) << "the position moves by the body's offset";
        // The body runs from 10 to 109 and from 20 to 59 with both edges included, which gives 100
        // by 40.
        EXPECT_EQ(100, record.m_Body.m_Width);
        EXPECT_EQ(40, record.m_Body.m_Height);
        EXPECT_EQ(7, record.m_Body.m_DesignValue);
        EXPECT_EQ(2, record.m_Body.m_Count1);
        EXPECT_EQ(1, record.m_Body.m_Count2);
        // Two entries in the first list and one in the second make 16 + 12 = 28. The second list's
        // entry counts although it is stored as zero.
        EXPECT_EQ(16 + 4 * 3, record.m_Body.m_Length);
        EXPECT_EQ(0x03000201u, record.m_BodyList1.m_Entries[0]) << "item bytes at entry bytes 0, 1 and 3";
        EXPECT_EQ(0u, record.m_BodyList2.m_Entries[0]) << "the body takes only its first list's items";
        EXPECT_EQ(c.lever1 ? 1 : 0, m_designs.Count(WM_REP_GET_ITEM_A1_RECT)) << c.mode;
        EXPECT_EQ(c.lever2 ? 1 : 0, m_designs.Count(WM_REP_GET_ITEM_A0_RECT)) << c.mode;
        if (c.lever1)
        {
            const PotentioKnobBlock& lever = record.m_Levers[0].m_Block;
            // The manager's rectangle (10, 30, 19, 49) is moved by the body's corner (10, 20),
            // which gives (0, 10, 9, 29).
            EXPECT_EQ(0, lever.m_Rect.m_Left);
            EXPECT_EQ(10, lever.m_Rect.m_Top);
            EXPECT_EQ(9, lever.m_Rect.m_Right);
            EXPECT_EQ(29, lever.m_Rect.m_Bottom);
            EXPECT_EQ(10, lever.m_TopAgain);
            EXPECT_EQ(8, lever.m_FirstValue);
            EXPECT_EQ(9, lever.m_SecondValue) << "the design's kind byte";
            EXPECT_EQ(56 + 4 * 2, lever.m_Length);
            // Unlike the body, a lever set does store the items of its second list; the first byte
            // of item 90 is found in the lowest byte of the entry.
            EXPECT_EQ(90u, record.m_Levers[0].m_List2.m_Entries[0] & 0xFF);
        }
        if (c.lever2)
        {
            // The edge is 119 - 10 = 109, beyond the body's last column 99. A lever may reach past
            // the body and is not cut off.
            EXPECT_EQ(109, record.m_Levers[1].m_Block.m_Rect.m_Right) << c.mode;
        }
        // The face is stored relative to the body too: 15 - 10 and 25 - 20 give 5 and 5, and its
        // size comes from inclusive edges, 104 - 15 + 1 = 90 and 54 - 25 + 1 = 30.
        EXPECT_EQ(5, record.m_Tail.m_FaceLeft);
        EXPECT_EQ(5, record.m_Tail.m_FaceTop);
        EXPECT_EQ(90, record.m_Tail.m_FaceWidth);
        EXPECT_EQ(30, record.m_Tail.m_FaceHeight);
        EXPECT_EQ(96, record.m_Positions[2].m_TextLeft) << "the right text stands 4 inside the body";

        const std::string bytes = Store(record);
        ASSERT_EQ(record.GetRecordSize(), bytes.size()) << c.mode;
        CSelectorSwitchFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        loaded.m_Anchor = record.m_Anchor; // the anchor travels in the object index
        SelectorSwitchRecord back;
        loaded.ToEditorObject(back);
        // The start point comes back as the body's corner, not as the (200, 100) it was first
        // placed at. The bottom is 120 + 39 = 159 in every case.
        EXPECT_EQ(CPoint(210, 120), back.m_StartPoint) << c.mode;
        EXPECT_EQ(CPoint(c.right, 159), back.m_EndPoint) << c.mode;
        std::vector<UINT> applied;
        for (const auto& [message, design] : m_applied)
            applied.push_back(message);
        // The designs are expected in a fixed order, the body first and then the lever sets of the
        // mode, so the first applied entry below is the body's.
        std::vector<UINT> expected = {WM_REP_APPLY_LAYER_DESIGN};
        if (c.lever1)
            expected.push_back(WM_REP_SET_ITEM_A1_ATTRIBUTES);
        if (c.lever2)
            expected.push_back(WM_REP_SET_ITEM_A0_ATTRIBUTES);
        EXPECT_EQ(expected, applied) << c.mode;
        ASSERT_FALSE(m_applied.empty());
        EXPECT_EQ(2, m_applied[0].second.m_FirstCount);
        EXPECT_EQ(4, m_applied[0].second.m_FirstItems[1].m_Bytes[0]);
        // The body's second list was stored as zeros, so the manager gets 0 back here and not the
        // 90 it had answered.
        EXPECT_EQ(0, m_applied[0].second.m_SecondItems[0].m_Bytes[0]);
    }
}

TEST_F(SelectorSwitchDesignTest, MoreThanTwentyDesignItemsRefuseTheRecord)
{
    // Refusing the record also brings up a message box. This object answers it, so the test does
    // not wait for a user, and counts it.
    MessageBoxAnswerer boxes;
    // The count alone is too large, as the list still holds two items. The refusal therefore
    // follows the answered count.
    m_answeredCount = 21;
    CSelectorSwitchFileRecord record;
    bool refused = false;
    try
    {
        record.FromEditorObject(Placed(0));
    }
    catch (CArchiveException* error)
    {
        refused = true;
        // An MFC exception caught by pointer has to be released by whoever handles it.
        error->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(1u, boxes.Count());

    // Twenty is accepted, but only two items are there, so the stored count falls to 2 instead of
    // covering entries without content.
    m_answeredCount = 20;
    CSelectorSwitchFileRecord full;
    full.FromEditorObject(Placed(0));
    EXPECT_EQ(2, full.m_Body.m_Count1) << "a list takes no more items than the manager gives";
}

TEST_F(SelectorSwitchEditorTest, OptionsAndTheFontOfThePositionsComeBack)
{
    // The two tables are inverse to each other: the first turns a font into its stored type, the
    // second turns the type back. A font missing from either could not make the round trip.
    m_services.m_typeOfFont = {{12, 3}, {13, 34}};
    m_services.m_fontOfType = {{3, 12}, {34, 13}};
    const struct
    {
        uint32_t font;
        uint32_t scaleMode; // 1: no model conversion, else the factor 2
        uint32_t height, width;
        uint8_t size;
        std::array<uint8_t, 2> stored;
        uint32_t heightBack, widthBack;
    } cases[] = {
        {12, 1, 2, 4, 0, {2, 4}, 2, 4},
        {12, 2, 3, 5, 0, {6, 8}, 6, 8}, // a conversion doubles them, up to the largest code
        {13, 1, 2, 4, 24, {0, 24}, 1, 1}, // a font of variable height keeps its point size
        {13, 2, 2, 4, 100, {0, 128}, 1, 1},
    };
    for (const auto& c : cases)
    {
        // The conversion factor applies while the editor record is turned into the stored one. It
        // goes back to 1 before loading, or the values might be scaled a second time.
        m_services.m_conversionScaleMode = c.scaleMode;
        SelectorSwitchRecord editor = Editor(4, {"a", "b", "c"});
        editor.PanelFontNumber() = c.font;
        editor.TextAttribute() = 3;
        editor.HeightScale() = c.height;
        editor.WidthScale() = c.width;
        editor.PartsRecord::m_TextSize = c.size;
        editor.m_ObjectSerial = 42;
        editor.m_OperationKind = 3;
        editor.Row3255Flag() = 1;
        CSelectorSwitchFileRecord record;
        record.FromEditorObject(editor);
        EXPECT_EQ(0, record.m_Options.m_OptionFlag);
        EXPECT_EQ(42, record.m_Options.m_OptionValue);
        // Only the lowest bit is compared, so the other flags in this number may change without
        // affecting the test.
        EXPECT_EQ(1, record.m_Options.m_Flags & 1);
        for (int block = 0; block < 3; ++block)
        {
            EXPECT_EQ(c.font == 12 ? 3 : 34, record.m_Positions[block].m_FontSelector[1]) << c.font;
            EXPECT_EQ(2, record.m_Positions[block].m_Code) << "editor code 3 is stored as 2";
            EXPECT_EQ(c.stored, record.m_Positions[block].m_Alignment) << c.font << " " << c.scaleMode;
        }
        m_services.m_conversionScaleMode = 1;
        const std::string bytes = Store(record);
        CSelectorSwitchFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        SelectorSwitchRecord back;
        // Both scales start at 1, so the 2, 4, 6 and 8 expected for font 12 have to come from the
        // stored record. Font 13 stores no scales and is expected to end with 1 and 1.
        back.HeightScale() = back.WidthScale() = 1;
        loaded.ToEditorObject(back);
        EXPECT_EQ(c.font, back.PanelFontNumber());
        EXPECT_EQ(3u, back.TextAttribute());
        EXPECT_EQ(c.heightBack, back.HeightScale()) << c.font << " " << c.scaleMode;
        EXPECT_EQ(c.widthBack, back.WidthScale()) << c.font << " " << c.scaleMode;
        // The point size is checked for font 13 alone, as font 12 stores scales in these bytes. It
        // comes back as stored, so the fourth row returns 128 and not the editor's 100.
        if (c.font == 13)
        {
            EXPECT_EQ(c.stored[1], back.PartsRecord::m_TextSize);
        }
        EXPECT_EQ(42u, back.m_ObjectSerial) << "the option value is the serial";
        EXPECT_EQ(-1, back.m_OperationKind) << "the operation kind is not stored";
        EXPECT_EQ(1u, back.Row3255Flag());
        EXPECT_EQ(0u, back.MessageTextFlag());
    }
}

TEST_F(SelectorSwitchEditorTest, TextsByNumberStoreNoTextAndKeepTheirNumbers)
{
    SelectorSwitchRecord editor = Editor(2, {"Off", "On"});
    // With this flag the positions refer to texts by number. The texts "Off" and "On" are given
    // all the same, to show that they are then left out of the stored record.
    editor.MessageTextFlag() = 1;
    editor.FirstDesignNumber() = 31;
    CSelectorSwitchFileRecord record;
    record.FromEditorObject(editor);
    EXPECT_EQ(1, record.m_Options.m_OptionFlag);
    EXPECT_EQ(31, record.m_Kind.m_NumberValue);
    EXPECT_EQ("", std::string(record.m_PositionTexts[0]));
    EXPECT_EQ("", std::string(record.m_PositionTexts[2]));
    // The second position is stored in the outer block 2, so its number 101 is found there.
    EXPECT_EQ(101, record.m_Positions[2].m_TextNumber);
    SelectorSwitchRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(1u, back.MessageTextFlag());
    EXPECT_EQ(31u, back.FirstDesignNumber());
    // One design number is stored, and on the way back it is given to both the first and the
    // second design of the editor record.
    EXPECT_EQ(31u, back.SecondDesignNumber());
    ASSERT_EQ(2, back.m_Positions.GetSize());
    EXPECT_EQ(100u, back.m_Positions[0].m_MessageNumber);
    EXPECT_EQ(101u, back.m_Positions[1].m_MessageNumber);
}

// The sheets' rows of a selector: written by one record, read into a fresh editor record.
class SelectorSwitchCsvTest : public SelectorSwitchEditorTest
{
protected:
    SelectorSwitchCsvTest()
    {
        // Numbers 1 to 9 get the colour texts "001" to "009". A test can thus find a particular
        // colour in a row by its text.
        for (int number = 1; number <= 9; ++number)
            m_services.m_colourTexts[number] = CString("00") + CString(static_cast<char>('0' + number));
        m_services.m_screenSizes[0] = POINT{800, 600};
        m_services.m_typeOfFont[12] = 3;
        m_services.m_fontOfType[3] = 12;
    }

    // The target of an import: it has the mode, the font and the right number of positions, but no
    // addresses, texts or colours. What is found there afterwards came from the row.
    SelectorSwitchRecord Named(uint32_t mode, int positions)
    {
        SelectorSwitchRecord selector;
        selector.NameText() = "Sel";
        selector.m_PositionMode = mode;
        selector.m_Positions.SetSize(positions);
        selector.PanelFontNumber() = 12;
        return selector;
    }

    // The source of an export. The names serve both as position texts and as device names, and
    // position i gets the grey 0x010101 times i + 3, so the first two colours appear as "003" and
    // "004".
    SelectorSwitchRecord Addressed(uint32_t mode, const std::vector<const char*>& names)
    {
        SelectorSwitchRecord selector = Editor(mode, names);
        selector.PanelFontNumber() = 12;
        uint32_t number = 500;
        for (int i = 0; i < selector.m_Positions.GetSize(); ++i)
        {
            selector.m_Positions[i].m_Address = m_devices.Add(1, 0, number, 255, names[static_cast<size_t>(i)]);
            selector.m_Positions[i].m_Colour = static_cast<uint32_t>(i + 3) * 0x010101u;
            ++number;
        }
        return selector;
    }

    // Writes one row through the given export call and returns it as text without the two
    // characters of its line end.
    std::string Row(const std::function<BOOL(CCsvFile&)>& write)
    {
        // The file object lives in an inner block so that it is closed, and its content written
        // out, before the file is read.
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(write(out));
        }
        const std::string row = TempFolder::Read(path);
        return row.substr(0, row.size() - 2);
    }

    // Collects the message numbers in the order they were reported, so a test can compare the
    // whole list and notice an additional error too.
    static std::vector<int32_t> Errors(const CCsvFile& csv)
    {
        std::vector<int32_t> ids;
        for (const CCsvFileError& error : csv.GetErrors())
            ids.push_back(error.m_MessageId);
        return ids;
    }

    DesignDoubles m_designs{m_services.m_process};
    TempFolder m_folder;
    CSelectorSwitchFileRecord m_record;
};

TEST_F(SelectorSwitchCsvTest, TheGeneralRowCarriesTheAddressesOfTheModesPositions)
{
    const struct
    {
        uint32_t mode;
        std::vector<const char*> names;
    } cases[] = {{2, {"D500", "D501"}}, {5, {"D510", "D511", "D512"}}};
    for (const auto& c : cases)
    {
        SelectorSwitchRecord selector = Addressed(c.mode, c.names);
        const std::string row = Row([&](CCsvFile& out) { return m_record.ExportCsvGeneral(&selector, 0, out, 4); });
        // The third address belongs in the row only when the mode has a third position.
        EXPECT_EQ(c.names.size() == 3, row.find("D512") != std::string::npos) << row;
        // The target starts without addresses, so the equal references checked below show that the
        // names in the row were looked up again.
        SelectorSwitchRecord back = Named(c.mode, static_cast<int>(c.names.size()));
        CCsvFile in;
        CsvRows::Load(m_folder, row, in);
        EXPECT_TRUE(m_record.ImportCsvGeneral(&back, 0, in, 4)) << row;
        EXPECT_EQ(std::vector<int32_t>{}, Errors(in));
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(selector.m_Positions[static_cast<int>(i)].m_Address, back.m_Positions[static_cast<int>(i)].m_Address)
                << row;
    }
}

TEST_F(SelectorSwitchCsvTest, AnUnknownAddressOrColourStopsTheRowAndLeavesTheRecord)
{
    SelectorSwitchRecord selector = Addressed(2, {"D500", "D501"});
    std::string general = Row([&](CCsvFile& out) { return m_record.ExportCsvGeneral(&selector, 0, out, 4); });
    // No device is registered under "ZZ99", so the lookup fails at the second address, after a
    // first one that is valid.
    general.replace(general.find("D501"), 4, "ZZ99");
    selector.MessageTextFlag() = 0;
    std::string texts = Row([&](CCsvFile& out) { return m_record.ExportCsvTexts(&selector, 0, out, 4); });
    // The last "004" in the row is the colour of the second position. Searching from the end
    // avoids an equal text further to the front.
    texts.replace(texts.rfind("004"), 3, "xyz");
    const struct
    {
        std::string row;
        bool general;
        int32_t error;
    } cases[] = {{general, true, 25015}, {texts, false, 25023}};
    for (const auto& c : cases)
    {
        SelectorSwitchRecord back = Named(2, 2);
        back.m_Positions[1].m_Text = "kept";
        CCsvFile in;
        CsvRows::Load(m_folder, c.row, in);
        EXPECT_FALSE(c.general ? m_record.ImportCsvGeneral(&back, 0, in, 4) : m_record.ImportCsvTexts(&back, 0, in, 4));
        EXPECT_EQ(std::vector<int32_t>{c.error}, Errors(in)) << c.row;
        // The first address in the row is valid, yet it has not been taken over either. An import
        // has to check the whole row before it changes the record, or a failed row would leave
        // half of its values behind.
        EXPECT_EQ(0u, back.m_Positions[0].m_Address) << c.row;
        // The texts row carries "D501" for this position. Finding "kept" shows that the text was
        // not written before the bad colour was noticed.
        EXPECT_EQ("kept", std::string(back.m_Positions[1].m_Text)) << c.row;
    }
}

TEST_F(SelectorSwitchCsvTest, TheTextsRowCarriesEachPositionsTextOrNumberAndColour)
{
    for (uint32_t byNumber : {0u, 1u})
    {
        SelectorSwitchRecord selector = Addressed(4, {"Low", "Mid", "High"});
        selector.MessageTextFlag() = byNumber;
        const std::string row = Row([&](CCsvFile& out) { return m_record.ExportCsvTexts(&selector, 0, out, 6); });
        EXPECT_EQ(byNumber == 0, row.find("High") != std::string::npos) << row;
        SelectorSwitchRecord back = Named(4, 3);
        // The target gets the same flag as the source before the import, because it decides
        // whether a field is a text or a number.
        back.MessageTextFlag() = byNumber;
        CCsvFile in;
        CsvRows::Load(m_folder, row, in);
        EXPECT_TRUE(m_record.ImportCsvTexts(&back, 0, in, 6)) << row;
        EXPECT_EQ(std::vector<int32_t>{}, Errors(in)) << row;
        EXPECT_EQ(byNumber, back.MessageTextFlag());
        for (int i = 0; i < 3; ++i)
        {
            const StateTextRecord& expected = selector.m_Positions[i];
            const StateTextRecord& read = back.m_Positions[i];
            EXPECT_EQ(expected.m_Colour, read.m_Colour) << row;
            // Only the value that the row carries is compared. The other one is not in the row, so
            // the fresh target cannot have it.
            if (byNumber == 1)
            {
                EXPECT_EQ(expected.m_MessageNumber, read.m_MessageNumber) << row;
            }
            else
            {
                EXPECT_EQ(std::string(expected.m_Text), std::string(read.m_Text)) << row;
            }
        }
    }
}

TEST_F(SelectorSwitchCsvTest, TheDesignRowComesBackUnchanged)
{
    SelectorSwitchRecord selector = Named(0, 2);
    selector.m_StartPoint = CPoint(20, 30);
    selector.m_EndPoint = CPoint(119, 89);
    selector.FirstDesignNumber() = 12;
    // The five colours are all different, so values that changed places in the row would not go
    // unnoticed in the colours compared below.
    selector.SecondPartColour() = 6 * 0x010101u;
    selector.SecondFillForeground() = 7 * 0x010101u;
    selector.SecondFillBackground() = 5 * 0x010101u;
    selector.FirstFillForeground() = 9 * 0x010101u;
    selector.FirstFillBackground() = 8 * 0x010101u;
    const std::string row = Row([&](CCsvFile& out) { return m_record.ExportCsvDesign(&selector, 0, out, 2); });
    // The mode and the number of positions match the source; rectangle, design number and colours
    // are left at their defaults and have to come from the row.
    SelectorSwitchRecord back = Named(0, 2);
    CCsvFile in;
    CsvRows::Load(m_folder, row, in);
    EXPECT_TRUE(m_record.ImportCsvDesign(&back, 0, in, 2)) << row;
    EXPECT_EQ(std::vector<int32_t>{}, Errors(in)) << row;
    EXPECT_EQ(selector.m_StartPoint, back.m_StartPoint);
    EXPECT_EQ(selector.m_EndPoint, back.m_EndPoint);
    EXPECT_EQ(12u, back.FirstDesignNumber());
    EXPECT_EQ(selector.SecondPartColour(), back.SecondPartColour());
    EXPECT_EQ(selector.SecondFillForeground(), back.SecondFillForeground());
    EXPECT_EQ(selector.FirstFillBackground(), back.FirstFillBackground());
}
} // namespace SelectorSwitchRecordTests
