// The format-4.10 selector switch against bytes built from its layout table: the extended head, the
// header and texts, the settings with the two group halves and a zero where format 4.70 keeps a 2, the
// body with both its lists, the item "A0" alone for type code 1 (with zeros where format 4.70 keeps
// ones), the three state labels with the unused middle one as zeros, two state addresses, the layout
// block, then the trigger block after its length; groups above 15 refused outside library screens.
// Its CSV rows against rows built from its row tables.
#include "Format410/Records/CSelectorSwitchFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/TriggerConditionBlock.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "ServiceDoubles.h"

namespace SelectorSwitch410Tests
{
using SelectorSwitch = ser410::CSelectorSwitchFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

SelectorPositionBlock StateBlock(uint16_t left, uint8_t index, uint16_t number)
{
    SelectorPositionBlock block;
    block.m_TextLeft = left;
    block.m_Colour = 4;
    block.m_Alignment = {1, 1};
    block.m_Index = index;
    block.m_TextNumber = number;
    return block;
}

// A switch of type code 1: two states, the item "A0" alone.
SelectorSwitch TypeOneSwitch()
{
    SelectorSwitch record;
    record.m_ObjectName = "Sel";
    record.m_ObjectComment = "pump";
    record.m_Kind.m_Head.m_Length = 12 + 4 + 8;
    record.m_Kind.m_CommentFlag = 1;
    record.m_Kind.m_NumberValue = 77;
    record.m_Options.m_Mode = 1;
    record.m_Options.m_OptionValue = 500;
    record.m_Options.m_Flags = 1;
    record.m_Options.m_SecurityGroups = 0x35;
    record.m_Body.m_Length = (1 + 1 + 4) * 4;
    record.m_Body.m_Width = 40;
    record.m_Body.m_Height = 30;
    record.m_Body.m_DesignValue = 9;
    record.m_Body.m_Count1 = 1;
    record.m_Body.m_Count2 = 1;
    record.m_BodyList1.m_Entries[0] = 0x04000201;
    record.m_BodyList2.m_Entries[0] = 0x07000504;
    PotentioKnobBlock& a0 = record.m_Levers[1].m_Block;
    a0.m_Length = (1 + 1 + 14) * 4;
    a0.m_Rect = {1, 2, 3, 4};
    a0.m_LeftAgain = 1;
    a0.m_TopAgain = 2;
    a0.m_SecondValue = 5;
    a0.m_Width = 3;
    a0.m_Height = 3;
    a0.m_FirstValue = 8;
    a0.m_Count1 = 1;
    a0.m_Count2 = 1;
    record.m_Levers[1].m_List1.m_Entries[0] = 0x0C000B0A;
    record.m_Levers[1].m_List2.m_Entries[0] = 0x5C005B5A;
    record.m_Positions[0] = StateBlock(3, 0, 11);
    record.m_Positions[2] = StateBlock(36, 2, 12);
    record.m_PositionTexts = {"On", "", "Off"};
    record.m_Addresses[0] = {1, 0, 255, 0, 100};
    record.m_Addresses[1] = {1, 0, 255, 0, 101};
    record.m_Tail = {1, 2, 30, 20, 6, 0, 1, 0};
    ser410::TriggerConditionBlock::FromEditor(record, TriggerConditionSetting{}); // no condition
    record.m_DisplayConditionSize = {12, 0};
    return record;
}

// A switch of the editor by its mode and positions: addresses D500 on, text numbers 11 on and colours
// 4 on, the texts taken by number; the reading one has the mode and as many empty positions.
class SelectorSwitch410Csv : public ::testing::Test
{
protected:
    SelectorSwitch410Csv()
    {
        for (int colour = 0; colour < 10; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_services.m_screenSizes[0] = POINT{800, 600};
    }

    static SelectorSwitchRecord Named(uint32_t mode, int positions)
    {
        SelectorSwitchRecord selector;
        selector.NameText() = "Sel";
        selector.m_PositionMode = mode;
        selector.DesignKind() = 0;
        selector.m_Positions.SetSize(positions);
        return selector;
    }

    SelectorSwitchRecord Switch(uint32_t mode, int positions)
    {
        SelectorSwitchRecord selector = Named(mode, positions);
        selector.MessageTextFlag() = 1;
        selector.m_StartPoint = CPoint(40, 30);
        selector.m_EndPoint = CPoint(139, 79);
        selector.SecondPartColour() = 7 * 0x010101u;
        selector.m_Colour1 = 1 * 0x010101u;
        selector.PartAppearanceRecord::m_OnColour2 = 2 * 0x010101u;
        selector.m_Colour2 = 3 * 0x010101u;
        selector.PartAppearanceRecord::m_OffColour2 = 8 * 0x010101u;
        for (int i = 0; i < positions; ++i)
        {
            StateTextRecord& position = selector.m_Positions[i];
            const std::string text = "D" + std::to_string(500 + i);
            position.m_Address = m_devices.Add(1, 0, static_cast<uint32_t>(500 + i), 255, text);
            position.m_MessageNumber = static_cast<uint32_t>(11 + i);
            position.m_Colour = static_cast<uint32_t>(4 + i) * 0x010101u;
        }
        return selector;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
};

TEST(SelectorSwitch410, StoresTheItemsOfItsTypeCodeAndReadsThemBackByteForByte)
{
    SelectorSwitch record = TypeOneSwitch();
    const std::string stored = Store(record);
    EXPECT_EQ(golden410::SelectorSwitchGolden(), stored);
    EXPECT_EQ(stored.size(), record.GetRecordSize());
    SelectorSwitch loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    EXPECT_EQ(CString("Off"), loaded.m_PositionTexts[2]);
    EXPECT_EQ(0x5C005B5Au, loaded.m_Levers[1].m_List2.m_Entries[0]) << "the second list is kept";
}

TEST(SelectorSwitch410, ItemSetsAndTheThirdAddressFollowTheTypeCode)
{
    const struct
    {
        uint8_t typeCode;
        int32_t extraBytes; // against type code 1: an item set of 64 bytes, a third address of 12
    } cases[] = {{1, 0}, {2, 0}, {0, 64}, {3, 64 + 12}, {6, 64 + 12}, {7, 12}};
    const uint32_t typeOne = TypeOneSwitch().GetRecordSize();
    for (const auto& c : cases)
    {
        SelectorSwitch record = TypeOneSwitch();
        record.m_Levers[0] = record.m_Levers[1];
        record.m_Options.m_Mode = c.typeCode;
        const std::string stored = Store(record);
        EXPECT_EQ(static_cast<int32_t>(typeOne) + c.extraBytes, static_cast<int32_t>(stored.size())) << +c.typeCode;
        EXPECT_EQ(stored.size(), record.GetRecordSize()) << +c.typeCode;
        SelectorSwitch loaded;
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(stored, Store(loaded)) << +c.typeCode;
    }
}

TEST(SelectorSwitch410, AGroupAboveFifteenIsRefusedOutsideLibraryScreens)
{
    ServiceDoubles services;
    SelectorSwitchRecord editor;
    editor.NameText() = "Sel";
    editor.m_FirstUserGroup = 2;
    editor.m_SecondUserGroup = 16;
    SelectorSwitch refused;
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { refused.FromEditorObject(editor); }, -1));
    EXPECT_EQ(1u, boxes.Count()) << "the refusal names the part";
    SelectorSwitch library;
    library.SetScreenKind(2);
    library.FromEditorObject(editor);
    EXPECT_EQ(16u, library.m_LibraryGroups[1]);
    editor.m_SecondUserGroup = 15;
    SelectorSwitch base;
    base.FromEditorObject(editor);
    EXPECT_EQ(0xF2, base.m_Options.m_SecurityGroups);
    EXPECT_EQ(0, base.m_Options.m_Reserved1);
}

TEST(SelectorSwitch410, TakesTriggerKindsZeroToTwoAndSixAndComesFromTheFormatsTable)
{
    SelectorSwitch record;
    for (int32_t kind : {0, 1, 2, 3, 4, 5, 6, 64})
        EXPECT_EQ(kind <= 2 || kind == 6, record.IsSupportedType(kind) != FALSE) << kind;
    std::unique_ptr<CFileRecord> made(ser410::CRecordFactory::Format410().CreateRecord(505, 1));
    EXPECT_NE(nullptr, dynamic_cast<SelectorSwitch*>(made.get()));
}

TEST(SelectorSwitch410, ANewRecordHoldsTheConstructorBytesAndAConversionPlacesTheLabelsAtTopThree)
{
    SelectorSwitch fresh;
    const std::string stored = Store(fresh);
    ExpectedBytes expected;
    expected.U8(0).U8(25).U16(0).U16(0).U16(10).U16(0).U16(0).U32(0).U32(0); // head, two empty texts
    expected.Raw(std::string(8, '\0')).Raw(std::string(16, '\0'));        // settings, body block
    expected.Raw(std::string(2 * (32 + 24), '\0'));                          // both item sets of type code 0
    const std::string state = std::string("\0\0\0\0\0\xF8\0\x01\x01\0\x01\x01", 12) + std::string(8, '\0');
    expected.Raw(state).U32(0).Raw(std::string(20, '\0')).U32(0).Raw(state).U32(0);
    ASSERT_GE(stored.size(), 24 + expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), stored.substr(24, expected.Bytes().size()));

