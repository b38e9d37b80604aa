// The format-4.10 go-to-screen button and command against bytes built from the screen action's
// layout tables: each editor change kind's stored part code and screen value and its reading back,
// the popup block with its three addresses, the kinds format 4.10 does not know leaving the record
// as it was, and the numbers the button and the command count together per part code.
#include "Format410/Records/CScreenButtonFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "ServiceDoubles.h"

namespace ScreenChanges410Tests
{
using Button = ser410::CScreenButtonFileRecord;
using Command = ser410::CScreenCommandFileRecord;

// The same Serialize call stores and loads, with the archive deciding the direction, so the string
// holds exactly the bytes the record writes to a file.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Appends one stored device address of eight bytes: device, 0, 255, 0, then the 32-bit number. The
// defaults give the bytes expected for an address that is not set, and the returned reference lets
// calls be chained.
ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device = 0, uint32_t number = 0)
{
    return bytes.U8(device).U8(0).U8(255).U8(0).U32(number);
}

class ScreenChanges410 : public ::testing::Test
{
protected:
    ScreenChanges410()
    {
        m_button.m_TypeCode = 503;
        m_button.NameText() = "Next";
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(109, 59);
        Renew();
    }

    // Records share the count behind their part numbers, so a new record alone would go on from
    // the last number given. The reset makes the next filled record number 1, which the expected
    // bytes with U16(1) rely on.
    void Renew()
    {
        m_record = std::make_unique<Button>();
        m_record->SetScreenKind(0);
        m_record->ResetObjectNumbers();
    }

    // Fills the record from the editor button with the given kind and returns the stored bytes
    // behind the plain button part. Both m_button and m_record keep the change, so a following
    // Back() reads this same kind.
    std::string KindPart(uint32_t kind)
    {
        m_button.ScreenOperationKind() = kind;
        m_record->FromEditorObject(m_button);
        // The qualified call takes the size of the base class part even if the method is virtual.
        // The size of the whole record would leave an empty string here.
        return Store(*m_record).substr(m_record->ser410::CButtonFileRecord::GetRecordSize());
    }

    // Takes m_record through its bytes into a second record and on into a new editor record, so
    // nothing can survive that was not stored. The checks are EXPECT because an ASSERT cannot
    // stand in a function that returns a value.
    ScreenButtonRecord Back()
    {
        const std::string bytes = Store(*m_record);
        Button loaded;
        loaded.SetScreenKind(0);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        ScreenButtonRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    // Built from m_services, which therefore has to be declared before it.
    DeviceManagerDouble m_devices{m_services.m_process};
    ScreenButtonRecord m_button;
    std::unique_ptr<Button> m_record;
};

TEST_F(ScreenChanges410, EachChangeKindStoresItsCodeAndScreenValueAndReadsBackAsItself)
{
    const struct
    {
        uint32_t kind;
        uint8_t code;
        // Kinds 1, 2 and 3 store the target screen itself, here 12. The others store a fixed value
        // that stands for the kind: kind 8 gives 'F' with 7001, and kind 9 gives 'G' with the same
        // 7001, so the code and the value are needed together to read a kind back.
        int16_t value;
    } cases[] = {
        {0, '2', -2},   {1, '2', 12},   {10, '2', -1},  {11, '2', -3},  {2, 'F', 12},   {4, 'F', 7000},
        {8, 'F', 7001}, {6, 'F', 7002}, {3, 'G', 12},   {5, 'G', 7000}, {9, 'G', 7001}, {7, 'G', 7002},
    };
    // Set for the whole table, so the kinds with a fixed value also show that they do not store
    // this 12.
    m_button.TargetScreen() = 12;
    for (const auto& c : cases)
    {
        Renew();
        const std::string part = KindPart(c.kind);
        ASSERT_GE(part.size(), 16u + 4u) << c.kind;
        EXPECT_EQ(c.code, static_cast<uint8_t>(part[1])) << c.kind;
        int16_t value = 0;
        // The value follows a 16-byte head at an offset that depends on the code: at once for '2',
        // after two single bytes for 'G', after the x and y words for 'F'. For 'F' that is 16 + 4
        // = 20. The copy avoids reading an int16_t from an unaligned address.
        memcpy(&value, part.data() + 16 + (c.code == 'F' ? 4 : c.code == 'G' ? 2 : 0), sizeof value);
        EXPECT_EQ(c.value, value) << c.kind;
        ScreenButtonRecord back = Back();
        EXPECT_EQ(c.kind, back.ScreenOperationKind()) << c.kind;
        // For the other kinds the stored value names the kind and no screen, so there is no target
        // to compare.
        if (c.kind >= 1 && c.kind <= 3)
        {
            EXPECT_EQ(12, back.TargetScreen()) << c.kind;
        }
    }
}

TEST_F(ScreenChanges410, APopupWithItsPositionFromAddressesStoresTheBlockAndTheThreeAddresses)
{
    m_button.TargetScreen() = 7;
    m_button.PopupX() = 40;
    m_button.PopupY() = 60;
    m_button.PositionAddressFlag() = 1;
    m_button.XAddressHandle() = m_devices.Add(1, 0, 500, 255, "D500");
    m_button.YAddressHandle() = m_devices.Add(1, 0, 501, 255, "D501");
    ExpectedBytes expected;
    // The first byte equals the length of this head: 1 + 1 + 2 + 4 + 4 + 4 = 16. The 1 is the part
    // number, which a freshly reset record gets.
    expected.U8(16).U8('F').U16(1).U32(0).U32(0).U32(0);
    expected.I16(40).I16(60).I16(7).U8(0x02).U8(0);
    // The first of the three addresses stays unset; the x and y addresses follow it. Head, block
    // and addresses make 16 + 8 + 24 = 48 bytes.
    Address(expected);
    Address(expected, 1, 500);
    Address(expected, 1, 501);
    EXPECT_EQ(8u + 4u + 4u + 32u, expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), KindPart(2));

