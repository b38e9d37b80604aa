// The format-4.10 key button and key command against bytes built from the key operation's layout
// table: the constant layout of part code 51 with the key's code and argument, the fixed
// pseudo-address and the action code, and no key texts after them; the action codes as stored; the
// code-51 numbers the key, bit and word records count together; and the look-ahead bytes that tell
// a stored key, bit or word record of part code 51 apart.
#include "Format410/Records/CKeyButtonFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Parts410Goldens.h"
#include "Format410/Records/CBitButtonFileRecord.h"
#include "Format410/Records/CKeyCommandFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/CWordButtonFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "ServiceDoubles.h"

namespace KeyOperations410Tests
{
using Button = ser410::CKeyButtonFileRecord;
using Command = ser410::CKeyCommandFileRecord;

// Set, the bit reads back as button mode 3; clear, as mode 2.
constexpr uint8_t kButtonModeBit = 0x04;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The key operation after its texts: value block, pseudo-address, count block.
ExpectedBytes& KeyBlocks(ExpectedBytes& bytes, int32_t code, int32_t argument, uint8_t action)
{
    // Appends to the caller's buffer and returns that same buffer, so it can end a chain that a
    // test has begun.
    return bytes.Raw(golden410::KeyBlocks(code, argument, action));
}

// Holds one key button as the editor has it and the file record it is saved through. Tests change
// a field of the button, save it and read the bytes back into a fresh editor record.
class KeyOperations410 : public ::testing::Test
{
protected:
    KeyOperations410()
    {
        m_button.m_TypeCode = 504;
        m_button.NameText() = "Enter";
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(109, 59);
        m_button.KeyCode() = 65;
        m_button.KeyArgument() = 1;
        // Action code 1 is stored as 0 and read back as 1, which is why the expected bytes hold 0
        // where the editor holds 1.
        m_button.KeyTarget() = 1;
        m_record.SetScreenKind(0);
        // The counter behind the object numbers is shared between records, so it is reset here for
        // the first number of each test to be 1.
        m_record.ResetObjectNumbers();
    }

    // The order matters: the record takes over the editor's values, then gets its number, and only
    // then is stored, since the number is part of the bytes.
    std::string SaveButton()
    {
        m_record.FromEditorObject(m_button);
        m_record.AssignObjectNumber();
        return Store(m_record);
    }

    // Besides returning the editor's view, it checks that the loaded record stores the same bytes
    // again and reports their length as its size. Each test that reads a button back therefore
    // checks the whole record too.
    KeyButtonRecord ButtonBack(const std::string& bytes)
    {
        Button loaded;
        loaded.SetScreenKind(0);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        KeyButtonRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    // Built from the process of m_services, so it has to be declared after it.
    DeviceManagerDouble m_devices{m_services.m_process};
    KeyButtonRecord m_button;
    Button m_record;
};

TEST_F(KeyOperations410, AKeyButtonStoresFortyBytesAfterItsHead)
{
    const std::string stored = SaveButton();
    // The qualified call bypasses the override and gives the size of the common button head alone,
    // which is where the key's own part begins.
    const uint32_t head = m_record.ser410::CButtonFileRecord::GetRecordSize();
    ExpectedBytes expected;
    // The first byte is the length of this block, 1 + 1 + 2 + 4 + 4 + 4 = 16. The key blocks add
    // 24 more, which makes the 40 bytes checked below.
    expected.U8(16).U8(51).U16(1).U32(0).U32(0).U32(0);
    KeyBlocks(expected, 65, 1, 0);
    EXPECT_EQ(40u, expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), stored.substr(head));
    EXPECT_EQ(stored.size(), m_record.GetRecordSize());

