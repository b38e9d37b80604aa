// The format-4.10 word button and word command against bytes built from the word operation's layout
// tables: the constants (51), the copy (52) and the arithmetic and logic operations (56, 57) after the
// button head or the command head and trigger block, each loaded and stored back byte for byte and
// given back to the editor; the data-type codes and operation sub-codes; the button mode; the
// operation numbers the word and bit records count together; the editor kinds without a layout refused; and
// a loaded operation code without a layout failing the load and refused on save.
#include "Format410/Records/CWordButtonFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Parts410Goldens.h"
#include "Format410/Records/CBitButtonFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/CWordCommandFileRecord.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "ServiceDoubles.h"

namespace WordOperations410Tests
{
using Button = ser410::CWordButtonFileRecord;
using Command = ser410::CWordCommandFileRecord;

// The bit of the geometry's option bits that the test with button mode 3 expects to find set.
constexpr uint8_t kButtonModeBit = 0x04;

// Runs the record through a storing archive and gives the raw bytes, so a test can compare, cut or
// alter them before loading them again.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// A template because the button and the command records are both loaded this way; the record's
// contents come from the bytes alone.
template <class Record> void LoadInto(Record& record, const std::string& bytes)
{
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record.Serialize(ar); });
}

// One stored device address takes 8 bytes: device, 0, bit, 0 and a 32-bit number. D300 is 1, 0,
// 255, 0, 300, and the defaults give the address of no device. The same builder is returned so
// that further fields can be chained on.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint8_t bit = 255, uint32_t number = 0)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The command head of an unnumbered command and the trigger block of no condition.
ExpectedBytes CommandHeadAndNoTrigger()
{
    ExpectedBytes bytes;
    return bytes.Raw(golden410::CommandHead(0));
}

// Takes the place of the message box: the context pointer must be an int, which counts the
// messages, and IDOK answers them without a window.
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

// Each test starts with a button and a command that both write to D300, and with a new button
// record. A test changes the editor objects, takes them into a record and compares the stored
// bytes, then reads those bytes back through a second record.
class WordOperations410 : public ::testing::Test
{
protected:
    WordOperations410()
    {
        // Add gives a key, and the editor objects hold such keys. The stored bytes hold the device
        // itself, so the tests expect device 1, bit 255 and number 300 for this one.
        m_destination = m_devices.Add(1, 0, 300, 255, "D300");
        m_source = m_devices.Add(1, 0, 310, 255, "D310");
        m_operand = m_devices.Add(1, 0, 320, 255, "D320");
        // 502 and 522 are the type codes for which the format's record factory makes the word
        // button and the word command.
        m_button.m_TypeCode = 502;
        m_button.NameText() = "Preset";
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(109, 59);
        m_button.DestinationAddress() = m_destination;
        m_command.m_TypeCode = 522;
        m_command.NameText() = "ab";
        m_command.m_StartPoint = CPoint(40, 50);
        m_command.DestinationAddress() = m_destination;
        Renew();
    }

    // A new button record with the operation counters back at 0.
    void Renew()
    {
        // Replacing the record drops everything an earlier case left in it. The editor objects are
        // not renewed, so values set on m_button carry over from case to case.
        m_record = std::make_unique<Button>();
        m_record->SetScreenKind(0);
        // The counters outlive a single record. Without the reset the number in bytes 2 and 3 of
        // the operation head would depend on earlier saves, and the expected 1 would not hold.
        m_record->ResetObjectNumbers();
    }

    // Follows the order of a save: the editor object is taken into the record, then the object
    // number is assigned. The operation and the data type are set here; the operands must be set
    // before the call.
    void SaveButton(int32_t operation, int32_t dataType = 0)
    {
        m_button.OperationCode() = operation;
        m_button.DataType() = static_cast<uint32_t>(dataType);
        m_record->FromEditorObject(m_button);
        m_record->AssignObjectNumber();
    }

