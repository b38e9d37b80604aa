// The format-4.10 bit button: its kind part after the button head against the layout tables (the
// 40-byte bit operation and the 52-byte block copy), each loaded and stored back byte for byte, the
// button mode and operations 2 and 3 in bit 2 of the head's flag byte, the operation numbers it
// shares with the bit command, and the operation codes without a layout refused and failing the load.
#include "Format410/Records/CBitButtonFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CBitCommandFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "ServiceDoubles.h"

namespace CBitButtonFileRecord410Tests
{
using Button = ser410::CBitButtonFileRecord;

// Selects bit 2 of m_OptionBits. The mode test below has it set for button mode 3 and clear for
// mode 2, and a bit button's operations 2 and 3 are told apart by it on loading.
constexpr uint8_t kButtonModeBit = 0x04;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Appends one eight-byte device reference: four single bytes and a 32-bit number. Bit 255 goes
// with a word address, as in the "W" address of the block copy test; a bit address carries its bit
// number, such as 3.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint8_t bit = 255, uint32_t number = 0)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// Stands in for the message box, so a refusal is counted and answered with IDOK instead of waiting
// for a user. The context registered with the handler must point to an int that outlives the
// registration.
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

class BitButton410 : public ::testing::Test
{
protected:
    // The points give the button a width of 109 - 10 = 99, which the extent test relies on. The
    // object counter is shared between records, so it is reset here; otherwise the number 1
    // expected in the stored bytes would depend on the tests run before.
    BitButton410()
    {
        m_button.m_TypeCode = 501;
        m_button.NameText() = "Pump";
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(109, 59);
        m_button.OperationAddress() = m_devices.Add(1, 0, 100, 3, "X");
        m_record.SetScreenKind(0);
        m_record.ResetObjectNumbers();
    }

    // Fills the record from the editor button and then takes the next object number, so a second
    // Save in one test stores a higher number. A button mode of -1 leaves the mode to the
    // operation: operation 3 then reads back as mode 3 and operation 2 as mode 2.
    void Save(int32_t operation, int32_t buttonMode = -1)
    {
        m_button.OperationCode() = operation;
        m_button.m_ButtonMode = buttonMode;
        m_record.FromEditorObject(m_button);
        m_record.AssignObjectNumber();
    }

    // The stored kind part: the bytes after the button head.
    std::string KindPart(const std::string& stored) const
    {
        // The qualified call gives the size of the button head alone; the unqualified one would
        // count the kind part as well. The size is that of m_record as it stands, so the bytes
        // passed in must come from m_record with its texts unchanged.
        return stored.substr(m_record.ser410::CButtonFileRecord::GetRecordSize());
    }

    // Loads the bytes into a fresh record, checks that storing it gives the same bytes and that
    // its reported size matches, then fills a new editor button from it. The screen kind has to be
    // set before the load, because a library screen's button head is eight bytes longer.
    BitButtonRecord LoadedBack(const std::string& bytes)
    {
        Button loaded;
        loaded.SetScreenKind(0);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        BitButtonRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // Must stay declared before m_devices, whose initializer uses m_services.m_process; members
    // are constructed in declaration order.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    BitButtonRecord m_button;
    Button m_record;
};

TEST_F(BitButton410, TheBitOperationIsAFortyByteKindPartAfterTheHead)
{
    m_button.CommentCheck() = 1;
    m_button.OperationOption() = 6;
    Save(1);
    const std::string stored = Store(m_record);
    ExpectedBytes expected;
    // The 16 is the length of this opening section: 8 bytes up to and including the flag word,
    // plus 4 for each empty string. The first 1 is the number taken in Save, the second the
    // comment check.
    expected.U8(16).U8(51).U16(1).U32(1).U32(0).U32(0); // quad, flag word, two empty strings
    expected.U8(0xD0).U8(0).U8(0).U8(0).U32(0).U32(0);  // operation 1: value word 0
    Address(expected, 1, 3, 100).U8(6).U8(0).U16(0);
    // 16 bytes of opening section, 12 of operation, 8 of address and 4 for the option block make
    // 40.
    EXPECT_EQ(40u, expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), KindPart(stored));
    EXPECT_EQ(stored.size(), m_record.GetRecordSize());