    ScreenButtonRecord back = Back();
    EXPECT_EQ(2u, back.ScreenOperationKind());
    EXPECT_EQ(1u, back.PositionAddressFlag());
    EXPECT_EQ(40, back.PopupX());
    EXPECT_EQ(m_button.XAddressHandle(), back.XAddressHandle());
    EXPECT_EQ(m_button.YAddressHandle(), back.YAddressHandle());
}

// Kinds 12 and 13 exist in later formats only: the record keeps its code and block, and their
// target 7003 stored by another format reads as a popup screen number.
TEST_F(ScreenChanges410, KindsAboveElevenLeaveTheRecordAsItWas)
{
    ExpectedBytes constructed;
    constructed.U8(16).U8('2').U16(1).U32(0).U32(0).U32(0).I16(1).U16(0); // numbered in its code
    for (uint32_t kind : {12u, 13u})
    {
        // Filling the record gives it a number even for an unknown kind, so without a renewal the
        // second pass would not find number 1 again.
        Renew();
        EXPECT_EQ(constructed.Bytes(), KindPart(kind)) << kind;
    }
    Renew();
    KindPart(2);
    // Written straight into the record, because no kind of the table above stores 7003. Values
    // 7000 to 7002 read back as kinds of their own, while this one falls through to kind 2 with
    // 7003 as its screen.
    m_record->m_Change.m_PopupTarget.m_Target = 7003;
    ScreenButtonRecord back = Back();
    EXPECT_EQ(2u, back.ScreenOperationKind());
    EXPECT_EQ(7003, back.TargetScreen());
}

TEST_F(ScreenChanges410, ButtonsAndCommandsNumberEachPartCodeTogether)
{
    ScreenCommandRecord commandEditor;
    // Kind 4 is stored with code 'F' like the popup kind 2, so the command has to count with the
    // two popup buttons.
    commandEditor.ScreenOperationKind() = 4;
    Command command;
    KindPart(2);
    Button second;
    second.SetScreenKind(0);
    second.FromEditorObject(m_button);
    // The command was constructed before the first button was filled and still gets 3: the number
    // is given when a record is filled, not when it is made.
    command.FromEditorObject(commandEditor);
    Button direct;
    direct.SetScreenKind(0);
    // Kind 1 is stored with code '2', which has a count of its own and so starts at 1 after three
    // 'F' parts.
    m_button.ScreenOperationKind() = 1;
    direct.FromEditorObject(m_button);
    EXPECT_EQ(1, m_record->GetKindNumber());
    EXPECT_EQ(2, second.GetKindNumber());
    EXPECT_EQ(3, command.GetKindNumber());
    EXPECT_EQ(1, direct.GetKindNumber());
}