    std::string ButtonKindPart()
    {
        // The qualified call passes over the word button's own size and gives that of the common
        // button head, so the substring starts at the first byte of the operation head.
        return Store(*m_record).substr(m_record->ser410::CButtonFileRecord::GetRecordSize());
    }

    // Loads into a separate record, so nothing of the saved one can hide a field that was not
    // read. Storing it again must give the same bytes, and its reported size must match them,
    // before the editor object is filled.
    WordButtonRecord ButtonBack(const std::string& bytes)
    {
        Button loaded;
        loaded.SetScreenKind(0);
        LoadInto(loaded, bytes);
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        WordButtonRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // The same check for a command, which needs no screen kind set before it is loaded.
    WordCommandRecord CommandBack(const std::string& bytes)
    {
        Command loaded;
        LoadInto(loaded, bytes);
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        WordCommandRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    // Built from the process double inside m_services, so it has to stay declared after it:
    // members are constructed in the order of declaration.
    DeviceManagerDouble m_devices{m_services.m_process};
    uint32_t m_destination = 0;
    uint32_t m_source = 0;
    uint32_t m_operand = 0;
    WordButtonRecord m_button;
    WordCommandRecord m_command;
    std::unique_ptr<Button> m_record;
};

TEST_F(WordOperations410, AConstantWriteIsAThirtyTwoBytePartAfterTheButtonHead)
{
    m_button.ItemCount() = 1;
    m_button.SetFirstValue(1234);
    SaveButton(0);
    ExpectedBytes expected;
    // The first byte is the size of this head: 1 + 1 + 2 + 4 + 4 + 4 = 16 with two empty texts.
    // The second is the operation code and the next two are the operation number.
    expected.U8(16).U8(51).U16(1).U32(0).U32(0).U32(0); // head, flag, two empty texts
    // 0xC2 is 0xC0 with the code 2 of data type 0. Two 32-bit constants follow even when the
    // operation uses one, the second then being 0.
    expected.U8(0xC2).U8(0).U8(0).U8(0).U32(1234).U32(0);
    Address(expected, 1, 255, 300).U8(1).U8(0).U16(0);
    // 16 bytes of head, 4 of type bytes, 8 of constants, 8 of address and 4 of count make 40.
    EXPECT_EQ(32u + 8u, expected.Bytes().size()); // with the two empty texts
    EXPECT_EQ(expected.Bytes(), ButtonKindPart());
    EXPECT_EQ(Store(*m_record).size(), m_record->GetRecordSize());

    WordButtonRecord back = ButtonBack(Store(*m_record));
    EXPECT_EQ(0, back.OperationCode());
    EXPECT_EQ(1234.0, back.FirstValue());
    EXPECT_EQ(1u, back.ItemCount());
    EXPECT_EQ(m_destination, back.DestinationAddress());
    EXPECT_EQ(2, back.m_ButtonMode);
    EXPECT_EQ("Preset", back.NameText());
}

TEST_F(WordOperations410, TwoRealConstantsOfOperationThreeSetTheButtonModeBitAndReadBackAsThree)
{
    m_button.ItemCount() = 3;
    m_button.HexadecimalFlag() = 1;
    // 1.5 and -2.25 are exact in a 32-bit float, so the values read back can be compared for
    // equality as doubles.
    m_button.SetFirstValue(1.5);
    m_button.SetSecondValue(-2.25);
    m_button.m_ButtonMode = 3;
    SaveButton(3, 6);
    ExpectedBytes expected;
    expected.U8(16).U8(51).U16(1).U32(0).U32(0).U32(0);
    // 0xED is 0xC0, the code 13 of the real type and bit 0x20. That bit and the 1 after it are
    // both clear in the plain constant write, which has neither a second value nor the hexadecimal
    // flag.
    expected.U8(0xED).U8(1).U8(0).U8(0).F32(1.5f).F32(-2.25f);
    Address(expected, 1, 255, 300).U8(6).U8(0).U16(0); // three values of two words
    EXPECT_EQ(expected.Bytes(), ButtonKindPart());
    EXPECT_NE(0, m_record->m_ButtonGeometry.m_OptionBits & kButtonModeBit);

    WordButtonRecord back = ButtonBack(Store(*m_record));
    EXPECT_EQ(3, back.OperationCode());
    EXPECT_EQ(3, back.m_ButtonMode);
    EXPECT_EQ(6u, back.DataType());
    EXPECT_EQ(1u, back.HexadecimalFlag());
    EXPECT_EQ(3u, back.ItemCount());
    EXPECT_EQ(1.5, back.FirstValue());
    EXPECT_EQ(-2.25, back.SecondValue());
}

TEST_F(WordOperations410, EachDataTypeStoresItsCodeAndCountsItsWords)
{
    const struct
    {
        // The editor's data type, its code in the low bits of the type byte, and the words one
        // value takes.
        int32_t dataType;
        uint8_t code;
        uint8_t words;
    } cases[] = {{0, 2, 1}, {1, 3, 1}, {2, 10, 2}, {3, 11, 2}, {4, 1, 1}, {5, 9, 2}, {6, 13, 2}};
    for (const auto& c : cases)
    {
        Renew();
        // With four items the stored count shows the width of the type: 4 for one-word types and 8
        // for two-word types. Reading back has to divide by that width to return to 4.
        m_button.ItemCount() = 4;
        SaveButton(0, c.dataType);
        const std::string part = ButtonKindPart();
        // Offset 16 is the type byte, the first one after the 16-byte head.
        EXPECT_EQ(0xC0 | c.code, static_cast<uint8_t>(part[16])) << c.dataType;
        // Offset 36 is the count: 16 bytes of head, 4 of type bytes, 8 of constants and 8 of
        // address come before it.
        EXPECT_EQ(4 * c.words, static_cast<uint8_t>(part[36])) << c.dataType;
        WordButtonRecord back = ButtonBack(Store(*m_record));
        EXPECT_EQ(static_cast<uint32_t>(c.dataType), back.DataType());
        EXPECT_EQ(4u, back.ItemCount()) << c.dataType;
    }
}

TEST_F(WordOperations410, ArithmeticAndLogicStoreTheirSubCodesAndOperands)
{
    const struct
    {
        // The type byte is 0x80 with the data type's code, so type 3 with code 11 gives 0x8B. The
        // logic operation 13 on a real stores no code, only 0x80, and so reads back as data type
        // 0; this is why the expected type has its own column.
        int32_t operation, dataType;
        uint8_t code, subCode, typeByte;
        int32_t dataTypeBack;
    } cases[] = {
        {6, 3, 56, 1, 0x8B, 3},  {7, 0, 56, 2, 0x82, 0}, {10, 6, 56, 5, 0x8D, 6},
        {11, 1, 57, 2, 0x83, 1}, {12, 0, 57, 1, 0x82, 0}, {13, 6, 57, 3, 0x80, 0}, // no real logic
    };
    // The two keys are crossed on purpose for the bytes below: the first stored address is the
    // editor's operand address, D310, and the source address, D320, is stored only when the second
    // operand is an address.
    m_button.SourceAddress() = m_operand;
    m_button.OperandAddress() = m_source;
    for (const auto& c : cases)
    {
        Renew();
        m_button.OperandIsAddress() = 0;
        // An integer type cuts the constant toward zero, so -1.5 is stored as -1 and not as -2.
        // The real case keeps 2.5, also in the last row, where the type byte no longer says that
        // it is a real.
        m_button.SetFirstValue(c.dataType == 6 ? 2.5 : -1.5);
        SaveButton(c.operation, c.dataType);
        ExpectedBytes expected;
        expected.U8(16).U8(c.code).U16(1).U32(0).U32(0).U32(0);
        expected.U8(c.typeByte).U8(0).U8(c.subCode).U8(0);
        Address(expected, 1, 255, 310);
        if (c.dataType == 6)
            expected.F32(2.5f).U32(0);
        else
            expected.I32(-1).U32(0);
        Address(expected, 1, 255, 300);
        // 16 bytes of head, 4 of type bytes, 8 of address, 8 for the constant and 8 of address
        // make 44.
        EXPECT_EQ(36u + 8u, expected.Bytes().size());
        EXPECT_EQ(expected.Bytes(), ButtonKindPart()) << c.operation;
        WordButtonRecord back = ButtonBack(Store(*m_record));
        EXPECT_EQ(c.operation, back.OperationCode());
        EXPECT_EQ(static_cast<uint32_t>(c.dataTypeBack), back.DataType()) << c.operation;
        EXPECT_EQ(m_source, back.OperandAddress()) << c.operation;
    }

    // an operand address: bit 6 of the type byte, the address in place of the constant
    Renew();
    m_button.OperandIsAddress() = 1;
    SaveButton(8, 1);
    ExpectedBytes expected;
    // 0xC3 is 0x80, the address bit 0x40 and the code 3 of data type 1. An address is as long as
    // the 8 bytes of the constant it replaces, so the part keeps its length.
    expected.U8(16).U8(56).U16(1).U32(0).U32(0).U32(0).U8(0xC3).U8(0).U8(3).U8(0);
    Address(expected, 1, 255, 310);
    Address(expected, 1, 255, 320);
    Address(expected, 1, 255, 300);
    EXPECT_EQ(expected.Bytes(), ButtonKindPart());
    WordButtonRecord back = ButtonBack(Store(*m_record));
    EXPECT_EQ(1u, back.OperandIsAddress());
    EXPECT_EQ(m_operand, back.SourceAddress());
}

TEST_F(WordOperations410, AnExtendedCopyStoresItsElementSizeAndTotalWordsModulo256)
{
    m_button.SourceAddress() = m_source;
    m_button.CommentFlag() = 1;
    // 200 items of 2 words are 400 words, and the count byte keeps 400 - 256 = 144. Reading back
    // gives 144 / 2 = 72 items, so the item count does not survive once the total passes 255
    // words.
    m_button.WordsPerItem() = 2;
    m_button.ItemCount() = 200;
    m_button.FirstExtraFlag() = 1;
    m_button.FirstExtraAddress() = m_operand;
    SaveButton(5);
    ExpectedBytes expected;
    expected.U8(16).U8(52).U16(1).I16(1).I16(10).U32(0).U32(0);
    expected.U8(0x81).U8(2).U8(144).U8(0);
    Address(expected, 1, 255, 310);
    Address(expected, 1, 255, 300);
    Address(expected, 1, 255, 320);
    Address(expected); // the second extra address, unused: no device
    EXPECT_EQ(44u + 8u, expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), ButtonKindPart());

    WordButtonRecord back = ButtonBack(Store(*m_record));
    EXPECT_EQ(5, back.OperationCode());
    EXPECT_EQ(1u, back.CommentFlag());
    EXPECT_EQ(2u, back.WordsPerItem());
    EXPECT_EQ(72u, back.ItemCount()); // 144 words of two-word items
    EXPECT_EQ(1u, back.FirstExtraFlag());
    EXPECT_EQ(m_source, back.SourceAddress());
}

TEST_F(WordOperations410, AWordCommandStoresTheOperationWithItsNameAndComment)
{
    m_command.m_Comment = "note";
    m_command.SetFirstValue(7);
    m_command.ItemCount() = 1;
    Command record;
    record.ResetObjectNumbers();
    record.FromEditorObject(m_command);
    ExpectedBytes expected = CommandHeadAndNoTrigger();
    // The head's size grows with its texts: 20 here, against 16 for the two empty texts of the
    // button.
    expected.U8(4 + 8 + 8).U8(51).U16(1).U32(0).PaddedText("ab").PaddedText("note");
    expected.U8(0xC2).U8(0).U8(0).U8(0).U32(7).U32(0);
    Address(expected, 1, 255, 300).U8(1).U8(0).U16(0);
    const std::string stored = Store(record);
    EXPECT_EQ(expected.Bytes(), stored);
    EXPECT_EQ(stored.size(), record.GetRecordSize());

    WordCommandRecord back = CommandBack(stored);
    EXPECT_EQ(0, back.OperationCode());
    EXPECT_EQ("ab", back.NameText());
    EXPECT_EQ("note", back.m_Comment);
    EXPECT_EQ(7.0, back.FirstValue());
}

// An editor operation without a layout (the button's 1, 4 and 14, the command's 3 too) is refused with
// the part's name rather than saved as the constant operation the form holds as constructed.
TEST_F(WordOperations410, EditorKindsWithoutALayoutAreRefusedWithThePartsName)
{
    CString shownText;
    // The lambda captures nothing, so it converts to the plain function pointer the handler needs;
    // the string reaches it through the context pointer.
    const auto keepText = [](const AFX_MESSAGEBOX_REQUEST& request, void* shown)
    {
        *static_cast<CString*>(shown) = request.lpszText;
        return IDOK;
    };
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(keepText, &shownText, &previousContext);
    for (int32_t operation : {1, 3, 4, 14})
    {
        Renew();
        // The button has a layout for operation 3 and the command has none, so only the command
        // must refuse it.
        const bool buttonStores = operation == 3;
        EXPECT_EQ(!buttonStores, ArchiveImage::RaisesArchiveError([&] { SaveButton(operation); }, -1)) << operation;
        m_command.OperationCode() = operation;
        Command command;
        // Emptied after the button's attempt, so the text checked below can come only from the
        // command, whose name is "ab".
        shownText.Empty();
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { command.FromEditorObject(m_command); }, -1))
            << operation;
        EXPECT_NE(-1, shownText.Find("(ab)")) << "the message names the part: " << static_cast<LPCSTR>(shownText);
    }
    // The handler's context points to a local string, so the earlier handler has to be back before
    // this test returns.
    AfxSetMessageBoxHandler(previous, previousContext);
}

