// The print and script parts, as commands and as buttons: their stored blocks against the layout
// tables, the print settings and the script number through the editor and back, the button mode bit,
// the conversion into a group's command record, and their general and group rows with the script check.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "StoredLayoutSizes.h"
#include "MessageBoxAnswerer.h"
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptCommandFileRecord.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace OperationRecordsTests
{
// Runs the record's own Serialize against a storing archive and answers the raw bytes, so a test
// can compare them with a layout built by hand.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The record is default-constructed first, so whatever Serialize does not read keeps its default.
// A test that needs such a value, like the anchor, has to set it afterwards.
template <class Record> Record Loaded(const std::string& bytes)
{
    Record record;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    return record;
}

// Cuts off the base that the button kinds store first. StoredLayoutSizes works out that length for
// this very record, so the tests below spell out only the kind block and what follows it.
std::string OwnPart(CButtonFileRecord& record)
{
    return Store(record).substr(StoredLayoutSizes::ButtonBase(record));
}

// Part header, then a display condition of no type (file code 3) with no text.
ExpectedBytes CommandHead(uint16_t partNumber = 0)
{
    // The header takes 1 + 1 + 2 + 4 + 4 = 12 bytes, the same as its first byte, and the condition
    // another 12. The part number stays 0 unless the record was given one with AssignObjectNumber.
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(partNumber).U32(0).U32(0);
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);
    return bytes;
}

// Fixture that stands in for the services the records call: texts, scripts, devices and trigger
// conditions. Written and Read pass single CSV rows through a real file in a temporary folder, and
// Read leaves its errors in m_errors for the test to look at.
class OperationRecordsTest : public ::testing::Test
{
protected:
    OperationRecordsTest()
    {
        // Text 298 gets a wording of its own with a %d, so a test can see that the refused script
        // number was formatted into it. The other ids fall back to the shared double's texts.
        m_services.m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                CString& text = *reinterpret_cast<CString*>(lParam);
                if (message == WM_STR_GET_MESSAGE_TEXT)
                    text = wParam == 298 ? CString("no script %d") : ServiceDoubles::MessageText(static_cast<UINT>(wParam));
                else if (message == WM_STR_GET_UI_TEXT)
                    text = ServiceDoubles::UiText(static_cast<UINT>(wParam));
                else
                    return 0;
                // 1 reports that the text was filled in; the 0 above answers messages that this
                // double does not know.
                return 1;
            });
        // Plays the script manager: a script exists if its number is in m_knownScripts. The set is
        // looked up on each message, so the answer follows its current content.
        m_scripts.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SCRIPT_GET_SCRIPT)
                    return 0;
                const auto* script = reinterpret_cast<DataBlockRecord*>(lParam);
                return m_knownScripts.count(static_cast<int32_t>(script->m_ScriptNumber)) ? 1 : 0;
            });
        // The window has to be in the script manager's slot before a row is read, since the script
        // check in the import gets its answer from there.
        m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
    }

    // Writes one row with the given writer and answers it as the file holds it.
    std::string Written(const std::function<BOOL(CCsvFile&)>& write)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            // The inner block ends the file object's life before the path is read back, so the row
            // is closed and complete on disk by then.
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(write(out));
        }
        return TempFolder::Read(path);
    }

    // Reads the row with the given reader; the errors it entered are kept.
    bool Read(const std::string& row, const std::function<BOOL(CCsvFile&)>& read)
    {
        CCsvFile in;
        CsvRows::Load(m_folder, row, in);
        const bool taken = read(in) != FALSE;
        // The errors are copied out because the file object dies on return. Each call replaces the
        // previous list, so m_errors speaks only for the latest Read.
        m_errors = in.GetErrors();
        return taken;
    }

    // Order matters here: the device double is built from m_services.m_process, and the condition
    // double from that and the device double. Members are constructed in the order they are
    // declared.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    RecordingWindow m_scripts;
    // The tests use 7 and 12 as scripts that exist and 9 as one that does not, so keep 9 out of
    // this set.
    std::set<int32_t> m_knownScripts = {7, 12};
    TempFolder m_folder;
    std::vector<CCsvFileError> m_errors;
};

