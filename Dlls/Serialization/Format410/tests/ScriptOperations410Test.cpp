// The format-4.10 script button and script command against bytes built from the script operation's
// layout table: part code 54, the button's spare text and empty text or the command's name and
// comment, and the script number kept in 16 bits; their own numbers; and a row naming a script the
// script manager does not hold refused at the number's column.
#include "Format410/Records/CScriptButtonFileRecord.h"

#include <gtest/gtest.h>
#include <memory>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CsvRowRoundTrip410.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "ServiceDoubles.h"

namespace
{
using Button = ser410::CScriptButtonFileRecord;
using Command = ser410::CScriptCommandFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}
} // namespace

TEST(ScriptOperations410, AScriptButtonStoresItsNumberInSixteenBitsAfterAnEmptyText)
{
    ServiceDoubles services;
    ScriptButtonRecord editor;
    editor.NameText() = "Run";
    editor.m_Comment = "not stored here";
    editor.m_StartPoint = CPoint(10, 20);
    editor.m_EndPoint = CPoint(69, 49);
    editor.m_ScriptNumber = 40000;
    Button button;
    button.SetScreenKind(0);
    button.ResetObjectNumbers();
    button.FromEditorObject(editor);
    button.AssignObjectNumber();
    const std::string stored = Store(button);
    ExpectedBytes expected;
    expected.U8(8 + 4 + 4).U8(54).U16(1).U32(0).U32(0).U32(0).U16(0x9C40).U16(0);
    EXPECT_EQ(expected.Bytes(), stored.substr(button.ser410::CButtonFileRecord::GetRecordSize()));
    EXPECT_EQ(stored.size(), button.GetRecordSize());

    Button loaded;
    loaded.SetScreenKind(0);
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored, Store(loaded));
    ScriptButtonRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(-25536, back.m_ScriptNumber);
    EXPECT_EQ(538, back.m_TypeCode);
    EXPECT_EQ(-25536, loaded.GetScriptNumber());
}

TEST(ScriptOperations410, AScriptCommandStoresItsNameAndCommentAndCountsApartFromTheButtons)
{
    ServiceDoubles services;
    ScriptCommandRecord editor;
    editor.NameText() = "Calc";
    editor.m_Comment = "x";
    editor.m_ScriptNumber = 7;
    Command command;
    command.ResetObjectNumbers();
    command.FromEditorObject(editor);
    command.AssignObjectNumber();
    ExpectedBytes expected;
    expected.U8(12).U8(2).U16(1).U32(0).U32(0);
    expected.U32(0).U32(0).U8(3).U8(0).U16(0);
    expected.U8(8 + 8 + 4).U8(54).U16(1).U32(0).PaddedText("Calc").PaddedText("x").I16(7).U16(0);
    EXPECT_EQ(expected.Bytes(), Store(command));

    Button button;
    button.SetScreenKind(0);
    button.ResetObjectNumbers();
    button.FromEditorObject(ScriptButtonRecord());
    button.AssignObjectNumber();
    Command second;
    second.FromEditorObject(editor);
    second.AssignObjectNumber();
    EXPECT_EQ(1, button.GetKindNumber());
    EXPECT_EQ(2, second.GetKindNumber());
}

TEST(ScriptOperations410, ARowNamingAScriptTheManagerDoesNotHoldIsRefused)
{
    ServiceDoubles services;
    services.m_screenSizes[0] = POINT{320, 240};
    ScriptButtonRecord editor;
    editor.m_TypeCode = 538;
    editor.NameText() = "Run";
    editor.m_ScriptNumber = 12;
    Button button;
    button.SetScreenKind(0);
    ScriptButtonRecord read(editor);
    // no script manager answers: no script is held
    EXPECT_NE(0u, CsvRowRoundTrip410::WriteAndRead(button, editor, read, CsvRowRoundTrip410::kGeneralRow));
    EXPECT_EQ(12, read.m_ScriptNumber);
}

TEST(ScriptOperations410, TheFormatsTableMakesBothScriptRecords)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    std::unique_ptr<CFileRecord> button(factory.CreateRecord(538, 0));
    std::unique_ptr<CFileRecord> command(factory.CreateRecord(531, 0));
    EXPECT_NE(nullptr, dynamic_cast<Button*>(button.get()));
    EXPECT_NE(nullptr, dynamic_cast<Command*>(command.get()));
}

// A rebuild's pass checks the script command's extent, its anchor and the command size of 20, against
// the screen's, as it does every other command's.
TEST(ScriptOperations410, ARebuildCountsAScriptCommandBeyondTheScreenAsOutside)
{
    ServiceDoubles services;
    ScriptCommandRecord editor;
    editor.NameText() = "Calc";
    editor.m_ScriptNumber = 7;
    const struct
    {
        int32_t x, y;
        uint32_t outside;
    } cases[] = {{300, 220, 0}, {301, 10, 1}, {10, 221, 1}};
    for (const auto& c : cases)
    {
        ser410::CScriptCommandFileRecord command;
        command.FromEditorObject(editor);
        command.m_Anchor = {c.x, c.y};
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(command.AddCrossReferences(0, registry));
        EXPECT_EQ(c.outside, registry.m_ScreenSummary.OutsideCount()) << c.x << ", " << c.y;
    }
}
