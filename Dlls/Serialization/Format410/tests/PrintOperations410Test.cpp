// The format-4.10 print button and print command against bytes built from the print operation's
// layout table: its head of part code 72, the name and comment, the print settings as stored, the
// settings without a stored form, and the print numbers each kind counts on its own.
#include "Format410/Records/CPrintButtonFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "ServiceDoubles.h"

namespace PrintOperations410Tests
{
using Button = ser410::CPrintButtonFileRecord;
using Command = ser410::CPrintCommandFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

class PrintOperations410 : public ::testing::Test
{
protected:
    PrintOperations410()
    {
        m_button.m_TypeCode = 526;
        m_button.NameText() = "abc";
        m_button.m_Comment = "abcd";
        m_button.m_StartPoint = CPoint(10, 20);
        m_button.m_EndPoint = CPoint(109, 59);
        m_record.SetScreenKind(0);
        m_record.ResetObjectNumbers();
    }

    PrintButtonRecord Back(const std::string& bytes)
    {
        Button loaded;
        loaded.SetScreenKind(0);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        PrintButtonRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    PrintButtonRecord m_button;
    Button m_record;
};

TEST_F(PrintOperations410, APrintButtonStoresItsNameAndCommentAgainWithItsSettings)
{
    m_button.PrintMode() = 2;
    m_button.FirstPrintOption() = 1;
    m_button.SecondPrintOption() = 0;
    m_record.FromEditorObject(m_button);
    m_record.AssignObjectNumber();
    const std::string stored = Store(m_record);
    ExpectedBytes expected;
    expected.U8(8 + 4 + 8).U8(72).U16(1).U32(0).PaddedText("abc").PaddedText("abcd");
    expected.U8(0x80).U8(0).U16(0).U8(1).U8(0).U8(0).U8(0);
    EXPECT_EQ(expected.Bytes(), stored.substr(m_record.ser410::CButtonFileRecord::GetRecordSize()));
    EXPECT_EQ(stored.size(), m_record.GetRecordSize());

    PrintButtonRecord back = Back(stored);
    EXPECT_EQ(2u, back.PrintMode());
    EXPECT_EQ(1u, back.FirstPrintOption());
    EXPECT_EQ(0u, back.SecondPrintOption());
    EXPECT_EQ("abcd", back.m_Comment);
    EXPECT_EQ(526, back.m_TypeCode);
}

TEST_F(PrintOperations410, SettingsWithoutAStoredFormLeaveTheOtherSideAsItWas)
{
    m_button.PrintMode() = 1; // no stored form: the byte keeps 0
    m_button.SecondPrintOption() = 5;
    m_record.FromEditorObject(m_button);
    const std::string stored = Store(m_record);
    const size_t settings = stored.size() - 8;
    EXPECT_EQ(0, stored[settings]);
    EXPECT_EQ(0, stored[settings + 1]);

    std::string odd = stored;
    odd[settings] = 0x40;
    odd[settings + 1] = 2;
    Button loaded;
    loaded.SetScreenKind(0);
    ArchiveImage::Load(odd, [&](CArchive& ar) { loaded.Serialize(ar); });
    PrintButtonRecord back;
    back.PrintMode() = 7;
    back.SecondPrintOption() = 9;
    loaded.ToEditorObject(back);
    EXPECT_EQ(7u, back.PrintMode());
    EXPECT_EQ(9u, back.SecondPrintOption());
}

TEST_F(PrintOperations410, PrintButtonsAndPrintCommandsCountTheirNumbersApart)
{
    Button second;
    second.SetScreenKind(0);
    Command command;
    command.ResetObjectNumbers();
    m_record.FromEditorObject(m_button);
    m_record.AssignObjectNumber();
    command.FromEditorObject(PrintCommandRecord());
    command.AssignObjectNumber();
    second.FromEditorObject(m_button);
    second.AssignObjectNumber();
    EXPECT_EQ(1, m_record.GetKindNumber());
    EXPECT_EQ(2, second.GetKindNumber());
    EXPECT_EQ(1, command.GetKindNumber());
}

TEST_F(PrintOperations410, APrintCommandStoresTheOperationAfterItsTrigger)
{
    PrintCommandRecord editor;
    editor.NameText() = "Log";
    editor.m_Comment = "";
    editor.PrintMode() = 0;
    editor.SecondPrintOption() = 1;
    Command command;
    command.FromEditorObject(editor);
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(0).U32(0).U32(0);
    expected.U32(0).U32(0).U8(3).U8(0).U16(0);
    expected.U8(8 + 4 + 4).U8(72).U16(0).U32(0).PaddedText("Log").U32(0);
    expected.U8(0).U8(1).U16(0).U32(0);
    const std::string stored = Store(command);
    EXPECT_EQ(expected.Bytes(), stored);
    Command loaded;
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    PrintCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ("Log", back.NameText());
    EXPECT_EQ(1u, back.SecondPrintOption());
    EXPECT_EQ(530, back.m_TypeCode);
}

TEST_F(PrintOperations410, TheFormatsTableMakesBothPrintRecords)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    std::unique_ptr<CFileRecord> button(factory.CreateRecord(526, 0));
    std::unique_ptr<CFileRecord> command(factory.CreateRecord(530, 0));
    EXPECT_NE(nullptr, dynamic_cast<Button*>(button.get()));
    EXPECT_NE(nullptr, dynamic_cast<Command*>(command.get()));
}
} // namespace PrintOperations410Tests