TEST_F(OperationRecordsTest, APrintCommandStoresItsPrintBlockAfterNameAndComment)
{
    PrintCommandRecord command;
    command.NameText() = "Pr";
    command.m_StartPoint = CPoint(40, 60);
    command.PrintMode() = 2;
    command.FirstPrintOption() = 1;
    command.SecondPrintOption() = 1;
    CPrintCommandFileRecord record;
    // Object numbers come from a counter that the records of a class share. It is reset here so
    // that the next number is 1 whichever test ran before, and again at the end for the tests that
    // follow.
    record.ResetObjectNumbers();
    record.FromEditorObject(command);
    record.AssignObjectNumber();
    // The assigned number 1 turns up twice, in the part header and again in the kind block.
    ExpectedBytes expected = CommandHead(1);
    // The kind block's first byte is its own length: 8 fixed bytes plus 4 for each text. Texts are
    // zero-terminated and padded to a multiple of four, so "Pr" and the empty text take 4 bytes
    // each, which makes 16.
    expected.U8(16).U8(72).U16(1).U32(0).PaddedText("Pr").PaddedText("");
    // Editor mode 2 is stored as 128. These 8 bytes follow the kind block and are not counted in
    // its length byte.
    expected.U8(128).U8(1).U16(0).U8(1).U8(0).U8(0).U8(0);
    EXPECT_EQ(expected.Bytes(), Store(record));
    // 12 for the header, then the condition, then 24 for the 16-byte kind block and the 8-byte
    // print block.
    EXPECT_EQ(12 + record.StoredDisplayConditionSize() + 24, record.GetRecordSize());

    CPrintCommandFileRecord loaded = Loaded<CPrintCommandFileRecord>(expected.Bytes());
    loaded.m_Anchor = record.m_Anchor; // the anchor travels in the object index
    PrintCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(530, back.m_TypeCode);
    EXPECT_EQ(2u, back.PrintMode());
    EXPECT_EQ(1u, back.FirstPrintOption());
    EXPECT_EQ(1u, back.SecondPrintOption());
    // The end point is worked out from the anchor: 20 further in both directions, so (40, 60)
    // gives (60, 80).
    EXPECT_EQ(CPoint(60, 80), back.m_EndPoint);

    ObjectIndexEntry entry;
    // The class entry points at the kind block, not at the start of the part: the given offset 100
    // plus the 12-byte header plus the condition. Its categories 2 and 72 are the same codes that
    // stand second in the header and in the kind block.
    record.FillIndexEntry(entry, 100);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(72, entry.m_Class.m_Category);
    EXPECT_EQ(1, entry.m_Class.m_Number);
    EXPECT_EQ(100u + 12 + record.GetDisplayConditionSize(), entry.m_Class.m_Position);
    record.ResetObjectNumbers();
}

TEST_F(OperationRecordsTest, PrintSettingsWithoutAStoredFormLeaveTheOtherSideAsItWas)
{
    // The first row shows that zeros do get written, so the unchanged values in the last row come
    // from skipping and not from a conversion that never writes.
    const struct
    {
        uint32_t mode, first, second;
        uint8_t storedMode, storedFirst, storedSecond; // from a block of 128, 1 and 1
    } toFile[] = {
        {0, 0, 0, 0, 0, 0},
        {2, 1, 1, 128, 1, 1},
        {1, 2, 5, 128, 1, 1}, // mode 1 and options beyond 1 have no stored form
    };
    for (const auto& c : toFile)
    {
        PrintCommandRecord command;
        command.PrintMode() = c.mode;
        command.FirstPrintOption() = c.first;
        command.SecondPrintOption() = c.second;
        CPrintCommandFileRecord record;
        // Preset to values other than 0, so that a setting left alone can be told from one stored
        // as 0.
        record.m_Print.m_PrintMode = 128;
        record.m_Print.m_FirstOption = 1;
        record.m_Print.m_SecondOption = 1;
        record.FromEditorObject(command);
        EXPECT_EQ(c.storedMode, record.m_Print.m_PrintMode) << "mode " << c.mode;
        EXPECT_EQ(c.storedFirst, record.m_Print.m_FirstOption) << "mode " << c.mode;
        EXPECT_EQ(c.storedSecond, record.m_Print.m_SecondOption) << "mode " << c.mode;
    }
    // The other direction: neither 64 nor an option of 3 has an editor form. The editor starts
    // with 1 in both, so a fallback to 0 would show.
    CPrintCommandFileRecord stored;
    stored.m_Print.m_PrintMode = 64;
    stored.m_Print.m_FirstOption = 3;
    PrintCommandRecord editor;
    editor.PrintMode() = 1;
    editor.FirstPrintOption() = 1;
    stored.ToEditorObject(editor);
    EXPECT_EQ(1u, editor.PrintMode()) << "a stored mode of 64 leaves the editor's";
    EXPECT_EQ(1u, editor.FirstPrintOption());
}