// The counters belong to the stored operation code and not to the record class. The arithmetic
// command therefore starts at 1 although a constant write was saved before it.
TEST_F(WordOperations410, WordAndBitRecordsNumberEachOperationCodeTogether)
{
    Command command;
    BitButtonRecord bitEditor;
    bitEditor.m_TypeCode = 501;
    ser410::CBitButtonFileRecord bit;
    bit.SetScreenKind(0);
    SaveButton(0);                   // constants: 1
    m_command.OperationCode() = 6;   // arithmetic: 1
    command.FromEditorObject(m_command);
    bit.FromEditorObject(bitEditor); // the bit operation counts with the constants: 2
    bit.AssignObjectNumber();
    Button second;
    second.SetScreenKind(0);
    // The operation number is taken in FromEditorObject: this record reads 3 without a call of
    // AssignObjectNumber, and the calls made for the two earlier ones used up no number.
    second.FromEditorObject(m_button); // 3
    EXPECT_EQ(1, m_record->GetKindNumber());
    EXPECT_EQ(1, command.GetKindNumber());
    EXPECT_EQ(2, bit.GetKindNumber());
    EXPECT_EQ(3, second.GetKindNumber());
}

TEST_F(WordOperations410, AnOperationCodeWithoutALayoutFailsTheLoadAndIsRefusedOnSave)
{
    SaveButton(0);
    std::string button = Store(*m_record);
    // The operation code is the second byte of the operation head, directly after the size byte;
    // the rest of the stored button stays valid.
    button[m_record->ser410::CButtonFileRecord::GetRecordSize() + 1] = 53;
    Button loadedButton;
    loadedButton.SetScreenKind(0);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { LoadInto(loadedButton, button); }, -1));

    Command command;
    command.FromEditorObject(m_command);
    std::string stored = Store(command);
    const size_t codeAt = CommandHeadAndNoTrigger().Bytes().size() + 1;
    stored[codeAt] = 50;
    Command loadedCommand;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { LoadInto(loadedCommand, stored); }, -1));

    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    // The codes are set directly in the forms, as FromEditorObject refuses an operation without a
    // layout and could not bring a record into this state.
    m_record->m_Form.m_Head.m_Code = 53;
    command.m_Form.m_Head.m_Code = 0;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Store(*m_record); }, -1));
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Store(command); }, -1));
    // One message for each of the two refused saves; the failed loads above ran before the
    // counting handler was set.
    EXPECT_EQ(2, shown);
    AfxSetMessageBoxHandler(previous, previousContext);
}

