// The numeric input record: its bytes on an ordinary and on a library screen against the layout table,
// with its two expressions and design lists, its numbering and index entry, its levels, its used tags
// and the refusals of a failed expression and an overlong head.
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CUsedTagSet.h"
#include "DeviceManagerDouble.h"
#include "RecordKindRows470.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"

namespace
{
std::string Store(CNumInputFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}
} // namespace

TEST(NumInputFileRecord, ANewRecordStoresItsDefaultBlocksOnEachScreenKind)
{
    for (const bool library : {false, true})
    {
        CNumInputFileRecord record;
        record.SetScreenKind(library ? 2 : 0);
        record.m_ObjectName = "N1";
        ExpectedBytes bytes = rows470::BytesToDesignLists(library);
        rows470::NoCondition(rows470::OptionsToDisplayCondition(bytes)).U32(0).U32(0);
        EXPECT_EQ(bytes.Bytes(), Store(record)) << library;
        EXPECT_EQ(bytes.Bytes().size(), record.GetRecordSize()) << library;
        EXPECT_EQ(library ? 196u : 188u, record.GetRecordSize()) << "156 + two conditions + the two texts";
    }
}

TEST(NumInputFileRecord, TheSecondExpressionPrecedesTheFirstAndListAIsStoredAsZeros)
{
    CNumInputFileRecord record;
    record.m_ObjectName = "N1";
    record.m_Field.m_CountB = 1;
    record.m_Field.m_CountA = 1;
    record.m_DesignListB[0] = 0x04030201;
    record.m_DesignListA[0] = 0x0D0C0B0A;
    record.m_DisplayConditionSize = {12, 0};
    record.m_Options.m_LimitBits = 0xC0;
    auto fill = [](PartExpression& expression, uint8_t code, const char* text)
    {
        expression.m_Size = {24, 0};
        expression.m_Head = {{4, 0, 0, 0, 0}, 2, 0, 10};
        for (int i = 0; i < 4; ++i)
            expression.m_Code.Add(code);
        expression.m_Text = text;
        expression.m_TextLength = 4;
    };
    fill(record.m_Expression1, 1, "@1");
    fill(record.m_Expression2, 2, "@2");

    ExpectedBytes bytes = rows470::BytesToDesignLists(false, 1, 1, 12);
    bytes.U32(0x04030201).U32(0);
    rows470::OptionsToDisplayCondition(bytes, 12, 0xC0);
    std::string expected = bytes.Bytes();
    ExpectedBytes tail;
    rows470::NoCondition(tail);
    for (uint8_t code : {2, 1})
    {
        tail.U16(24).U16(0).U32(4).U32(0).U8(2).U8(0).U16(10);
        tail.U8(code).U8(code).U8(code).U8(code).U16(4).U16(4);
        tail.PaddedText(code == 2 ? "@2" : "@1").U32(0);
    }
    expected += tail.Bytes();
    EXPECT_EQ(expected, Store(record));
    EXPECT_EQ(expected.size(), record.GetRecordSize());

    CNumInputFileRecord loaded;
    ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_STREQ("@1", loaded.m_Expression1.m_Text);
    EXPECT_STREQ("@2", loaded.m_Expression2.m_Text);
    EXPECT_EQ(0x04030201u, loaded.m_DesignListB[0]);
    EXPECT_EQ(expected, Store(loaded));
}

TEST(NumInputFileRecord, NumbersItsKindAfterThePartAndPlacesTheKindAfterTheOperationCondition)
{
    CNumInputFileRecord first;
    first.ResetObjectNumbers();
    first.AssignObjectNumber();
    CNumInputFileRecord second;
    second.m_Anchor = {30, 40};
    second.AssignObjectNumber();
    EXPECT_EQ(1, first.GetKindNumber());
    EXPECT_EQ(2, second.GetKindNumber());

    ObjectIndexEntry entry;
    second.FillIndexEntry(entry, 1000);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(second.m_PartHeader.m_Head.m_Number, entry.m_Family.m_Number);
    EXPECT_EQ(1000u, entry.m_Family.m_Position);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(19, entry.m_Class.m_Category);
    EXPECT_EQ(2, entry.m_Class.m_Number);
    EXPECT_EQ(30, entry.m_Class.m_AnchorX);
    EXPECT_EQ(40, entry.m_Class.m_AnchorY);
    EXPECT_EQ(1000u + 12 + 12, entry.m_Class.m_Position);

    second.ResetObjectNumbers();
    second.AssignObjectNumber();
    EXPECT_EQ(1, second.GetKindNumber()) << "the next save starts again";
}