TEST_F(OperationRecordsTest, APrintButtonKeepsItsModeInTheFlagBitAndItsCommentFlagExactly)
{
    PrintButtonRecord button;
    button.NameText() = "Print";
    button.m_EndPoint = CPoint(40, 20);
    button.PrintMode() = 2;
    button.m_ButtonMode = 3;
    button.m_CommentFlag = 1;
    CPrintButtonFileRecord record;
    // The extra text belongs to the record alone. It is set before the conversion to show that
    // FromEditorObject keeps it.
    record.m_ExtraText = "report";
    record.FromEditorObject(button);
    ExpectedBytes expected;
    // "report" needs 7 bytes with its terminator and is padded to 8, the empty text takes 4, so
    // the length is 8 + 8 + 4 = 20. The 1 in the 32-bit field is the comment flag.
    expected.U8(8 + 8 + 4).U8(72).U16(0).U32(1).PaddedText("report").PaddedText("");
    expected.U8(128).U8(0).U16(0).U8(0).U8(0).U8(0).U8(0);
    EXPECT_EQ(expected.Bytes(), OwnPart(record));
    EXPECT_EQ(StoredLayoutSizes::ButtonBase(record) + expected.Bytes().size(), record.GetRecordSize());

    CPrintButtonFileRecord loaded = Loaded<CPrintButtonFileRecord>(Store(record));
    EXPECT_EQ(Store(record), Store(loaded));
    PrintButtonRecord back;
    // Starts from -1, so the 3 expected below can only come from the stored bit.
    back.m_ButtonMode = -1;
    loaded.ToEditorObject(back);
    EXPECT_EQ(526, back.m_TypeCode);
    EXPECT_EQ(3, back.m_ButtonMode);
    EXPECT_EQ(1u, back.m_CommentFlag);
    EXPECT_EQ(2u, back.PrintMode());

    button.m_ButtonMode = -1;
    button.m_CommentFlag = 2;
    // The same record is converted into again on purpose: its bit is still set from mode 3, and
    // mode -1 must not clear it. The comment flag, in contrast, is written each time, so 2 turns
    // the earlier 1 into 0.
    record.FromEditorObject(button);
    EXPECT_EQ(0u, record.m_Kind.m_CommentFlag) << "only a flag of exactly 1 is stored";
    PrintButtonRecord again;
    record.ToEditorObject(again);
    EXPECT_EQ(3, again.m_ButtonMode) << "mode -1 leaves the bit";
}

// Inside a group the first member shows as the button with the extra text as its comment; a print
// button in a later place fills a print command record, which has no button fields to write.
TEST_F(OperationRecordsTest, AButtonInAGroupGivesTheExtraTextAsCommentAndFillsACommandRecordSafely)
{
    CPrintButtonFileRecord print;
    print.m_ObjectName = "P";
    print.m_ObjectComment = "own";
    print.m_ExtraText = "sub";
    print.m_Print.m_PrintMode = 128;
    print.m_Anchor = {30, 40};
    PrintButtonRecord first;
    // The group form shows the extra text "sub" as the comment, while the object's own comment
    // "own" stays in the record and travels only through the two copy calls below.
    print.ToEditorSubOperation(first);
    EXPECT_EQ("sub", std::string(first.m_Comment));
    PrintButtonRecord own;
    print.CopyCommentTo(own);
    EXPECT_EQ("own", std::string(own.m_Comment));
    own.m_Comment = "changed";
    print.CopyCommentFrom(own);
    EXPECT_EQ("changed", std::string(print.m_ObjectComment));

    PrintCommandRecord later;
    // Preset to 1 so that the 0 expected below proves the stored option was written over it.
    later.SecondPrintOption() = 1;
    print.ToEditorObject(later);
    // The type code stays that of the print button, 526, although the target is a command record,
    // whose own kind gives 530. The code therefore does not tell which structure was filled.
    EXPECT_EQ(526, later.m_TypeCode);
    EXPECT_EQ(2u, later.PrintMode());
    EXPECT_EQ(0u, later.SecondPrintOption());
    EXPECT_EQ("changed", std::string(later.m_Comment));
    EXPECT_EQ(CPoint(30, 40), later.m_StartPoint);

    CScriptButtonFileRecord script;
    script.m_Script.m_ScriptNumber = 12;
    script.m_ExtraText = "run";
    ScriptButtonRecord scriptFirst;
    script.ToEditorSubOperation(scriptFirst);
    EXPECT_EQ(12, scriptFirst.m_ScriptNumber);
    EXPECT_EQ("run", std::string(scriptFirst.m_Comment));
    ScriptCommandRecord scriptLater;
    script.ToEditorObject(scriptLater);
    // Likewise 538 for a script button, where a script command gives 531.
    EXPECT_EQ(538, scriptLater.m_TypeCode);
    EXPECT_EQ(12, scriptLater.m_ScriptNumber);
}