    KeyButtonRecord back = ButtonBack(stored);
    EXPECT_EQ(65, back.KeyCode());
    EXPECT_EQ(1, back.KeyArgument());
    EXPECT_EQ(1, back.KeyTarget());
    EXPECT_EQ(504, back.m_TypeCode);
    EXPECT_EQ("Enter", back.NameText());
}

TEST_F(KeyOperations410, ActionCodesTwoAndSixToEightAreStoredAsTheyAreAndEveryOtherAsZeroReadAsOne)
{
    // Codes outside 2, 6, 7 and 8 do not survive the trip: 3 is stored as 0 and comes back as 1,
    // just as 0 does.
    const struct
    {
        uint8_t editor, stored, back;
    } cases[] = {{1, 0, 1}, {2, 2, 2}, {3, 0, 1}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {0, 0, 1}};
    for (const auto& c : cases)
    {
        m_button.KeyTarget() = c.editor;
        const std::string stored = SaveButton();
        // The action code is the third byte from the end of the record. The cast keeps a signed
        // char from spoiling the comparison.
        EXPECT_EQ(c.stored, static_cast<uint8_t>(stored[stored.size() - 3])) << int(c.editor);
        EXPECT_EQ(c.back, ButtonBack(stored).KeyTarget()) << int(c.editor);
    }
}

TEST_F(KeyOperations410, TheButtonModeLivesInBitTwoOfTheFlagByteAndMinusOneLeavesIt)
{
    // Mode 3 sets the bit, mode 2 clears it, and -1 keeps what the record already had. The value
    // read back is 3 or 2 and not -1: a set bit saved with -1 returns as 3.
    const struct
    {
        uint8_t bitBefore;
        int32_t mode;
        bool bitAfter;
    } cases[] = {{0, 3, true}, {kButtonModeBit, 2, false}, {kButtonModeBit, -1, true}, {0, -1, false}};
    for (const auto& c : cases)
    {
        // The starting bit is put into the record itself, because the editor's mode only changes
        // it on the way through SaveButton.
        m_record.m_ButtonGeometry.m_OptionBits = c.bitBefore;
        m_button.m_ButtonMode = c.mode;
        const std::string stored = SaveButton();
        EXPECT_EQ(c.bitAfter, (m_record.m_ButtonGeometry.m_OptionBits & kButtonModeBit) != 0) << c.mode;
        EXPECT_EQ(c.bitAfter ? 3 : 2, ButtonBack(stored).m_ButtonMode) << c.mode;
    }
}

TEST_F(KeyOperations410, AKeyCommandStoresItsNameAndCommentWithTheKeyAndNoKeyTexts)
{
    KeyCommandRecord editor;
    editor.NameText() = "Esc";
    editor.m_Comment = "leave";
    editor.m_KeyCode = 27;
    editor.m_KeyArgument = 5;
    editor.m_KeyTarget = 7;
    // Filled to show that the key text leaves no trace: the exact comparison of bytes below would
    // fail if it were written.
    editor.m_KeyTextA = "not stored";
    Command command;
    // The expected bytes hold number 1 both in the command head and in the code-51 block, so
    // counting has to start afresh.
    command.ResetObjectNumbers();
    command.FromEditorObject(editor);
    command.AssignObjectNumber();
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(1).U32(0).U32(0);           // command head
    expected.U32(0).U32(0).U8(3).U8(0).U16(0);             // trigger block of no condition
    // The length covers the 8 fixed bytes and both padded texts: "Esc" fits in 4 with its
    // terminator and "leave" takes 8, so 20.
    expected.U8(8 + 4 + 8).U8(51).U16(1).U32(0).PaddedText("Esc").PaddedText("leave");
    KeyBlocks(expected, 27, 5, 7);
    const std::string stored = Store(command);
    EXPECT_EQ(expected.Bytes(), stored);
    EXPECT_EQ(stored.size(), command.GetRecordSize());

    Command loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    KeyCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ("Esc", back.NameText());
    EXPECT_EQ("leave", back.m_Comment);
    EXPECT_EQ(27, back.m_KeyCode);
    EXPECT_EQ(5, back.m_KeyArgument);
    EXPECT_EQ(7, back.m_KeyTarget);
}

TEST_F(KeyOperations410, KeyBitAndWordRecordsNumberCodeFiftyOneTogether)
{
    SaveButton(); // 1
    Button second;
    second.SetScreenKind(0);
    second.FromEditorObject(m_button);
    second.AssignObjectNumber(); // 2
    WordButtonRecord wordEditor;
    wordEditor.m_TypeCode = 502;
    ser410::CWordButtonFileRecord word;
    word.SetScreenKind(0);
    // The word button has its number after this call alone, whereas the key button and key command
    // need AssignObjectNumber. Moving this line would change the numbers expected below.
    word.FromEditorObject(wordEditor); // 3
    Command command;
    command.FromEditorObject(KeyCommandRecord());
    command.AssignObjectNumber(); // 4
    EXPECT_EQ(1, m_record.GetKindNumber());
    EXPECT_EQ(2, second.GetKindNumber());
    EXPECT_EQ(3, word.GetKindNumber());
    EXPECT_EQ(4, command.GetKindNumber());
}

// The document reads the byte at the kind part's head plus its length and the byte two places later
// to choose the record of part code 51: each record's own bytes lead back to its own kind.
TEST_F(KeyOperations410, TheLookAheadBytesOfEachCodeFiftyOneRecordNameItsKind)
{
    BitButtonRecord bitEditor;
    bitEditor.m_TypeCode = 501;
    ser410::CBitButtonFileRecord bit;
    bit.SetScreenKind(0);
    bit.FromEditorObject(bitEditor);
    WordButtonRecord wordEditor;
    wordEditor.m_TypeCode = 502;
    ser410::CWordButtonFileRecord word;
    word.SetScreenKind(0);
    word.FromEditorObject(wordEditor);
    m_record.FromEditorObject(m_button);
    KeyCommandRecord keyEditor;
    Command keyCommand;
    keyCommand.FromEditorObject(keyEditor);

    const struct
    {
        CFileRecord* record;
        // Where the block with part code 51 starts. For the three buttons it follows the common
        // button head; for the command it follows the 12-byte head and the 12-byte trigger block,
        // hence 24.
        uint32_t kindPartAt;
        uint8_t entryClass;
        int32_t typeCode;
    } cases[] = {
        {&bit, bit.ser410::CButtonFileRecord::GetRecordSize(), 7, 501},
        {&word, word.ser410::CButtonFileRecord::GetRecordSize(), 7, 502},
        {&m_record, m_record.ser410::CButtonFileRecord::GetRecordSize(), 7, 504},
        {&keyCommand, 24, 2, 537},
    };
    for (const auto& c : cases)
    {
        const std::string part = Store(*c.record).substr(c.kindPartAt);
        ASSERT_EQ(51, static_cast<uint8_t>(part[1])) << c.typeCode;
        const uint8_t length = static_cast<uint8_t>(part[0]);
        // The first byte of the block is its own length, so part[length] is the first byte after
        // it. For the key button with length 16 these are bytes 16 and 18 of the part. The middle
        // byte is passed as 0, so the choice must not depend on it.
        const uint8_t lookAhead[3] = {static_cast<uint8_t>(part[length]), 0, static_cast<uint8_t>(part[length + 2])};
        EXPECT_EQ(c.typeCode, ser410::CRecordFactory::PartTypeCode(c.entryClass, 51, lookAhead));
    }
}

TEST_F(KeyOperations410, TheButtonTakesTriggerKindsZeroToTwoAndSixTheCommandThreeToSix)
{
    Command command;
    // Kind 6 is the one both accept, and 64 stands for a value neither takes.
    for (int32_t kind : {0, 1, 2, 3, 6, 64})
    {
        EXPECT_EQ(kind <= 2 || kind == 6, m_record.IsSupportedType(kind) != FALSE) << kind;
        EXPECT_EQ(kind >= 3 && kind <= 6, command.IsSupportedType(kind) != FALSE) << kind;
    }
}

TEST_F(KeyOperations410, TheButtonsGeneralRowReadsBackUnchanged)
{
    m_services.m_screenSizes[m_button.m_OwnerKey] = POINT{320, 240};
    // a button whose own address the panel reads carries it at the row's end
    m_button.PartAppearanceRecord::m_CommonAddressMode = 2;
    m_button.m_ReferenceHandle = m_devices.Add(1, 0, 400, 255, "D400");
    KeyButtonRecord buttonRead(m_button);
    // The handle is cleared in the copy, so it can be right afterwards only if the row brought the
    // address back.
    buttonRead.m_ReferenceHandle = 0;
    EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(m_record, m_button, buttonRead, CsvRowRoundTrip410::kGeneralRow));
    // Handles count from one, so handle 1 is entry 0 of the double's list.
    EXPECT_EQ(400u, m_devices.m_addresses.at(buttonRead.m_ReferenceHandle - 1).m_AddressNumber);
}

TEST_F(KeyOperations410, TheFormatsTableMakesBothKeyRecordsAndTheirEditorRecords)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    std::unique_ptr<CFileRecord> button(factory.CreateRecord(504, 0));
    // Type code 537 is the key command and 504 the key button; the file record and the editor
    // record of a type must come from the same code, or a load would fill the wrong editor class.
    std::unique_ptr<CFileRecord> command(factory.CreateRecord(537, 0));
    EXPECT_NE(nullptr, dynamic_cast<Button*>(button.get()));
    EXPECT_NE(nullptr, dynamic_cast<Command*>(command.get()));
    std::unique_ptr<ScreenObjectRecord> buttonEditor(factory.CreateEditorRecord(504));
    std::unique_ptr<ScreenObjectRecord> commandEditor(factory.CreateEditorRecord(537));
    EXPECT_NE(nullptr, dynamic_cast<KeyButtonRecord*>(buttonEditor.get()));
    EXPECT_NE(nullptr, dynamic_cast<KeyCommandRecord*>(commandEditor.get()));
}
} // namespace KeyOperations410Tests
