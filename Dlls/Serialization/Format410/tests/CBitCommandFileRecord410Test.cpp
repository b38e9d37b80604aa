// The format-4.10 bit command against bytes built from its layout tables: the bit operation and the
// block copy after the command head and the trigger block, each loaded and stored back byte for
// byte and given back to the editor, the addresses as the device manager gives them, and the
// operation codes without a layout refused on save and failing the load.
#include "Format410/Records/CBitCommandFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Parts410Goldens.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "ServiceDoubles.h"

namespace CBitCommandFileRecord410Tests
{
using Command = ser410::CBitCommandFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Builds the expected eight bytes of a device reference; the station is left at 0, which fits the
// addresses that the layout tests register.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint8_t bit = 255, uint32_t number = 0)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The command head of an unnumbered command and the trigger block of no condition.
ExpectedBytes HeadAndNoTrigger()
{
    // The fixture assigns no object number, so the head is built for number 0 and the kind parts
    // expected below also start with number 0.
    ExpectedBytes bytes;
    return bytes.Raw(golden410::CommandHead(0));
}

// Answers IDOK in place of a dialog and counts the call in the int that was registered as context.
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

class BitCommand410 : public ::testing::Test
{
protected:
    // Gives the command a bit address, so that a test can save straight away; tests that need
    // another target, or none, replace it before the fill.
    BitCommand410()
    {
        m_command.NameText() = "BitCommand";
        m_command.m_Comment = "reset";
        m_command.m_StartPoint = CPoint(40, 50);
        m_command.OperationAddress() = m_devices.Add(1, 0, 100, 3, "X");
    }

    // Fills the record only. Unlike the bit button's Save, it takes no object number, and the
    // expected bytes depend on that.
    void Save(int32_t operation)
    {
        m_command.OperationCode() = operation;
        m_record.FromEditorObject(m_command);
    }