    ServiceDoubles services;
    SelectorSwitchRecord editor;
    SelectorSwitch converted;
    converted.FromEditorObject(editor);
    EXPECT_EQ(3, converted.m_Positions[0].m_TextTop);
    EXPECT_EQ(3, converted.m_Positions[2].m_TextTop);
}

// The general row: the first address, the condition, the second and, for modes above 2, the third
// address, each checked as address kind 4; the texts row: the text source and font list, then each
// position's text number and colour, the middle one for modes 3 to 6 only. (The text-source label
// 20124 holds the words of 20009.)
TEST_F(SelectorSwitch410Csv, ItsGeneralAndTextsRowsFollowItsTablesAndReadBackAsWritten)
{
    const std::string head = "3,T20012,Sel,T20013,T20019,";
    const std::string textsHead = head + "T20009,T20223,T20126,,T20230,11,004,";
    const struct
    {
        uint32_t mode;
        int positions;
        std::string general;
        std::string texts;
    } cases[] = {
        {2, 2, head + "T20061,D500,T20073,T20191,T20077,,T20082,D501", textsHead + "T20142,12,005"},
        {5, 3, head + "T20061,D500,T20073,T20191,T20077,,T20082,D501,T20087,D502",
         textsHead + "T20142,12,005,T20143,13,006"},
        {7, 3, head + "T20061,D500,T20073,T20191,T20077,,T20082,D501,T20087,D502",
         textsHead + "T20142,12,005"},
    };
    for (const auto& c : cases)
    {
        SelectorSwitchRecord written = Switch(c.mode, c.positions);
        SelectorSwitch record;
        m_devices.m_validatedUsages.clear();
        const std::vector<std::string> rows =
            CsvRowRoundTrip410::RowsReadBackAsWritten(record, written, Named(c.mode, c.positions));
        EXPECT_EQ(c.general, rows[0]) << c.mode;
        EXPECT_EQ(c.texts, rows[1]) << c.mode;
        EXPECT_EQ(std::vector<int32_t>(static_cast<size_t>(c.positions), 4), m_devices.m_validatedUsages)
            << c.mode;
    }
}

TEST_F(SelectorSwitch410Csv, ItsGeneralRowRefusesTheTriggerKindsItsTableRefusesAndTakesNoCondition)
{
    Switch(2, 2); // the device manager then knows D500 and D501
    SelectorSwitch record;
    CsvRowRoundTrip410::ExpectTriggerKindsOfTheTable(
        record, Named(2, 2), "3,T20012,Sel,T20013,T20019,T20061,D500,T20073,", ",T20077,,T20082,D501");
}

// The design row: the place and size, the design with its first colour set, the second set, then the
// switch colour under 20122.
TEST_F(SelectorSwitch410Csv, ItsDesignRowFollowsItsTable)
{
    SelectorSwitchRecord written = Switch(5, 3);
    SelectorSwitch record;
    const std::vector<std::string> rows =
        CsvRowRoundTrip410::RowsReadBackAsWritten(record, written, Named(5, 3));
    EXPECT_EQ("3,T20012,Sel,T20013,T20019,T20100,40,30,T20101,100,50,T20106,Design0,T20221,001,T20115,002,"
              "T20116,T20211,T20118,003,T20117,008,T20121,T20211,T20122,007",
              rows[2]);
}
} // namespace SelectorSwitch410Tests
