// The numeric display record: its expression against the layout table, its numbering and index entry,
// its level and its used tags. A new record's bytes on each screen kind are a row of the record-kind
// harness (RecordKindRows470).
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CUsedTagSet.h"
#include "DeviceManagerDouble.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "RecordKindRows470.h"
#include "RecordingWindow.h"
#include "ScriptCompilerDouble.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "SerializerSeries.h"

namespace
{
std::string Store(CNumDisplayFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}
} // namespace

TEST(NumDisplayFileRecord, TheExpressionFollowsItsSizeWithCodeLengthsTextAndAnEmptyText)
{
    CNumDisplayFileRecord record;
    record.m_ObjectName = "N1";
    record.m_Expression.m_Size = {24, 0};
    record.m_Expression.m_Head = {{4, 0, 0, 0, 0}, 2, 0, 10};
    for (uint8_t byte : {1, 2, 3, 4})
        record.m_Expression.m_Code.Add(byte);
    record.m_Expression.m_Text = "@1";
    record.m_Expression.m_TextLength = 4;
    const std::string expected = rows470::NumDisplayNewRecordBytes(false)
                                     .U16(24)
                                     .U16(0)
                                     .U32(4)
                                     .U32(0)
                                     .U8(2)
                                     .U8(0)
                                     .U16(10)
                                     .U8(1)
                                     .U8(2)
                                     .U8(3)
                                     .U8(4)
                                     .U16(4)
                                     .U16(4)
                                     .PaddedText("@1")
                                     .U32(0)
                                     .Bytes();
    EXPECT_EQ(expected, Store(record));
    EXPECT_EQ(expected.size(), record.GetRecordSize());

    CNumDisplayFileRecord loaded;
    ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_STREQ("@1", loaded.m_Expression.m_Text);
    EXPECT_EQ(4, loaded.m_Expression.m_Code.GetSize());
    EXPECT_EQ(expected, Store(loaded));
}

TEST(NumDisplayFileRecord, ADesignCountAboveTwentyFailsTheRecord)
{
    CNumDisplayFileRecord record;
    record.m_ObjectName = "N1";
    std::string bytes = Store(record);
    const size_t countB = rows470::NumDisplayNewRecordBytes(false).Bytes().size() - 12 - 12 + 10; // in the field block
    bytes[countB] = 21;
    bool refused = false;
    try
    {
        CNumDisplayFileRecord loaded;
        ArchiveImage::Load(bytes + std::string(84, '\0'), [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        refused = true;
        error->Delete();
    }
    EXPECT_TRUE(refused);
}

TEST(NumDisplayFileRecord, NumbersItsKindAfterThePartAndNamesBothInTheIndexEntry)
{
    CNumDisplayFileRecord first;
    first.ResetObjectNumbers();
    first.AssignObjectNumber();
    CNumDisplayFileRecord second;
    second.m_Anchor = {30, 40};
    second.AssignObjectNumber();
    EXPECT_EQ(2, second.GetKindNumber());

    ObjectIndexEntry entry;
    second.FillIndexEntry(entry, 1000);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(second.m_PartHeader.m_Head.m_Number, entry.m_Family.m_Number);
    EXPECT_EQ(30, entry.m_Family.m_AnchorX);
    EXPECT_EQ(1000u, entry.m_Family.m_Position);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(18, entry.m_Class.m_Category);
    EXPECT_EQ(2, entry.m_Class.m_Number);
    EXPECT_EQ(40, entry.m_Class.m_AnchorY);
    EXPECT_EQ(1000u + 12 + 12, entry.m_Class.m_Position) << "after the part header and the condition";
}

TEST(NumDisplayFileRecord, TheLevelIsAByteOrAWordOnALibraryScreen)
{
    CNumDisplayFileRecord record;
    record.SetLevelPair(7, 0x105);
    EXPECT_EQ(5, record.m_Body.m_Level) << "the low byte";
    PartsRecord editor;
    record.GetLevelPair(editor);
    EXPECT_EQ(5u, editor.m_FirstUserGroup) << "the display group";

    CNumDisplayFileRecord library;
    library.SetScreenKind(2);
    library.SetLevelPair(7, 300);
    EXPECT_EQ(300, library.m_LibraryLevel.m_Level);
    EXPECT_EQ(0, library.m_Body.m_Level);
    library.GetLevelPair(editor);
    EXPECT_EQ(300u, editor.m_FirstUserGroup);
}

TEST(NumDisplayFileRecord, UsedTagsCountTheValueByItsDataTypeAndTheLimitsOnlyFromAddresses)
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
        {0x02, 0x00, 1 + 1}, // one-word value and second address
        {0x0A, 0x00, 2 + 1}, // a two-word value
        {0x02, 0x05, 1 + 1 + 1},
        {0x02, 0x03, 1 + 1}, // constant limits are no addresses
    };
    for (const auto& c : cases)
    {
        CNumDisplayFileRecord record;
        record.m_Body.m_TypeByte = c.typeByte;
        record.m_Body.m_LimitBits = c.limitBits;
        record.m_ValueAddress = {1, 0, 255, 0, 100};
        record.m_ThirdAddress = {1, 0, 255, 0, 200};
        record.m_SecondAddress = {1, 0, 255, 0, 300};
        record.m_LowerLimit = {1, 0, 255, 0, 0x90, 0x01, 0, 0}; // address 400
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(c.entries, used.GetCount()) << int(c.typeByte) << "/" << int(c.limitBits);
    }
}


