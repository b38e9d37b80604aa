// The bit command record: its bytes against the layout table, the class header's length that leads
// the look-ahead to the operation's flag byte (so a stored bit command loads as one), the operations
// and addresses it gives back, its 20-by-20 rectangle, its index entry with the triggered mark, its
// numbering and used tags, and the size of a loaded record of another file kind code.
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CFile.h"
#include "CUsedTagSet.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace CBitCommandFileRecordTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint8_t bit = 255, uint32_t number = 0)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The part header and the trigger as the editor's "no condition" is saved: file code 3, no word.
ExpectedBytes HeaderAndNoCondition()
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    return bytes.U32(0).U32(0).U8(3).U8(0).U16(0);
}

class BitCommandTest : public ::testing::Test
{
protected:
    BitCommandTest()
    {
        m_command.NameText() = "BitCommand";
        m_command.m_Comment = "reset";
        m_command.m_StartPoint = CPoint(40, 50);
        m_command.m_EndPoint = CPoint(90, 95);
        m_command.OperationAddress() = m_devices.Add(1, 0, 100, 3, "X");
    }

    CBitCommandFileRecord Saved(int32_t operation)
    {
        m_command.OperationCode() = operation;
        CBitCommandFileRecord record;
        record.FromEditorObject(m_command);
        return record;
    }

