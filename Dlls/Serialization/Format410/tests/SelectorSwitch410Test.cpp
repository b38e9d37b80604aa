// The format-4.10 selector switch against bytes built from its layout table: the extended head, the
// header and texts, the settings with the two group halves and a zero where format 4.70 keeps a 2, the
// body with both its lists, the item "A0" alone for type code 1 (with zeros where format 4.70 keeps
// ones), the three state labels with the unused middle one as zeros, two state addresses, the layout
// block, then the trigger block after its length; groups above 15 refused outside library screens.
#include "Format410/Records/CSelectorSwitchFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/TriggerConditionBlock.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "ServiceDoubles.h"

namespace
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

} // namespace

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
    editor.FirstSecurityNumber() = 2;
    editor.SecondSecurityNumber() = 16;
    SelectorSwitch refused;
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { refused.FromEditorObject(editor); }, -1));
    EXPECT_EQ(1u, boxes.Count()) << "the refusal names the part";
    SelectorSwitch library;
    library.SetScreenKind(2);
    library.FromEditorObject(editor);
    EXPECT_EQ(16u, library.m_LibraryGroups[1]);
    editor.SecondSecurityNumber() = 15;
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