TEST_F(WordOperations410, TheButtonTakesTriggerKindsZeroToTwoAndSixTheCommandThreeToSix)
{
    Command command;
    // The list steps over both ends of each range. Kind 6 is the only one here that both records
    // accept, and 64 and 65 are refused by both.
    for (int32_t kind : {0, 1, 2, 3, 4, 5, 6, 64, 65})
    {
        const bool buttonKind = kind <= 2 || kind == 6;
        EXPECT_EQ(buttonKind, m_record->IsSupportedType(kind) != FALSE) << kind;
        EXPECT_EQ(kind >= 3 && kind <= 6, command.IsSupportedType(kind) != FALSE) << kind;
    }
}

TEST_F(WordOperations410, TheFormatsTableMakesBothWordRecordsAndTheirEditorRecords)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    // The factory hands over a new object as a base pointer, which the caller owns; the
    // dynamic_cast then proves which class was made.
    std::unique_ptr<CFileRecord> button(factory.CreateRecord(502, 1));
    std::unique_ptr<CFileRecord> command(factory.CreateRecord(522, 1));
    EXPECT_NE(nullptr, dynamic_cast<Button*>(button.get()));
    EXPECT_NE(nullptr, dynamic_cast<Command*>(command.get()));
    std::unique_ptr<ScreenObjectRecord> buttonEditor(factory.CreateEditorRecord(502));
    std::unique_ptr<ScreenObjectRecord> commandEditor(factory.CreateEditorRecord(522));
    EXPECT_NE(nullptr, dynamic_cast<WordButtonRecord*>(buttonEditor.get()));
    EXPECT_NE(nullptr, dynamic_cast<WordCommandRecord*>(commandEditor.get()));
}