TEST(NumDisplayFileRecord, AnExpressionHoldingASemicolonNeverReachesTheScriptManager)
{
    ServiceDoubles services;
    ScriptCompilerDouble compiler(services.m_process);
    const struct
    {
        const char* text;
        bool accepted;
    } cases[] = {{"@1*2", true}, {"@1*2; RETURN = 0", false}, {";", false}, {"@1 ;", false}};
    for (const auto& c : cases)
    {
        PartExpression expression;
        const int compiles = compiler.window.Count(WM_SCRIPT_COMPILE);
        EXPECT_EQ(c.accepted, expression.FromEditor(true, c.text, 2, 4)) << c.text;
        EXPECT_EQ(compiles + (c.accepted ? 1 : 0), compiler.window.Count(WM_SCRIPT_COMPILE)) << c.text;
        EXPECT_EQ(c.accepted, expression.IsStored()) << c.text;
        expression.m_Text = c.text;
        std::vector<UsedTagEntry> addresses;
        const int checks = compiler.window.Count(WM_SCRIPT_CHECK_TEXT);
        EXPECT_EQ(c.accepted, expression.References(addresses, kSevaSerializerSeries)) << c.text;
        EXPECT_EQ(checks + (c.accepted ? 1 : 0), compiler.window.Count(WM_SCRIPT_CHECK_TEXT)) << c.text;
    }
}

TEST(NumDisplayFileRecord, TheExpressionIsCompiledAsTheValueItReturnsAndPaddedToWholeWords)
{
    ServiceDoubles services;
    ScriptCompilerDouble compiler(services.m_process);
    CNumDisplayFileRecord record;
    record.ExpressionFromEditor(true, "@1*2", 2);
    const PartExpression& expression = record.m_Expression;
    EXPECT_EQ(16, expression.m_Code.GetSize()) << "\"RETURN = @1*2;\" is 14 bytes";
    EXPECT_EQ(16u, ConditionWord(expression.m_Head));
    EXPECT_EQ(2, expression.m_Head.m_Type);
    EXPECT_EQ(CPartFileRecord::SubKindToBits(2), expression.m_Head.m_SubKindBits);
    EXPECT_EQ(8, expression.m_TextLength);
    EXPECT_EQ(16 + 8 + 4 + 16, expression.m_Size.m_Size);
    EXPECT_EQ(0x40, record.m_Body.m_LimitBits & 0x40);
    EXPECT_EQ(record.GetRecordSize(), Store(record).size());

    record.ExpressionFromEditor(false, "", 2);
    EXPECT_FALSE(record.m_Expression.IsStored());
    EXPECT_EQ(0, record.m_Body.m_LimitBits & 0x40);
    EXPECT_EQ(record.GetRecordSize(), Store(record).size());
}

TEST(NumDisplayFileRecord, AnExpressionThatDoesNotCompileRefusesTheSaveNamingThePart)
{
    ServiceDoubles services;
    ScriptCompilerDouble compiler(services.m_process);
    MessageBoxAnswerer boxes;
    CNumDisplayFileRecord record;
    record.m_ObjectName = "Flow";
    record.ExpressionFromEditor(true, "@1", 0);
    bool refused = false;
    try
    {
        record.ExpressionFromEditor(true, "@1 ?", 0);
    }
    catch (CArchiveException* error)
    {
        refused = true;
        error->Delete();
    }
    EXPECT_TRUE(refused);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_NE(std::string::npos, boxes.Last().text.find("Flow")) << boxes.Last().text;
    EXPECT_STREQ("@1", record.m_Expression.m_Text) << "the good expression stays";
}