    BitButtonRecord back = LoadedBack(stored);
    EXPECT_EQ(1, back.OperationCode());
    // Compares what the device manager returned for the address, not the address itself, so it
    // needs the double to give the same value again for an address it already holds.
    EXPECT_EQ(m_button.OperationAddress(), back.OperationAddress());
    EXPECT_EQ(6, back.OperationOption());
    EXPECT_EQ(1u, back.CommentCheck());
    EXPECT_EQ("Pump", back.NameText());
}

TEST_F(BitButton410, TheBlockCopyIsAFiftyTwoByteKindPartWithTwoZeroReferencesAtItsEnd)
{
    m_button.WordAddress() = m_devices.Add(1, 0, 200, 255, "W");
    m_button.WordCount() = 3;
    m_button.CommentCheck() = 1;
    Save(5);
    const std::string stored = Store(m_record);
    ExpectedBytes expected;
    // The comment check takes 16 bits here, where the bit operation gives it 32, so the section is
    // still 16 bytes long.
    expected.U8(16).U8(52).U16(1).I16(1).I16(10).U32(0).U32(0);
    // The word count 3 is stored in two neighbouring bytes.
    expected.U8(0x84).U8(3).U8(3).U8(0);
    // The word address comes first and the operated bit second. With the two zero references the
    // sum is 16 + 4 + 8 + 8 + 16 = 52.
    Address(expected, 1, 255, 200);
    Address(expected, 1, 3, 100);
    expected.U32(0).U32(0).U32(0).U32(0);
    EXPECT_EQ(52u, expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), KindPart(stored));

    BitButtonRecord back = LoadedBack(stored);
    EXPECT_EQ(5, back.OperationCode());
    EXPECT_EQ(3, back.WordCount());
    EXPECT_EQ(m_button.WordAddress(), back.WordAddress());
    EXPECT_EQ(m_button.OperationAddress(), back.OperationAddress());
}

TEST_F(BitButton410, TheButtonModeAndOperationsTwoAndThreeLiveInBitTwoOfTheFlagByte)
{
    // A mode of 2 or 3 wins over the operation: operation 2 with mode 3 sets the bit and reads
    // back as operation 3. Operations 0 and 4 keep their own code whatever the bit says, and the
    // unknown mode 7 leaves the bit clear and reads back as mode 2.
    const struct
    {
        int32_t operation, buttonMode;
        bool modeBit;
        int32_t operationBack, modeBack;
    } cases[] = {
        {2, -1, false, 2, 2}, {3, -1, true, 3, 3}, {2, 3, true, 3, 3},
        {3, 2, false, 2, 2},  {0, 3, true, 0, 3},  {4, 7, false, 4, 2},
    };
    for (const auto& c : cases)
    {
        // Without this preset, a fill that only sets the bit and does not clear it would pass the
        // false cases.
        m_record.m_ButtonGeometry.m_OptionBits = kButtonModeBit; // an earlier fill does not decide
        Save(c.operation, c.buttonMode);
        EXPECT_EQ(c.modeBit, (m_record.m_ButtonGeometry.m_OptionBits & kButtonModeBit) != 0) << c.operation;
        BitButtonRecord back = LoadedBack(Store(m_record));
        EXPECT_EQ(c.operationBack, back.OperationCode()) << c.operation << " " << c.buttonMode;
        EXPECT_EQ(c.modeBack, back.m_ButtonMode) << c.operation << " " << c.buttonMode;
    }
}