TEST(NumInputFileRecord, LevelsAreTwoNibblesOrTwoWordsOnALibraryScreen)
{
    const struct
    {
        int screenKind;
        int32_t levelA, levelB;
        uint8_t levelsByte;
        uint32_t editorA, editorB;
    } cases[] = {
        {0, 3, 5, 0x35, 3, 5},
        {0, -1, 7, 0x07, 0, 7}, // a negative level counts as 0
        {0, 17, 0, 0x10, 1, 0}, // the byte keeps its low 8 bits
        {2, 300, 400, 0x00, 300, 400},
    };
    for (const auto& c : cases)
    {
        CNumInputFileRecord record;
        record.SetScreenKind(c.screenKind);
        record.SetLevelPair(c.levelA, c.levelB);
        EXPECT_EQ(c.levelsByte, record.m_Body.m_Levels) << c.levelA << "/" << c.levelB;
        PartsRecord editor;
        record.GetLevelPair(editor);
        EXPECT_EQ(c.editorA, editor.m_SecondUserGroup) << c.levelA;
        EXPECT_EQ(c.editorB, editor.m_FirstUserGroup) << c.levelB;
    }
    CNumInputFileRecord library;
    library.SetScreenKind(2);
    library.SetLevelPair(1, 2);
    EXPECT_EQ(2, library.m_LibraryLevel.m_Level);
    EXPECT_EQ(1, library.m_LibraryLevel.m_Second);
}

TEST(NumInputFileRecord, UsedTagsCountTheInputByItsDataTypeAndTakeLimitsAndThirdAddressByTheirBits)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    const struct
    {
        uint8_t typeByte;
        uint8_t limitBits;
        uint32_t entries;
    } cases[] = {
        // the third address is taken only as a bit of a flagged device, which this one is not
        {0x02, 0x00, 1 + 1},         // one-word input and the second address
        {0x0A, 0x00, 2 + 1},         // a two-word input
        {0x05, 0x00, 2 + 1},         // a code not in the table counts two words
        {0x02, 0x05, 1 + 1 + 1},     // the lower limit from an address
        {0x02, 0x03, 1 + 1},         // constant limits are no addresses
    };
    for (const auto& c : cases)
    {
        CNumInputFileRecord record;
        record.m_Body.m_TypeByte = c.typeByte;
        record.m_Options.m_LimitBits = c.limitBits;
        record.m_InputAddress = {1, 0, 255, 0, 100};
        record.m_SecondAddress = {1, 0, 255, 0, 300};
        record.m_ThirdAddress = {1, 0, 255, 0, 200};
        record.m_LowerLimit = {1, 0, 255, 0, 0x90, 0x01, 0, 0}; // address 400
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(c.entries, used.GetCount()) << int(c.typeByte) << "/" << int(c.limitBits);
    }
}

TEST(NumInputFileRecord, EachExpressionSetsItsOwnBitAndARefusedCompileKeepsTheGoodOne)
{
    ServiceDoubles services;
    ScriptCompilerDouble compiler(services.m_process);
    MessageBoxAnswerer boxes;
    CNumInputFileRecord record;
    record.m_ObjectName = "Speed";
    record.Expression1FromEditor(true, "@1*2", 2);
    EXPECT_EQ(0x80, record.m_Options.m_LimitBits);
    record.Expression2FromEditor(true, "@1", 2);
    EXPECT_EQ(0xC0, record.m_Options.m_LimitBits);
    EXPECT_EQ(16 + 8 + 4 + 16, record.m_Expression1.m_Size.m_Size);
    EXPECT_EQ(record.GetRecordSize(), Store(record).size());

    bool refused = false;
    try
    {
        record.Expression2FromEditor(true, "@1 ?", 2);
    }
    catch (CArchiveException* error)
    {
        refused = true;
        error->Delete();
    }
    EXPECT_TRUE(refused);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Speed")) << boxes.Last().text;
    EXPECT_STREQ("@1", record.m_Expression2.m_Text);

    record.Expression1FromEditor(false, "", 2);
    EXPECT_EQ(0x40, record.m_Options.m_LimitBits);
    EXPECT_FALSE(record.m_Expression1.IsStored());
    EXPECT_EQ(record.GetRecordSize(), Store(record).size());
}

TEST(NumInputFileRecord, AHeadLongerThanItsLengthByteRefusesTheSave)
{
    ServiceDoubles services;
    MessageBoxAnswerer boxes;
    CNumInputFileRecord record;
    record.m_ObjectName = CString(std::string(200, 'n').c_str());
    record.m_ObjectComment = CString(std::string(60, 'c').c_str());
    bool refused = false;
    try
    {
        Store(record);
    }
    catch (CArchiveException* error)
    {
        refused = true;
        error->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(1u, boxes.Count());
}