    // The stored bytes loaded into a new record, stored back, and given to a new editor record.
    BitCommandRecord LoadedBack(const std::string& bytes)
    {
        // A fresh record, so nothing left over from the saved one can hide a field that the load
        // fails to read.
        Command loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        BitCommandRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // Keep this above m_devices, which is constructed from its m_process.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    BitCommandRecord m_command;
    Command m_record;
};

TEST_F(BitCommand410, TheBitOperationStoresItsLayoutAndLoadsBackByteForByte)
{
    m_command.OperationOption() = 5;
    m_command.CommentCheck() = 1;
    Save(4);
    ExpectedBytes expected = HeadAndNoTrigger();
    // section length 8 + 12 + 8, code 51, number, flag word, the two texts
    expected.U8(28).U8(51).U16(0).U32(1).PaddedText("BitCommand").PaddedText("reset");
    // Operations 0 and 4 share the operation byte and the value word, so the momentary byte is
    // what lets operation 4 be read back as itself.
    expected.U8(0xD0).U8(0).U8(0).U8(1).U32(1).U32(0); // operation byte, momentary 1, value word 1
    // The leading 28 covers only the part up to the texts. The record goes on with 12 bytes of
    // operation, 8 of address and 4 of mode block, so the kind part is 52 bytes long.
    Address(expected, 1, 3, 100).U8(5).U8(0).U16(0);   // target and the mode block
    EXPECT_EQ(expected.Bytes(), Store(m_record));
    EXPECT_EQ(expected.Bytes().size(), m_record.GetRecordSize());

    BitCommandRecord back = LoadedBack(expected.Bytes());
    EXPECT_EQ(4, back.OperationCode());
    EXPECT_EQ(m_command.OperationAddress(), back.OperationAddress());
    EXPECT_EQ(5, back.OperationOption());
    EXPECT_EQ(1u, back.CommentCheck());
    EXPECT_EQ("reset", back.m_Comment);
}

TEST_F(BitCommand410, TheBlockCopyStoresItsLayoutWithTwoZeroReferences)
{
    m_command.WordAddress() = m_devices.Add(1, 0, 200, 255, "W");
    m_command.WordCount() = 2;
    // An empty text still takes four bytes, so the section length below is 8 + 12 + 4 = 24.
    m_command.m_Comment = "";
    Save(5);
    ExpectedBytes expected = HeadAndNoTrigger();
    expected.U8(24).U8(52).U16(0).I16(0).I16(10).PaddedText("BitCommand").PaddedText("");
    // The count 2 stands in both bytes, and the copy's word address precedes the bit address as in
    // the button's layout.
    expected.U8(0x84).U8(2).U8(2).U8(0);
    Address(expected, 1, 255, 200);
    Address(expected, 1, 3, 100);
    expected.U32(0).U32(0).U32(0).U32(0);
    EXPECT_EQ(expected.Bytes(), Store(m_record));
    EXPECT_EQ(expected.Bytes().size(), m_record.GetRecordSize());

    BitCommandRecord back = LoadedBack(expected.Bytes());
    EXPECT_EQ(5, back.OperationCode());
    EXPECT_EQ(2, back.WordCount());
    EXPECT_EQ(m_command.WordAddress(), back.WordAddress());
    EXPECT_EQ(m_command.OperationAddress(), back.OperationAddress());
}

// Operations 2 and 3 give the same operation byte and value word, so a load cannot tell them apart
// and returns 2. The bit button keeps the difference in its head's flag byte, which a command does
// not have. Operations 0 and 1 differ in the value word alone.
TEST_F(BitCommand410, EveryOperationReadsBackAndOperationThreeAsTwo)
{
    const struct
    {
        int32_t operation;
        uint8_t operationByte;
        uint32_t valueWord;
        int32_t readBack;
    } cases[] = {{0, 0xD0, 1, 0}, {1, 0xD0, 0, 1}, {2, 0xF0, 1, 2}, {3, 0xF0, 1, 2}, {4, 0xD0, 1, 4}};
    for (const auto& c : cases)
    {
        // A new record for each case, so no field from the previous operation can make the next
        // one pass.
        Command record;
        m_command.OperationCode() = c.operation;
        record.FromEditorObject(m_command);
        EXPECT_EQ(c.operationByte, record.m_Form.m_Operation.m_Flags) << c.operation;
        EXPECT_EQ(c.valueWord, record.m_Form.m_Operation.m_Enable) << c.operation;
        EXPECT_EQ(c.readBack, LoadedBack(Store(record)).OperationCode()) << c.operation;
    }
}

TEST_F(BitCommand410, AnAddressIsStoredAsTheDeviceManagerGivesIt)
{
    // device 2 counts in the upper word of its numbers, which format 4.10 does not store
    m_command.OperationAddress() = m_devices.Add(2, 1, 7, 4, "U");
    // Operation 0 serves only to fill the record; the four parts of the address are then checked
    // one by one, each with a different value, so that swapped fields show.
    Save(0);
    EXPECT_EQ(2, m_record.m_Form.m_OperatedBit.m_DeviceNumber);
    EXPECT_EQ(1, m_record.m_Form.m_OperatedBit.m_StationNumber);
    EXPECT_EQ(4, m_record.m_Form.m_OperatedBit.m_BitNumber);
    EXPECT_EQ(7u, m_record.m_Form.m_OperatedBit.m_AddressNumber);
    // Operation addresses count from 1, with 0 for none, while the list counts from 0, hence the -
    // 1. If the load gave back 0, the index would wrap and at() would throw instead of reading a
    // wrong entry.
    const DeviceAddress& registered = m_devices.m_addresses.at(LoadedBack(Store(m_record)).OperationAddress() - 1);
    EXPECT_EQ(2, registered.m_DeviceNumber);
    EXPECT_EQ(7u, registered.m_AddressNumber);
    EXPECT_EQ(4, registered.m_BitNumber);
}

TEST_F(BitCommand410, AnOperationWithoutALayoutIsRefusedOnSaveAndFailsTheLoad)
{
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    // One above the block copy's 5 and one below 0; each has to raise the error and show one
    // message.
    for (int32_t operation : {6, -1})
    {
        m_command.OperationCode() = operation;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { m_record.FromEditorObject(m_command); }, -1))
            << operation;
    }
    EXPECT_EQ(2, shown);
    // a kind part of code 53 has no known length
    m_record.m_Form.m_Header.m_Code = 53;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Store(m_record); }, -1));
    EXPECT_EQ(3, shown);
    // Has to run before the local counter goes out of scope, because the handler writes through
    // its address.
    AfxSetMessageBoxHandler(previous, previousContext);

    ExpectedBytes stored = HeadAndNoTrigger();
    // A section of consistent length, 16 bytes with two empty texts, so the unknown code is the
    // only thing wrong with these bytes.
    stored.U8(16).U8(53).U16(1).U32(0).U32(0).U32(0);
    Command loaded;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(stored.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); }); }, -1));
}

TEST_F(BitCommand410, TheFormatsTableMakesTheBitCommandAndItsEditorRecord)
{
    // The unique_ptr takes ownership of the created record, and the cast fails the test for a null
    // result as well as for another type.
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(521, 0));
    EXPECT_NE(nullptr, dynamic_cast<Command*>(record.get()));
    std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(521));
    EXPECT_NE(nullptr, dynamic_cast<BitCommandRecord*>(editor.get()));
}

TEST_F(BitCommand410, ItsExtentIsCheckedAndItsTargetIsAWordOfTheSecondMapOrAMissingAddress)
{
    Save(0);
    // 301 + 20 = 321, one past the screen width of 320. The anchor is assigned after the fill, so
    // the editor's start point of 40, 50 plays no part.
    m_record.m_Anchor = {301, 10};
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_TRUE(m_record.AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "301 + 20 is past 320";
    EXPECT_EQ(1, registry.m_ScreenSummary.m_SecondAddresses.GetCount());
    EXPECT_EQ(0u, registry.m_ScreenSummary.AddressProblemCount());

    // With no address and an anchor at the origin, this command adds one address problem and
    // nothing to the outside count, which stays at 1 from the first command.
    m_command.OperationAddress() = 0;
    m_command.NameText() = "Unaddressed";
    Command unaddressed;
    unaddressed.FromEditorObject(m_command);
    unaddressed.m_Anchor = {0, 0};
    EXPECT_TRUE(unaddressed.AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_EQ("Unaddressed", registry.m_ScreenSummary.FirstProblemName());
}
} // namespace CBitCommandFileRecord410Tests