TEST_F(OperationRecordsTest, AScriptCommandStoresItsNumberAsSixteenBitsWithItsSign)
{
    ScriptCommandRecord command;
    command.NameText() = "Sc";
    // Above 32767, so the sixteen bits read back with a sign as 40000 - 65536 = -25536. Only
    // numbers up to 32767 come back as they went in.
    command.m_ScriptNumber = 40000;
    CScriptCommandFileRecord record;
    record.FromEditorObject(command);
    ExpectedBytes expected = CommandHead();
    expected.U8(16).U8(54).U16(0).U32(0).PaddedText("Sc").PaddedText("").U16(40000).U16(0);
    EXPECT_EQ(expected.Bytes(), Store(record));
    // 12 for the header, then the condition, then 20 for the 16-byte kind block and 4 bytes with
    // the script number.
    EXPECT_EQ(12 + record.StoredDisplayConditionSize() + 20, record.GetRecordSize());
    EXPECT_EQ(-25536, record.GetScriptNumber());

    CScriptCommandFileRecord loaded = Loaded<CScriptCommandFileRecord>(expected.Bytes());
    ScriptCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(531, back.m_TypeCode);
    EXPECT_EQ(-25536, back.m_ScriptNumber);
}

TEST_F(OperationRecordsTest, AScriptButtonStoresAnEmptySecondTextWhateverItsBaseHolds)
{
    ScriptButtonRecord button;
    // Ten characters would need 12 bytes as a padded text. The kind block still comes to 8 + 4 +
    // 4, because the comment is kept in the button base and the second text here stays empty.
    button.m_Comment = "ten chars.";
    button.m_ScriptNumber = 7;
    button.m_ButtonMode = 3;
    CScriptButtonFileRecord record;
    record.FromEditorObject(button);
    EXPECT_EQ("ten chars.", std::string(record.m_ObjectComment));
    ExpectedBytes expected;
    expected.U8(8 + 4 + 4).U8(54).U16(0).U32(0).PaddedText("").PaddedText("").I16(7).U16(0);
    EXPECT_EQ(expected.Bytes(), OwnPart(record));
    EXPECT_EQ(StoredLayoutSizes::ButtonBase(record) + 20, record.GetRecordSize());
    EXPECT_EQ(7, record.GetScriptNumber());

    CScriptButtonFileRecord loaded = Loaded<CScriptButtonFileRecord>(Store(record));
    ScriptButtonRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(3, back.m_ButtonMode);
    EXPECT_EQ(7, back.m_ScriptNumber);
    // The comment survives the round trip through the base, not through the kind block.
    EXPECT_EQ("ten chars.", std::string(back.m_Comment));
}