TEST_F(WordOperations410, TheGeneralRowsOfEachOperationReadBackUnchanged)
{
    m_services.m_screenSizes[m_button.m_OwnerKey] = POINT{320, 240};
    m_button.SourceAddress() = m_source;
    m_button.OperandAddress() = m_operand;
    m_button.SetFirstValue(12);
    m_button.SetSecondValue(34);
    // The button and the command share this list, so operation 3, which the command refuses,
    // cannot be in it.
    for (int32_t operation : {0, 2, 5, 6, 11})
    {
        m_button.OperationCode() = operation;
        m_command.OperationCode() = operation;
        m_command.SourceAddress() = m_source;
        m_command.OperandAddress() = m_operand;
        m_command.SetFirstValue(12);
        // The object read into starts as a copy with its destination and first value cleared, so
        // these two can be right afterwards only if the row brought them back.
        WordButtonRecord buttonRead(m_button);
        buttonRead.DestinationAddress() = 0;
        buttonRead.SetFirstValue(0);
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(*m_record, m_button, buttonRead, CsvRowRoundTrip410::kGeneralRow))
            << operation;
        EXPECT_EQ(m_destination, buttonRead.DestinationAddress()) << operation;
        if (operation == 0 || operation == 2)
        {
            EXPECT_EQ(12.0, buttonRead.FirstValue()) << operation;
        }
        if (operation == 6 || operation == 11)
        {
            EXPECT_EQ(m_operand, buttonRead.OperandAddress()) << operation;
        }

        Command command;
        WordCommandRecord commandRead(m_command);
        commandRead.DestinationAddress() = 0;
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(command, m_command, commandRead, CsvRowRoundTrip410::kGeneralRow))
            << operation;
        EXPECT_EQ(m_destination, commandRead.DestinationAddress()) << operation;
    }
}
} // namespace WordOperations410Tests