    BitCommandRecord Reloaded(CBitCommandFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CBitCommandFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        BitCommandRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    BitCommandRecord m_command;
};

TEST_F(BitCommandTest, TheBitOperationIsStoredAfterTheTriggerWithItsTexts)
{
    m_command.OperationOption() = 5;
    m_command.CommentCheck() = 1;
    CBitCommandFileRecord record = Saved(4);
    ExpectedBytes expected = HeaderAndNoCondition();
    // the length counts the header, the comment value and both texts: 4 + 4 + 12 + 8
    expected.U8(28).U8(51).U16(0).U32(1).PaddedText("BitCommand").PaddedText("reset");
    expected.U8(0xD0).U8(0).U8(0).U8(1).U32(1).U32(0);
    Address(expected, 1, 3, 100).U8(5).U8(0).U8(0).U8(0);
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(expected.Bytes().size(), record.GetRecordSize());
    EXPECT_EQ(24u + 8 + 20 + 24, record.GetRecordSize());
}

TEST_F(BitCommandTest, TheWordOperationIsStoredAfterTheTriggerWithItsTexts)
{
    m_command.WordAddress() = m_devices.Add(1, 0, 200, 255, "W");
    m_command.WordCount() = 2;
    CBitCommandFileRecord record = Saved(5);
    ExpectedBytes expected = HeaderAndNoCondition();
    expected.U8(28).U8(52).U16(0).I16(0).I16(10).PaddedText("BitCommand").PaddedText("reset");
    expected.U8(0x84).U8(2).U8(2).U8(0);
    Address(expected, 1, 255, 200);
    Address(expected, 1, 3, 100);
    Address(expected);
    Address(expected);
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(expected.Bytes().size(), record.GetRecordSize());
}

TEST_F(BitCommandTest, TheClassHeaderLengthLeadsTheLookAheadToTheFlagByteSoBitCommandsLoadAsBitCommands)
{
    TempFolder folder;
    const struct
    {
        int32_t operation;
        const char* comment;
    } cases[] = {{0, ""}, {2, "a longer comment text"}, {5, "w"}, {-1, "not chosen yet"}};
    for (const auto& c : cases)
    {
        m_command.m_Comment = c.comment;
        CBitCommandFileRecord record = Saved(c.operation);
        const std::string bytes = std::string(8, 'x') + Store(record);
        CFile file(folder.Write("command.bin", bytes).c_str(), CFile::modeRead);
        ObjectIndexEntry entry;
        record.FillIndexEntry(entry, 8);
        EXPECT_EQ(8u + 24, entry.m_Class.m_Position) << "after the header and the trigger";
        EXPECT_EQ(OperationClassLookAhead::kBitClass,
                  OperationClassLookAhead::Read(file, entry.m_Class.m_Position, entry.m_Class.m_Category))
            << "operation " << c.operation << ", comment \"" << c.comment << "\"";
    }
}

TEST_F(BitCommandTest, AnOperationNotChosenReadsBackAsNone)
{
    CBitCommandFileRecord saved = Saved(-1);
    CBitCommandFileRecord loaded;
    ArchiveImage::Load(Store(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
    BitCommandRecord back;
    back.OperationCode() = -1;
    loaded.ToEditorObject(back);
    EXPECT_EQ(-1, back.OperationCode()) << "a bit command still, of no operation";
    EXPECT_EQ(521, back.m_TypeCode);
}

TEST_F(BitCommandTest, ASavedOperationThreeLoadsAsTwoAndTheRectangleIsAlwaysTwentyByTwenty)
{
    const struct
    {
        int32_t operation, loaded;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 5}};
    m_command.CommentCheck() = 1;
    m_command.OperationOption() = 9;
    for (const auto& c : cases)
    {
        CBitCommandFileRecord saved = Saved(c.operation);
        BitCommandRecord back = Reloaded(saved);
        EXPECT_EQ(c.loaded, back.OperationCode()) << c.operation;
        EXPECT_EQ(m_command.OperationAddress(), back.OperationAddress()) << c.operation;
        EXPECT_EQ(CPoint(40, 50), back.m_StartPoint);
        EXPECT_EQ(CPoint(60, 70), back.m_EndPoint);
        EXPECT_STREQ("reset", back.m_Comment);
        EXPECT_STREQ("BitCommand", back.NameText());
        EXPECT_EQ(1u, back.CommentCheck());
        EXPECT_EQ(521, back.m_TypeCode);
        if (c.operation != 5)
        {
            EXPECT_EQ(9, back.OperationOption());
        }
    }
}

TEST_F(BitCommandTest, BitsOfATwoWordDeviceAreStoredAsTheyAre)
{
    m_command.OperationAddress() = m_devices.Add(3, 0, 0x41, 20);
    CBitCommandFileRecord saved = Saved(0);
    EXPECT_EQ(20, saved.m_Form.m_OperatedBit.m_BitNumber);
    BitCommandRecord back = Reloaded(saved);
    EXPECT_EQ(m_command.OperationAddress(), back.OperationAddress());

    m_command.OperationAddress() = m_devices.Add(2, 0, 0x12, 255);
    m_devices.m_addresses.back().m_AddressKind = 2; // as the device manager registers such an address
    CBitCommandFileRecord upper = Saved(0);
    EXPECT_EQ(0x120000u, upper.m_Form.m_OperatedBit.m_AddressNumber) << "the upper-word form still applies";
    EXPECT_EQ(m_command.OperationAddress(), Reloaded(upper).OperationAddress());
}

TEST_F(BitCommandTest, TheIndexEntryMarksATriggerOfFileCodeOneAndNumbersFollowTheFileKindCode)
{
    CBitCommandFileRecord record = Saved(0);
    record.ResetObjectNumbers();
    EXPECT_EQ(1, record.AssignObjectNumber());
    record.m_Anchor = {40, 50};
    for (uint8_t trigger : {1, 4, 255})
    {
        record.m_DisplayCondition.m_Type = trigger;
        ObjectIndexEntry entry;
        record.FillIndexEntry(entry, 500);
        EXPECT_EQ(trigger == 1 ? 17 : 16, entry.m_Family.m_Code) << int(trigger);
        EXPECT_EQ(2, entry.m_Family.m_Category);
        EXPECT_EQ(48, entry.m_Class.m_Code);
        EXPECT_EQ(51, entry.m_Class.m_Category);
        EXPECT_EQ(1, entry.m_Class.m_Number);
        EXPECT_EQ(500u + 12 + 12, entry.m_Class.m_Position);
    }
    CBitCommandFileRecord word = Saved(5);
    EXPECT_EQ(1, word.AssignObjectNumber());
    EXPECT_EQ(2, Saved(3).AssignObjectNumber());
}

TEST_F(BitCommandTest, UsedTagsTakeTheReadBackBitAndTheWords)
{
    const struct
    {
        int32_t operation;
        uint8_t device;
        uint32_t entries;
    } cases[] = {{1, 1, 0}, {4, 1, 1}, {4, 240, 0}, {5, 1, 2}};
    m_command.WordAddress() = m_devices.Add(1, 0, 500, 255);
    m_command.WordCount() = 2;
    for (const auto& c : cases)
    {
        m_command.OperationAddress() = m_devices.Add(c.device, 0, 100, 3);
        CBitCommandFileRecord record = Saved(c.operation);
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(c.entries, used.GetCount()) << c.operation << "/" << int(c.device);
    }
}

TEST_F(BitCommandTest, ALoadedRecordOfAnotherFileKindCodeCountsWhatItStores)
{
    ExpectedBytes bytes = HeaderAndNoCondition();
    bytes.U8(4).U8(56).U16(3);
    CBitCommandFileRecord loaded;
    ArchiveImage::Load(bytes.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(bytes.Bytes(), Store(loaded));
    EXPECT_EQ(bytes.Bytes().size(), loaded.GetRecordSize());
}

TEST(BitCommandLevels, ACommandHasNoSecurityLevels)
{
    CBitCommandFileRecord record;
    record.SetLevelPair(3, 4);
    BitCommandRecord editor;
    editor.m_FirstUserGroup = 7;
    record.GetLevelPair(editor);
    EXPECT_EQ(7u, editor.m_FirstUserGroup);
    EXPECT_EQ(Store(record),
              []
              {
                  CBitCommandFileRecord plain;
                  return Store(plain);
              }());
}

TEST_F(BitCommandTest, ACopyTakesTheHeaderTextsAndOperation)
{
    CBitCommandFileRecord original = Saved(4);
    original.m_PartHeader.m_Head.m_Number = 6;
    const CBitCommandFileRecord copy(original);
    EXPECT_STREQ("BitCommand", copy.m_ObjectName);
    EXPECT_STREQ("reset", copy.m_ObjectComment);
    EXPECT_EQ(6, copy.m_PartHeader.m_Head.m_Number);
    EXPECT_EQ(4, copy.m_Form.StoredOperation());
    EXPECT_EQ(original.m_Form.m_OperatedBit.m_AddressNumber, copy.m_Form.m_OperatedBit.m_AddressNumber);
}
} // namespace CBitCommandFileRecordTests