TEST_F(ScreenChanges410, ACommandStoresItsNameAndCommentWithTheChange)
{
    ScreenCommandRecord editor;
    editor.NameText() = "Popup";
    editor.ScreenOperationKind() = 5;
    Command command;
    command.ResetObjectNumbers();
    command.FromEditorObject(editor);
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(0).U32(0).U32(0);
    expected.U32(0).U32(0).U8(3).U8(0).U16(0);
    // The head grows with its texts: 8 bytes of fixed fields, 8 for the padded name and 4 for the
    // zero word behind it make 20, against 16 for a button without texts.
    expected.U8(8 + 8 + 4).U8('G').U16(1).U32(0).PaddedText("Popup").U32(0);
    // Kind 5 is a 'G' part: two single bytes, the value 7000, and one address where the popup has
    // three.
    expected.U8(0).U8(0).I16(7000);
    Address(expected);
    const std::string stored = Store(command);
    EXPECT_EQ(expected.Bytes(), stored);
    EXPECT_EQ(stored.size(), command.GetRecordSize());

    Command loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    ScreenCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(5u, back.ScreenOperationKind());
    EXPECT_EQ("Popup", back.NameText());
    EXPECT_EQ(0, back.PopupX());
}

TEST_F(ScreenChanges410, TheFormatsTableMakesBothRecordsAndTheirEditorRecords)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    // The factory hands over raw pointers that the caller owns. A null result would also fail the
    // checks below, since dynamic_cast of null gives null.
    std::unique_ptr<CFileRecord> button(factory.CreateRecord(503, 2));
    std::unique_ptr<CFileRecord> command(factory.CreateRecord(523, 2));
    EXPECT_NE(nullptr, dynamic_cast<Button*>(button.get()));
    EXPECT_NE(nullptr, dynamic_cast<Command*>(command.get()));
    std::unique_ptr<ScreenObjectRecord> buttonEditor(factory.CreateEditorRecord(503));
    std::unique_ptr<ScreenObjectRecord> commandEditor(factory.CreateEditorRecord(523));
    EXPECT_NE(nullptr, dynamic_cast<ScreenButtonRecord*>(buttonEditor.get()));
    EXPECT_NE(nullptr, dynamic_cast<ScreenCommandRecord*>(commandEditor.get()));
}

TEST_F(ScreenChanges410, TheGeneralRowsOfEachTargetFormReadBackUnchanged)
{
    m_services.m_screenSizes[m_button.m_OwnerKey] = POINT{320, 240};
    const struct
    {
        uint32_t kind;
        uint16_t target;
        int16_t x, y;
    } cases[] = {{0, 0, 0, 0}, {1, 12, 0, 0}, {2, 7, 40, 60}, {3, 5, 0, 0}, {4, 0, 20, 0}};
    for (const auto& c : cases)
    {
        m_button.ScreenOperationKind() = c.kind;
        m_button.TargetScreen() = c.target;
        m_button.PopupX() = c.x;
        m_button.PopupY() = c.y;
        ScreenButtonRecord read(m_button);
        // The copy would already hold the right values, so 99 is put in first. A column that is
        // not read back then shows up in the checks below.
        read.TargetScreen() = 99;
        read.PopupX() = 99;
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(*m_record, m_button, read, CsvRowRoundTrip410::kGeneralRow))
            << c.kind;
        if (c.kind >= 1 && c.kind <= 3)
        {
            EXPECT_EQ(c.target, read.TargetScreen()) << c.kind;
        }
        if (c.kind == 2 || c.kind == 4)
        {
            EXPECT_EQ(c.x, read.PopupX()) << c.kind;
        }
    }
}
} // namespace ScreenChanges410Tests