// The order of the calls is what is tested: the first button takes 1, the second 2 and the command
// 3 from one counter. Resetting a record in between would start the count again.
TEST_F(BitButton410, ButtonsAndCommandsCountTheirOperationsTogetherInTheOrderTheyAreFilled)
{
    ser410::CBitCommandFileRecord command;
    BitCommandRecord commandEditor;
    Button second;
    second.SetScreenKind(0);
    Save(0);
    second.FromEditorObject(m_button);
    second.AssignObjectNumber();
    command.FromEditorObject(commandEditor);
    command.AssignObjectNumber();
    EXPECT_EQ(1, m_record.GetKindNumber());
    EXPECT_EQ(2, second.GetKindNumber());
    EXPECT_EQ(3, command.GetKindNumber());
}

TEST_F(BitButton410, AnOperationWithoutALayoutIsRefusedOnSaveAndFailsTheLoad)
{
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    // These lie on either side of the accepted range: 5, the block copy, is the highest operation
    // with a layout.
    for (int32_t operation : {6, -1})
    {
        m_button.OperationCode() = operation;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { m_record.FromEditorObject(m_button); }, -1))
            << operation;
    }
    EXPECT_EQ(2, shown);
    // The checks above are EXPECTs, so this line is reached even when one fails. Skipping it would
    // leave the handler holding a pointer to the local counter after the test has ended.
    AfxSetMessageBoxHandler(previous, previousContext);

    Save(0);
    std::string stored = Store(m_record);
    // The code is the second byte of the kind part, after the section length, hence the head's
    // size plus 1. Only the code changes, from 51 to 53, so the length byte cannot be the cause of
    // the failure.
    const size_t codeAt = m_record.ser410::CButtonFileRecord::GetRecordSize() + 1;
    stored[codeAt] = 53;
    Button loaded;
    loaded.SetScreenKind(0);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); }); }, -1));
}

TEST_F(BitButton410, TheFormatsTableMakesTheBitButtonAndItsEditorRecord)
{
    // The caller owns what the factory returns. The dynamic_cast gives null both for a wrong type
    // and for no record at all, so one check covers both.
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(501, 1));
    EXPECT_NE(nullptr, dynamic_cast<Button*>(record.get()));
    std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(501));
    EXPECT_NE(nullptr, dynamic_cast<BitButtonRecord*>(editor.get()));
}

// A rebuild's pass over a screen counts the bit button as a button, checks its extent (its anchor
// and stored size) against the screen's, files its target as a word of the second map, and counts a
// target without an address under the part's name, as the other buttons and the bit command do.
TEST_F(BitButton410, ItCountsAsAButtonWithItsExtentCheckedAndItsTargetAWordOfTheSecondMapOrAMissingAddress)
{
    Save(0);
    // Set after the fill, so the position tested does not depend on the editor button's own start
    // point. 250 + 99 = 349 lies outside a screen 320 wide.
    m_record.m_Anchor = {250, 10};
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    EXPECT_TRUE(m_record.AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.ButtonCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "250 + the width 99 is past 320";
    EXPECT_EQ(1, registry.m_ScreenSummary.m_SecondAddresses.GetCount());
    EXPECT_EQ(0u, registry.m_ScreenSummary.AddressProblemCount());

    // 0 stands for no address. The new end point makes the button 30 by 20, which fits at the
    // origin, so the missing address is the one new problem.
    m_button.OperationAddress() = 0;
    m_button.NameText() = "Unaddressed";
    m_button.m_EndPoint = CPoint(40, 40);
    Button unaddressed;
    unaddressed.SetScreenKind(0);
    unaddressed.FromEditorObject(m_button);
    unaddressed.m_Anchor = {0, 0};
    // The same registry is used again, so its counts add up: two buttons, but still one outside
    // the screen.
    EXPECT_TRUE(unaddressed.AddCrossReferences(0, registry));
    EXPECT_EQ(2u, registry.m_ScreenSummary.ButtonCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_EQ("Unaddressed", registry.m_ScreenSummary.FirstProblemName());
}
} // namespace CBitButtonFileRecord410Tests
