// The bit button record: its class part after the button base against the layout table for every
// operation, bit 2 of the button's flag byte as button mode and as the choice of operation 2 or 3,
// the operations read back from stored blocks, the second-word bits of two-word devices, numbering,
// index entry, used tags and the look-ahead that finds its class again.
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CFile.h"
#include "CUsedTagSet.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "StoredLayoutSizes.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace CBitButtonFileRecordTests
{
// Takes a bit button from the editor's object to stored bytes and back, checking the layout on the
// way. Most tests change the fixture's m_button, let Saved fill a new record from it, and then
// compare the record's bytes or fields, or read them into a second button. Addresses are compared
// as handles, which works because both directions use the same device double. Tests on reading
// alone fill the record's fields by hand instead.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The bytes after the button base.
std::string ClassPart(CBitButtonFileRecord& record)
{
    // The base's length is taken from the record passed in, so the cut follows that record. If the
    // stored bytes were shorter than the base, substr would throw instead of giving an empty part
    // that looks like a result.
    return Store(record).substr(StoredLayoutSizes::ButtonBase(record));
}

// Appends one eight-byte address: device, 0, bit, 0 and the 32-bit number. The defaults, device 0
// with bit 255 and number 0, are what an unused address is stored as. The builder is returned so
// that callers can append the bytes that follow.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint8_t bit = 255, uint32_t number = 0)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

class BitButtonTest : public ::testing::Test
{
protected:
    // Device 1, bit 3, number 100 is what the expected bytes below spell as Address(expected, 1,
    // 3, 100).
    BitButtonTest() { m_button.OperationAddress() = m_devices.Add(1, 0, 100, 3, "X"); }

    // The operation stays set in m_button after the call, and the other settings must be made
    // before it, because the record is filled here. The record is returned by value, so a test may
    // change it freely.
    CBitButtonFileRecord Saved(int32_t operation)
    {
        m_button.OperationCode() = operation;
        CBitButtonFileRecord record;
        record.FromEditorObject(m_button);
        return record;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    BitButtonRecord m_button;
};

TEST_F(BitButtonTest, BitOperationsStoreTheFortyByteFormWithTheirOperationBlock)
{
    // Operations 0, 1 and 4 share the flags 0xD0 and are told apart by the enable value, 0 for
    // operation 1, and the marker, 1 for operation 4. Operations 2 and 3 add bit 5 (0xF0) and have
    // identical blocks; what separates them is bit 2 of the option byte in the button base, the
    // modeBit column.
    const struct
    {
        int32_t operation;
        uint8_t flags, marker;
        uint32_t enable;
        bool modeBit;
    } cases[] = {
        {0, 0xD0, 0, 1, false}, {1, 0xD0, 0, 0, false}, {2, 0xF0, 0, 1, false},
        {3, 0xF0, 0, 1, true},  {4, 0xD0, 1, 1, false},
    };
    m_button.m_ButtonMode = 0; // neither 2 nor 3: the operation alone decides the bit
    m_button.OperationOption() = 7;
    m_button.CommentCheck() = 1;
    for (const auto& c : cases)
    {
        CBitButtonFileRecord record = Saved(c.operation);
        ExpectedBytes expected;
        // The forty bytes add up as 8 for the head with the comment check, 8 for the two empty
        // texts, 12 for the operation block, 8 for the address and 4 for the option with its
        // padding.
        expected.U8(16).U8(51).U16(0).U32(1).PaddedText("").PaddedText("");
        expected.U8(c.flags).U8(0).U8(0).U8(c.marker).U32(c.enable).U32(0);
        Address(expected, 1, 3, 100).U8(7).U8(0).U8(0).U8(0);
        EXPECT_EQ(expected.Bytes(), ClassPart(record)) << "operation " << c.operation;
        EXPECT_EQ(StoredLayoutSizes::ButtonBase(record) + 40, record.GetRecordSize());
        EXPECT_EQ(c.modeBit, (record.m_ButtonGeometry.m_OptionBits & 0x04) != 0) << c.operation;
    }
}

TEST_F(BitButtonTest, TheWordOperationStoresTheFiftyTwoByteForm)
{
    m_button.WordAddress() = m_devices.Add(1, 0, 200, 255, "W");
    m_button.WordCount() = 4;
    CBitButtonFileRecord record = Saved(5);
    // The two low bits are set by hand and the record is filled a second time, so the expected
    // 0x84, which has both clear, shows that filling removes them rather than leaving what was
    // there.
    record.m_Form.m_Word.m_Flags |= 0x03; // the third and fourth addresses are never used
    record.FromEditorObject(m_button);
    ExpectedBytes expected;
    expected.U8(16).U8(52).U16(0).I16(0).I16(10).PaddedText("").PaddedText("");
    expected.U8(0x84).U8(4).U8(4).U8(0);
    // The word address comes first and the operated bit second, then two unused addresses. With 8
    // bytes of head, 8 of texts and 4 of flags and counts, the four addresses of 8 bytes make 52.
    Address(expected, 1, 255, 200);
    Address(expected, 1, 3, 100);
    Address(expected);
    Address(expected);
    EXPECT_EQ(expected.Bytes(), ClassPart(record));
    EXPECT_EQ(StoredLayoutSizes::ButtonBase(record) + 52, record.GetRecordSize());
}

// A button whose operation is not chosen yet (a new one: -1) stays a bit button: the forty-byte form
// with an operation block of enable 0 and bit 5 set, which names no operation and reads back as none.
TEST_F(BitButtonTest, AnOperationNotChosenStoresTheBitFormNamingNoneAndReadsBackAsNone)
{
    m_button.OperationOption() = 7;
    // 9 stands for a code outside the known operations. It must be stored exactly like -1, and the
    // address and option are still written in both cases.
    for (int32_t operation : {-1, 9})
    {
        CBitButtonFileRecord record = Saved(operation);
        ExpectedBytes expected;
        expected.U8(16).U8(51).U16(0).U32(0).PaddedText("").PaddedText("");
        expected.U8(0xF0).U8(0).U8(0).U8(0).U32(0).U32(0);
        Address(expected, 1, 3, 100).U8(7).U8(0).U8(0).U8(0);
        EXPECT_EQ(expected.Bytes(), ClassPart(record)) << operation;
        EXPECT_EQ(StoredLayoutSizes::ButtonBase(record) + 40, record.GetRecordSize());
        CBitButtonFileRecord loaded;
        ArchiveImage::Load(Store(record), [&](CArchive& ar) { loaded.Serialize(ar); });
        BitButtonRecord back;
        // A block that names no operation leaves the editor's code as it was, so the button has to
        // start at -1 for the result to be -1.
        back.OperationCode() = -1;
        loaded.ToEditorObject(back);
        EXPECT_EQ(-1, back.OperationCode()) << operation;
        EXPECT_EQ(501, back.m_TypeCode);
    }
}

TEST_F(BitButtonTest, TheButtonModeSetsTheFlagBitAfterTheOperationAndBothComeBack)
{
    // A mode of 2 or 3 overrides what the operation put in the bit, and the bit alone then decides
    // between operations 2 and 3 on loading. So operation 3 with mode 2 clears the bit and comes
    // back as operation 2. Operation 0 is not affected and stays 0 with mode 3. Mode 7 is neither,
    // so operation 3 sets the bit and the mode comes back as 3.
    const struct
    {
        int32_t operation, mode;
        bool modeBit;
        int32_t loadedOperation, loadedMode;
    } cases[] = {
        {2, 2, false, 2, 2}, {2, 3, true, 3, 3}, {3, 2, false, 2, 2},
        {3, 3, true, 3, 3},  {0, 3, true, 0, 3}, {3, 7, true, 3, 3},
    };
    for (const auto& c : cases)
    {
        m_button.m_ButtonMode = c.mode;
        CBitButtonFileRecord saved = Saved(c.operation);
        EXPECT_EQ(c.modeBit, (saved.m_ButtonGeometry.m_OptionBits & 0x04) != 0)
            << c.operation << "/" << c.mode;
        CBitButtonFileRecord loaded;
        ArchiveImage::Load(Store(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
        BitButtonRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(c.loadedOperation, back.OperationCode()) << c.operation << "/" << c.mode;
        EXPECT_EQ(c.loadedMode, back.m_ButtonMode) << c.operation << "/" << c.mode;
        EXPECT_EQ(501, back.m_TypeCode);
    }
}

TEST_F(BitButtonTest, ARecordFilledAgainKeepsNothingOfItsEarlierOperation)
{
    // Operation 4 leaves the marker at 1. Operation 0 has the same flags and enable value, so a
    // marker not cleared by the second filling would make the record read back as 4.
    CBitButtonFileRecord record = Saved(4);
    m_button.OperationCode() = 0;
    record.FromEditorObject(m_button);
    BitButtonRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(0, back.OperationCode());
}

TEST_F(BitButtonTest, ReadingTheButtonsOwnAddressIsBitFourOfTheFlagByte)
{
    // Mode 2 sets the bit; modes 0 and 1 both leave it clear, so mode 1 is not kept and reads back
    // as 0.
    for (uint32_t mode : {0u, 2u, 1u})
    {
        m_button.ButtonAddressMode() = mode;
        CBitButtonFileRecord record = Saved(0);
        EXPECT_EQ(mode == 2, (record.m_ButtonGeometry.m_OptionBits & 0x10) != 0) << mode;
        BitButtonRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(mode == 2 ? 2u : 0u, back.ButtonAddressMode()) << mode;
    }
}

TEST_F(BitButtonTest, StoredOperationBlocksGiveTheirOperationAndAnUnknownOneChangesNothing)
{
    const struct
    {
        uint8_t flags, marker;
        uint32_t enable;
        int32_t operation;
    } cases[] = {
        {0xD0, 0, 0, 1}, {0xD0, 0, 1, 0},  {0xD0, 1, 1, 4},
        {0xF0, 0, 1, 2}, {0xF0, 0, 0, -7}, // enable 0 with bit 5: no rule matches
    };
    for (const auto& c : cases)
    {
        CBitButtonFileRecord record;
        record.m_Form.m_Operation.m_Flags = c.flags;
        record.m_Form.m_Operation.m_Operation4Marker = c.marker;
        record.m_Form.m_Operation.m_Enable = c.enable;
        // The same device, bit and number as the fixture's address, so reading it must find the
        // handle already registered for m_button.
        record.m_Form.m_OperatedBit = {1, 0, 3, 0, 100};
        record.m_Form.m_Option.m_Option = 6;
        record.m_Form.m_CommentCheck = 1;
        BitButtonRecord back;
        // No rule yields -7, so finding it afterwards proves the code was left alone. The address,
        // option and comment check are expected even then: they do not depend on the operation
        // being recognised.
        back.OperationCode() = -7;
        record.ToEditorObject(back);
        EXPECT_EQ(c.operation, back.OperationCode())
            << int(c.flags) << "/" << c.enable << "/" << int(c.marker);
        EXPECT_EQ(m_button.OperationAddress(), back.OperationAddress());
        EXPECT_EQ(6, back.OperationOption());
        EXPECT_EQ(1u, back.CommentCheck());
    }
}

TEST_F(BitButtonTest, TheWordOperationComesBackWithItsAddressesAndCount)
{
    m_button.WordAddress() = m_devices.Add(1, 0, 200, 255, "W");
    m_button.WordCount() = 3;
    m_button.CommentCheck() = 1;
    CBitButtonFileRecord saved = Saved(5);
    CBitButtonFileRecord loaded;
    ArchiveImage::Load(Store(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
    BitButtonRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(5, back.OperationCode());
    EXPECT_EQ(m_button.WordAddress(), back.WordAddress());
    EXPECT_EQ(m_button.OperationAddress(), back.OperationAddress());
    EXPECT_EQ(3, back.WordCount());
    EXPECT_EQ(1u, back.CommentCheck());
}

TEST_F(BitButtonTest, BitsOfATwoWordDeviceAboveFifteenAreStoredInTheSecondWord)
{
    // Bit 20 lies in the upper word and is stored as 20 - 16 = 4. Reading must add the 16 again,
    // or the address would not match the registered one.
    m_button.OperationAddress() = m_devices.Add(3, 0, 0x41, 20);
    CBitButtonFileRecord saved = Saved(0);
    EXPECT_EQ(4, saved.m_Form.m_OperatedBit.m_BitNumber);
    BitButtonRecord back;
    saved.ToEditorObject(back);
    EXPECT_EQ(m_button.OperationAddress(), back.OperationAddress()) << "bit 20 again: the word ends in 1";
}

TEST_F(BitButtonTest, ButtonsAndCommandsShareOneNumberPerFileKindCode)
{
    CBitButtonFileRecord first = Saved(0);
    // The count is shared between records, not held in one: the command gets 2 although it has
    // never met the first button. It therefore has to be reset before the first number is given
    // out.
    first.ResetObjectNumbers();
    EXPECT_EQ(1, first.AssignObjectNumber());
    CBitCommandFileRecord command;
    EXPECT_EQ(2, command.AssignObjectNumber());
    CBitButtonFileRecord word = Saved(5);
    EXPECT_EQ(1, word.AssignObjectNumber()) << "the word operations count on their own";
    EXPECT_EQ(1, first.GetKindNumber());

    word.m_Anchor = {30, 40};
    ObjectIndexEntry entry;
    word.FillIndexEntry(entry, 1000);
    EXPECT_EQ(16, entry.m_Family.m_Code);
    EXPECT_EQ(7, entry.m_Family.m_Category);
    EXPECT_EQ(word.m_ButtonBlock.m_Head.m_Number, entry.m_Family.m_Number);
    EXPECT_EQ(48, entry.m_Class.m_Code);
    EXPECT_EQ(52, entry.m_Class.m_Category);
    EXPECT_EQ(1, entry.m_Class.m_Number);
    EXPECT_EQ(30, entry.m_Class.m_AnchorX);
    // The class entry points past the button base, to where the class part starts, not to the
    // start of the record at 1000. The look-ahead test below reads from this position.
    EXPECT_EQ(1000u + StoredLayoutSizes::ButtonBase(word), entry.m_Class.m_Position);

    first.ResetObjectNumbers();
    EXPECT_EQ(1, command.AssignObjectNumber()) << "the next save starts again";
}

TEST_F(BitButtonTest, UsedTagsTakeTheReadBackBitTheWordsAndTheOwnAddress)
{
    // Operation 4 on device 100 with the own address gives 2 entries, the bit read back and
    // address 900. Operation 5 gives 3, one for each word of the count set below, starting at 500.
    const struct
    {
        int32_t operation;
        uint8_t device;
        bool ownAddress;
        uint32_t entries;
    } cases[] = {
        // the operated bit itself counts only for devices that keep bits, which these do not
        {0, 1, false, 0},   {4, 1, false, 1}, // operation 4 reads the bit back
        {4, 112, false, 0},                   // not from this device
        {4, 100, true, 2},  {5, 1, false, 3}, // three words from the word address
    };
    for (const auto& c : cases)
    {
        m_button.OperationAddress() = m_devices.Add(c.device, 0, 100, 3);
        m_button.WordAddress() = m_devices.Add(1, 0, 500, 255);
        m_button.WordCount() = 3;
        CBitButtonFileRecord record = Saved(c.operation);
        // The own address is filled in for all cases, but the flag bit is set just where the table
        // says so. The rows without it show that an address alone is not counted.
        record.m_ButtonAddress = {1, 0, 255, 0, 900};
        if (c.ownAddress)
            record.m_ButtonGeometry.m_OptionBits |= 0x10;
        CUsedTagSet used;
        record.CollectUsedTagRefs(used);
        EXPECT_EQ(c.entries, used.GetCount()) << c.operation << "/" << int(c.device);
    }
}

TEST_F(BitButtonTest, CrossReferencesNameTheOperatedAndWordAddresses)
{
    m_button.NameText() = "B1";
    m_button.WordAddress() = m_devices.Add(1, 0, 200, 255);
    // Operation 0 gives two uses, the own address and the operated bit; operation 5 adds the word
    // address as a third. A new registry per pass keeps the counts apart.
    for (int32_t operation : {0, 5})
    {
        CBitButtonFileRecord record = Saved(operation);
        CCrossRefRegistry registry;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        // the button's own address (cleared here) comes first from the base
        EXPECT_EQ(operation == 5 ? 3u : 2u, registry.TagUses().size()) << operation;
    }
}

TEST_F(BitButtonTest, TheLookAheadFindsTheBitClassOfBothFormsAndOfAnOperationNotChosen)
{
    TempFolder folder;
    for (int32_t operation : {0, 5, -1})
    {
        CBitButtonFileRecord record = Saved(operation);
        // The 24 filler bytes put the record away from the start of the file, and the same 24 must
        // go to FillIndexEntry, or the look-ahead would start reading at the wrong byte.
        const std::string bytes = std::string(24, 'x') + Store(record);
        // The file object ends with each pass, before the next one writes button.bin again.
        CFile file(folder.Write("button.bin", bytes).c_str(), CFile::modeRead);
        ObjectIndexEntry entry;
        record.FillIndexEntry(entry, 24);
        EXPECT_EQ(OperationClassLookAhead::kBitClass,
                  OperationClassLookAhead::Read(file, entry.m_Class.m_Position, entry.m_Class.m_Category))
            << operation;
    }
}
} // namespace CBitButtonFileRecordTests