TEST_F(OperationRecordsTest, TheKindsNumberThemselvesAndTakeTheirConditionKinds)
{
    CPrintCommandFileRecord print;
    CScriptCommandFileRecord script;
    CScriptButtonFileRecord button;
    print.ResetObjectNumbers();
    script.ResetObjectNumbers();
    button.ResetObjectNumbers();
    // Each class counts for itself, so three different kinds all start at 1. A second script
    // command, even a temporary one, gets 2 because the counter belongs to the class and not to
    // the object.
    EXPECT_EQ(1, print.AssignObjectNumber());
    EXPECT_EQ(1, script.AssignObjectNumber());
    EXPECT_EQ(2, CScriptCommandFileRecord().AssignObjectNumber());
    EXPECT_EQ(1, button.AssignObjectNumber());
    ObjectIndexEntry entry;
    button.FillIndexEntry(entry, 40);
    EXPECT_EQ(7, entry.m_Family.m_Category);
    EXPECT_EQ(54, entry.m_Class.m_Category);
    // A button's kind block starts right after its base, so the entry's position is the given
    // offset 40 plus the base's length.
    EXPECT_EQ(40u + StoredLayoutSizes::ButtonBase(button), entry.m_Class.m_Position);
    script.ResetObjectNumbers();
    button.ResetObjectNumbers();

    // Commands and buttons differ in the condition kinds they take: of those listed, 0 and 2 go to
    // buttons only, 3 to commands only and 6 to all four. Kind 7 is taken by the script command
    // alone and 65 by the print button alone.
    const struct
    {
        int32_t kind;
        bool printCommand, scriptCommand, scriptButton, printButton;
    } cases[] = {
        {0, false, false, true, true}, {2, false, false, true, true}, {3, true, true, false, false},
        {6, true, true, true, true},   {7, false, true, false, false}, {65, false, false, false, true},
    };
    CPrintButtonFileRecord printButton;
    for (const auto& c : cases)
    {
        // Comparing with FALSE turns the BOOL into a bool, so any non-zero answer counts as yes.
        EXPECT_EQ(c.printCommand, print.IsSupportedType(c.kind) != FALSE) << c.kind;
        EXPECT_EQ(c.scriptCommand, script.IsSupportedType(c.kind) != FALSE) << c.kind;
        EXPECT_EQ(c.scriptButton, button.IsSupportedType(c.kind) != FALSE) << c.kind;
        EXPECT_EQ(c.printButton, printButton.IsSupportedType(c.kind) != FALSE) << c.kind;
    }
}

// Writes a row and reads it back with the same record class. The first field is the number passed
// as the last argument, and the fields starting with T are the numbered texts from the string
// double. The print row leaves two fields empty where the script row has its label and number, so
// the later columns line up.
TEST_F(OperationRecordsTest, TheGeneralRowsComeBackUnchanged)
{
    PrintCommandRecord print;
    print.NameText() = "Pr";
    CPrintCommandFileRecord printRecord;
    const std::string printRow =
        Written([&](CCsvFile& csv) { return printRecord.ExportCsvGeneral(&print, 0, csv, 3); });
    EXPECT_EQ("3,T20012,Pr,T20013,T20038,,,T20073,T20191,T20077,\r\n", printRow);
    PrintCommandRecord printBack;
    // The name is already in place before the read, so the check below shows that reading does not
    // spoil it, not that it was taken from the row.
    printBack.NameText() = "Pr";
    EXPECT_TRUE(Read(printRow, [&](CCsvFile& csv) { return printRecord.ImportCsvGeneral(&printBack, 0, csv, 3); }));
    EXPECT_EQ("Pr", std::string(printBack.NameText()));

    ScriptCommandRecord script;
    script.NameText() = "Sc";
    script.m_ScriptNumber = 12;
    CScriptCommandFileRecord scriptRecord;
    const std::string scriptRow =
        Written([&](CCsvFile& csv) { return scriptRecord.ExportCsvGeneral(&script, 0, csv, 4); });
    EXPECT_EQ("4,T20012,Sc,T20013,T20039,T20071,12,T20073,T20191,T20077,\r\n", scriptRow);
    ScriptCommandRecord scriptBack;
    scriptBack.NameText() = "Sc";
    EXPECT_TRUE(Read(scriptRow, [&](CCsvFile& csv) { return scriptRecord.ImportCsvGeneral(&scriptBack, 0, csv, 4); }));
    EXPECT_EQ(12, scriptBack.m_ScriptNumber);
    // Covers the script row only, since each Read replaces the error list.
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(OperationRecordsTest, AScriptRowIsRefusedForAnUnknownScriptAnExtraFieldOrAConditionItDoesNotTake)
{
    // Columns count from 0: in the first row "4" is column 0, the script number column 6 and the
    // condition text column 8. The trailing comma gives an empty column 10, which is accepted, so
    // the "x" of the third row is reported at 11.
    const struct
    {
        const char* name;
        const char* row;
        bool button;
        int column, errorId; // column 0: taken; error 0: the formatted text 298
    } cases[] = {
        {"a known script", "4,T20012,Sc,T20013,T20039,T20071,7,T20073,T20191,T20077,", false, 0, 0},
        {"an unknown script", "4,T20012,Sc,T20013,T20039,T20071,9,T20073,T20191,T20077,", false, 6, 0},
        {"an extra field", "4,T20012,Sc,T20013,T20039,T20071,7,T20073,T20191,T20077,,x", false, 11, 25018},
        {"condition kind 2 on a command", "4,T20012,Sc,T20013,T20039,T20071,7,T20073,T20193,T20077,", false, 8,
         25016},
        {"the button's kind text", "4,T20012,Sc,T20013,T20403,T20071,7,T20073,T20191,T20077,", true, 0, 0},
    };
    for (const auto& c : cases)
    {
        CScriptCommandFileRecord command;
        CScriptButtonFileRecord button;
        ScriptButtonRecord read;
        read.NameText() = "Sc";
        // No row below carries the number 1, so a value of 1 after a refusal means that the record
        // was not touched.
        read.m_ScriptNumber = 1;
        const bool taken = Read(c.row,
                                [&](CCsvFile& csv)
                                {
                                    return c.button ? button.ImportCsvGeneral(&read, 0, csv, 4)
                                                    : command.ImportCsvGeneral(&read, 0, csv, 4);
                                });
        // Column 0 can stand for "taken" because none of the refused rows has its error there.
        EXPECT_EQ(c.column == 0, taken) << c.name;
        if (c.column == 0)
            continue;
        EXPECT_EQ(1, read.m_ScriptNumber) << c.name << ": a refused row changes nothing";
        // Must be an ASSERT: the lines below index the first error and would run past an empty
        // list.
        ASSERT_EQ(1u, m_errors.size()) << c.name;
        EXPECT_EQ(c.column, m_errors[0].m_Column) << c.name;
        if (c.errorId != 0)
            EXPECT_EQ(c.errorId, m_errors[0].m_MessageId) << c.name;
        else
            EXPECT_EQ("no script 9", std::string(m_errors[0].m_Text)) << c.name;
    }
}

TEST_F(OperationRecordsTest, TheGroupRowsPresentEveryKindAsItsCommandAndCheckWhatTheyRead)
{
    // The print row, written with position 1, carries the comment "daily"; the script row further
    // down, written with position 0, carries the name "Sc".
    PrintButtonRecord print;
    print.m_Comment = "daily";
    CPrintButtonFileRecord printButton;
    const std::string printRow =
        Written([&](CCsvFile& csv) { return printButton.ExportCsvSubOperation(&print, 0, csv, 1); });
    // T20038 and, below, T20039 are the same kind texts that the commands write in their general
    // rows, although buttons are exported here. This is why the print command's reader can take
    // the print button's row.
    EXPECT_EQ("T5450,daily,T5449,T20038,,\r\n", printRow);
    CPrintCommandFileRecord printCommand;
    EXPECT_TRUE(Read(printRow, [&](CCsvFile& csv) { return printCommand.ImportCsvSubOperation(&print, 0, csv, 1); }));

    ScriptButtonRecord script;
    script.NameText() = "Sc";
    script.m_ScriptNumber = 7;
    CScriptButtonFileRecord scriptButton;
    const std::string scriptRow =
        Written([&](CCsvFile& csv) { return scriptButton.ExportCsvSubOperation(&script, 0, csv, 0); });
    EXPECT_EQ("T5450,Sc,T5449,T20039,T20071,7\r\n", scriptRow);
    EXPECT_TRUE(Read(scriptRow, [&](CCsvFile& csv) { return scriptButton.ImportCsvSubOperation(&script, 0, csv, 0); }));

    // Importing a group row checks it against the given object, so a comment or kind that differs
    // is refused. Columns count from 0 again: the "x" stands in column 5, where a script row has
    // its number.
    const struct
    {
        const char* name;
        const char* row;
        int column, errorId;
    } refused[] = {
        {"another comment", "T5450,weekly,T5449,T20038,,", 1, 25013},
        {"another kind", "T5450,daily,T5449,T20039,,", 3, 25014},
        {"a field that must stay empty", "T5450,daily,T5449,T20038,,x", 5, 25017},
    };
    for (const auto& c : refused)
    {
        EXPECT_FALSE(Read(c.row, [&](CCsvFile& csv) { return printButton.ImportCsvSubOperation(&print, 0, csv, 1); }))
            << c.name;
        ASSERT_EQ(1u, m_errors.size()) << c.name;
        EXPECT_EQ(c.column, m_errors[0].m_Column) << c.name;
        EXPECT_EQ(c.errorId, m_errors[0].m_MessageId) << c.name;
    }
    // The same script check as in the general rows, but the number is in column 5 here, as a group
    // row has fewer fields before it.
    EXPECT_FALSE(Read("T5450,Sc,T5449,T20039,T20071,9",
                      [&](CCsvFile& csv) { return scriptButton.ImportCsvSubOperation(&script, 0, csv, 0); }));
    ASSERT_EQ(1u, m_errors.size());
    EXPECT_EQ(5, m_errors[0].m_Column);
    EXPECT_EQ("no script 9", std::string(m_errors[0].m_Text));
}

TEST_F(OperationRecordsTest, ThePrintButtonsRowWritesItsOwnAddressOnlyWhileItIsInUse)
{
    PrintButtonRecord button;
    button.NameText() = "Pb";
    button.m_ReferenceHandle = m_devices.Add(1, 0, 100, 255, "D100");
    CPrintButtonFileRecord record;
    // The handle is set but the design flag is not, so the address must stay out of the row.
    const std::string plain = Written([&](CCsvFile& csv) { return record.ExportCsvGeneral(&button, 0, csv, 2); });
    EXPECT_EQ(std::string::npos, plain.find("D100"));
    CButtonFileRecord::DesignFlag(button) = CButtonFileRecord::kOwnAddressDesignFlag;
    const std::string withAddress =
        Written([&](CCsvFile& csv) { return record.ExportCsvGeneral(&button, 0, csv, 2); });
    EXPECT_NE(std::string::npos, withAddress.find("D100"));
    PrintButtonRecord back;
    back.NameText() = "Pb";
    // The flag is set on the receiving record too, so that the address is in use on the reading
    // side as well.
    CButtonFileRecord::DesignFlag(back) = CButtonFileRecord::kOwnAddressDesignFlag;
    EXPECT_TRUE(Read(withAddress, [&](CCsvFile& csv) { return record.ImportCsvGeneral(&back, 0, csv, 2); }));
    // The row holds only the text "D100"; reading it has to find the same handle that the device
    // double gave out.
    EXPECT_EQ(button.m_ReferenceHandle, back.m_ReferenceHandle);

    // With the flag set, the converted record reports its address as exactly one used tag.
    CUsedTagSet used;
    record.FromEditorObject(button);
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(1u, used.GetCount());
}

// The kind block keeps its length in one byte: texts that would wrap it refuse the part.
TEST_F(OperationRecordsTest, TextsTooLongForTheOneByteKindBlockRefuseThePart)
{
    // With its terminator the text pads to 252 bytes, so the block would need 8 + 252 + 4 = 264.
    // One byte ends at 255 and would hold 8 instead.
    const CString longText(std::string(250, 'c').c_str());
    PrintCommandRecord print;
    print.m_Comment = longText;
    ScriptCommandRecord script;
    script.m_Comment = longText;
    // Wrapped in functions so that each conversion runs inside the try block below, with a new
    // record of its own.
    const std::function<void()> conversions[] = {
        [&] { CPrintCommandFileRecord().FromEditorObject(print); },
        [&] { CScriptCommandFileRecord().FromEditorObject(script); },
    };
    for (const auto& convert : conversions)
    {
        // Created anew for each conversion, so the count starts at 0, and in place before the
        // call, so that the message box is answered and does not hold up the run.
        MessageBoxAnswerer boxes;
        bool refused = false;
        try
        {
            convert();
        }
        catch (CArchiveException* error)
        {
            refused = true;
            // The exception arrives as a pointer, in the MFC manner, so the handler has to release
            // it with Delete.
            error->Delete();
        }
        EXPECT_TRUE(refused);
        // A refusal is reported to the user exactly once, in addition to the exception.
        EXPECT_EQ(1u, boxes.Count());
    }
}
} // namespace OperationRecordsTests
