// The multi button and the multi-function command: groups whose members are complete part records of
// their own kinds, made from the editor's command entries by the member table, taken back after a
// load, stored after the group's head, numbered and indexed one by one, and converted back into the
// same command entries.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CPrintCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScriptCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "ServiceDoubles.h"
#include "StoredRecordWalk.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace MemberGroupRecordsTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// An editor command entry of the type code.
PartsRecord* Entry(int32_t typeCode)
{
    PartsRecord* entry = nullptr;
    switch (typeCode)
    {
    case TYPE_BIT_COMMAND:
        entry = new BitCommandRecord;
        break;
    case TYPE_SCREEN_COMMAND:
        entry = new ScreenCommandRecord;
        break;
    case TYPE_KEY_BUTTON:
        entry = new KeyButtonRecord;
        static_cast<KeyButtonRecord*>(entry)->KeyCode() = 0x0D;
        break;
    case TYPE_WORD_COMMAND:
        entry = new WordCommandRecord;
        break;
    case TYPE_PRINT_COMMAND:
        entry = new PrintCommandRecord;
        break;
    case TYPE_SCRIPT_COMMAND:
        entry = new ScriptCommandRecord;
        break;
    default:
        entry = new PartsRecord;
        break;
    }
    entry->m_TypeCode = typeCode;
    entry->NameText() = "op";
    return entry;
}

template <class EditorGroup> void AddEntries(EditorGroup& group, const std::vector<int32_t>& types)
{
    for (int32_t type : types)
        group.m_SubOperations.Add(Entry(type));
}

std::vector<int32_t> MemberKinds(IMemberGroup& group)
{
    std::vector<int32_t> kinds;
    for (const CPartFileRecord* member : group.Members().Records())
        kinds.push_back(member->GetKindCode());
    return kinds;
}

std::vector<int32_t> EntryTypes(const SubOperationList& commands)
{
    std::vector<int32_t> types;
    for (int i = 0; i < commands.GetSize(); ++i)
        types.push_back(commands.GetAt(i)->TypeCode());
    return types;
}

class MemberGroupRecordsTest : public ::testing::Test
{
protected:
    // The group's rows as the object sheet holds them, without the row number's first row split off.
    std::string Written(CFileRecord& group, ScreenObjectRecord& editor)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(group.ExportCsvGeneral(&editor, 0, out, 1));
        }
        return TempFolder::Read(path);
    }

    bool Read(CFileRecord& group, ScreenObjectRecord& editor, const std::string& rows)
    {
        CCsvFile in;
        in.SetSeparator(",");
        EXPECT_TRUE(in.OpenForRead(m_folder.Write("in.csv", rows).c_str()));
        const bool taken = group.ImportCsvGeneral(&editor, 0, in, 1) != FALSE;
        m_errors = in.GetErrors();
        return taken;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    std::vector<CCsvFileError> m_errors;
};

std::vector<std::string> Lines(const std::string& rows)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < rows.size();)
    {
        const size_t end = rows.find("\r\n", start);
        lines.push_back(rows.substr(start, end - start));
        start = end == std::string::npos ? rows.size() : end + 2;
    }
    return lines;
}

// The first member is the button of its entry's row, every other a command; an entry outside the
// table stops the walk and fails, which fails the group's save. A group of no entry still has a
// member of its default operation kind, which carries its place.
TEST_F(MemberGroupRecordsTest, MembersAreMadeByTheEntriesTypesAndAnUnknownTypeFails)
{
    const struct
    {
        bool button;
        std::vector<int32_t> entries;
        BOOL created;
        std::vector<int32_t> members;
    } cases[] = {
        {true, {TYPE_BIT_COMMAND, TYPE_BIT_COMMAND}, TRUE, {501, 521}},
        {true, {TYPE_SCREEN_COMMAND, TYPE_KEY_BUTTON}, TRUE, {503, 537}},
        {true, {TYPE_KEY_BUTTON, TYPE_SCREEN_COMMAND}, TRUE, {504, 523}},
        {true, {}, TRUE, {501}}, // the button of its default operation, which carries its place
        {true, {TYPE_WORD_COMMAND, TYPE_WORD_COMMAND, TYPE_PRINT_COMMAND}, TRUE, {502, 522, 530}},
        {true, {TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND}, TRUE, {526, 531}},
        {true, {TYPE_SCRIPT_COMMAND, TYPE_SCRIPT_COMMAND}, TRUE, {538, 531}},
        {true, {TYPE_KEY_BUTTON, TYPE_TIMER, TYPE_BIT_COMMAND}, FALSE, {504}},
        {false, {TYPE_KEY_BUTTON, TYPE_BIT_COMMAND, TYPE_SCREEN_COMMAND}, TRUE, {537, 521, 523}},
        {false, {TYPE_WORD_COMMAND, TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND}, TRUE, {522, 530, 531}},
        {false, {TYPE_TIMER}, FALSE, {}},
        {false, {}, TRUE, {521}},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CFileRecord> record;
        std::unique_ptr<ScreenObjectRecord> editor;
        if (c.button)
        {
            auto group = std::make_unique<MultiButtonRecord>();
            AddEntries(*group, c.entries);
            editor = std::move(group);
            record = std::make_unique<CMultiButtonFileRecord>();
        }
        else
        {
            auto group = std::make_unique<MultiFunctionCommandRecord>();
            AddEntries(*group, c.entries);
            editor = std::move(group);
            record = std::make_unique<CMultiFunctionCommandFileRecord>();
        }
        auto& group = *dynamic_cast<IMemberGroup*>(record.get());
        EXPECT_EQ(group.CreateMembersFor(*editor), c.created) << c.entries.size() << " entries";
        EXPECT_EQ(MemberKinds(group), c.members) << c.entries.size() << " entries";
    }
}

TEST_F(MemberGroupRecordsTest, OnlyMembersOfTheTablesKindsAreTakenBack)
{
    CMultiButtonFileRecord button;
    CMultiFunctionCommandFileRecord command;
    CBitButtonFileRecord bitButton;
    CKeyCommandFileRecord keyCommand;
    CLampFileRecord lamp;
    EXPECT_TRUE(button.AdoptMemberCopy(bitButton));
    EXPECT_TRUE(button.AdoptMemberCopy(keyCommand));
    EXPECT_FALSE(button.AdoptMemberCopy(lamp));
    EXPECT_TRUE(command.AdoptMemberCopy(keyCommand));
    EXPECT_FALSE(command.AdoptMemberCopy(bitButton)) << "a command group holds no button";
    EXPECT_FALSE(command.AdoptMemberCopy(lamp));
    EXPECT_EQ(MemberKinds(button), (std::vector<int32_t>{501, 537}));
    EXPECT_EQ(MemberKinds(command), (std::vector<int32_t>{537}));
    EXPECT_NE(button.Members().GetAt(1), &keyCommand) << "a copy, the caller keeps its record";
}

// A multi button of a key, a screen and a bit operation: the 16-byte head (two empty texts), then the
// members as each stores itself; a group made from the same kinds reads the bytes and stores them again.
TEST_F(MemberGroupRecordsTest, AMultiButtonStoresItsHeadThenItsMembersAndLoadsBack)
{
    MultiButtonRecord editor;
    editor.NameText() = "Start";
    AddEntries(editor, {TYPE_KEY_BUTTON, TYPE_SCREEN_COMMAND, TYPE_BIT_COMMAND});
    editor.m_CommentFlag = 1; // the head flag
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);
    const std::string bytes = Store(group);

    ExpectedBytes expected;
    expected.U8(16).U8(110).U16(3).U16(1).U16(0).PaddedText("").PaddedText("");
    for (CPartFileRecord* member : group.Members().Records())
        expected.Raw(Store(*member));
    EXPECT_EQ(bytes, expected.Bytes());
    EXPECT_EQ(group.GetRecordSize(), bytes.size());
    EXPECT_EQ(group.Members().GetAt(0)->m_ObjectName, "Start") << "the first member carries the group's name";

    // As a load reads them: the records the members' entries make, taken over by the group.
    CMultiButtonFileRecord loaded;
    CKeyButtonFileRecord key;
    CScreenCommandFileRecord screen;
    CBitCommandFileRecord bit;
    for (CPartFileRecord* blank :
         {static_cast<CPartFileRecord*>(&key), static_cast<CPartFileRecord*>(&screen),
          static_cast<CPartFileRecord*>(&bit)})
        ASSERT_TRUE(loaded.AdoptMemberCopy(*blank));
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetStoredMemberCount(), 3);
    EXPECT_EQ(Store(loaded), bytes);
}

// The head's length byte counts 4 bytes beyond the head and the padded name.
TEST_F(MemberGroupRecordsTest, AMultiFunctionCommandStoresItsNameInItsHead)
{
    for (const char* name : {"", "Pumps", "Pump1234"})
    {
        MultiFunctionCommandRecord editor;
        editor.NameText() = name;
        CMultiFunctionCommandFileRecord group;
        group.FromEditorObject(editor);
        const std::string padded = ExpectedBytes().PaddedText(name).Bytes();
        const std::string expected = ExpectedBytes()
                                         .U8(static_cast<uint8_t>(12 + padded.size()))
                                         .U8(111)
                                         .U16(0)
                                         .U16(0)
                                         .U16(0)
                                         .Raw(padded)
                                         .Bytes();
        EXPECT_EQ(Store(group), expected) << name;
        EXPECT_EQ(group.GetHeaderSize(), 8 + padded.size()) << name;
    }
}

// Each member fills the next entry at its own position behind the head; only the first is numbered.
TEST_F(MemberGroupRecordsTest, EachMemberGetsAnEntryAtItsPositionAndOnlyTheFirstANumber)
{
    MultiButtonRecord editor;
    AddEntries(editor, {TYPE_BIT_COMMAND, TYPE_KEY_BUTTON, TYPE_BIT_COMMAND});
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);
    group.ResetObjectNumbers();
    EXPECT_NE(group.AssignObjectNumber(), 0);
    EXPECT_NE(group.Members().GetAt(0)->GetObjectNumber(), 0);
    EXPECT_EQ(group.Members().GetAt(1)->GetObjectNumber(), 0);
    EXPECT_EQ(group.Members().GetAt(2)->GetObjectNumber(), 0);

    std::vector<ObjectIndexEntry> entries(4);
    size_t next = 1;
    group.FillMemberIndexEntries(entries, next, 100);
    EXPECT_EQ(next, 4u);
    uint32_t position = 116;
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(entries[i + 1].m_Family.m_Position, position) << "member " << i;
        position += group.Members().GetAt(static_cast<int>(i))->GetRecordSize();
    }
    EXPECT_EQ(position, 100 + group.GetRecordSize());
}

// The entries come back in order: a key command member as a key button entry, a bit button's
// operation 3 as 2 (and stored so again), the group's name and head flag from the group.
TEST_F(MemberGroupRecordsTest, AMultiButtonConvertsBackIntoTheSameEntries)
{
    MultiButtonRecord editor;
    editor.NameText() = "Run";
    AddEntries(editor, {TYPE_BIT_COMMAND, TYPE_KEY_BUTTON, TYPE_SCREEN_COMMAND});
    static_cast<BitCommandRecord*>(editor.m_SubOperations.GetAt(0))->OperationCode() = 3;
    static_cast<KeyButtonRecord*>(editor.m_SubOperations.GetAt(1))->KeyCode() = 0x1B;
    editor.m_CommentFlag = 1;
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);
    EXPECT_EQ(MemberKinds(group), (std::vector<int32_t>{501, 537, 523}));

    MultiButtonRecord back;
    group.ToEditorObject(back);
    EXPECT_EQ(back.m_TypeCode, TYPE_MULTI_BUTTON);
    EXPECT_EQ(back.NameText(), "Run");
    EXPECT_EQ(back.m_CommentFlag, 1u);
    ASSERT_EQ(EntryTypes(back.m_SubOperations), (std::vector<int32_t>{521, 504, 523}));
    EXPECT_EQ(static_cast<BitCommandRecord*>(back.m_SubOperations.GetAt(0))->OperationCode(), 2);
    EXPECT_EQ(static_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(1))->KeyCode(), 0x1B);

    CMultiButtonFileRecord again;
    ASSERT_TRUE(again.CreateMembersFor(back));
    again.FromEditorObject(back);
    MultiButtonRecord twice;
    again.ToEditorObject(twice);
    EXPECT_EQ(static_cast<BitCommandRecord*>(twice.m_SubOperations.GetAt(0))->OperationCode(), 2);
}

// A multi button's button mode is its first button's, which that button keeps in bit 2 of its flag
// byte: a group in mode 3 stores the bytes of the same group in mode 2 but that bit, and each loads back,
// through records made afresh by their stored kinds, into its own mode, whatever kind its first entry is.
TEST_F(MemberGroupRecordsTest, AMultiButtonsModeIsItsFirstButtonsFlagBitAndLoadsBack)
{
    for (int32_t first : {TYPE_BIT_COMMAND, TYPE_WORD_COMMAND, TYPE_SCREEN_COMMAND, TYPE_KEY_BUTTON,
                          TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND})
    {
        std::string stored[2];
        for (int32_t mode : {2, 3})
        {
            MultiButtonRecord editor;
            editor.NameText() = "Go";
            editor.m_OperationKind = mode;
            AddEntries(editor, {first, TYPE_KEY_BUTTON});
            CMultiButtonFileRecord group;
            ASSERT_TRUE(group.CreateMembersFor(editor));
            // each save numbers its members from a reset, as a document's save does
            for (CPartFileRecord* member : group.Members().Records())
                member->ResetObjectNumbers();
            group.FromEditorObject(editor);
            stored[mode - 2] = Store(group);

            CMultiButtonFileRecord loaded;
            for (const CPartFileRecord* member : group.Members().Records())
            {
                std::unique_ptr<CFileRecord> blank(Format470Records().CreateRecord(member->GetKindCode(), 0));
                ASSERT_TRUE(loaded.AdoptMemberCopy(static_cast<CPartFileRecord&>(*blank)));
            }
            ArchiveImage::Load(stored[mode - 2], [&](CArchive& ar) { loaded.Serialize(ar); });
            MultiButtonRecord back;
            loaded.ToEditorObject(back);
            EXPECT_EQ(mode, back.m_OperationKind) << "first " << first;
        }
        ASSERT_EQ(stored[0].size(), stored[1].size()) << "first " << first;
        const std::vector<size_t> differing = StoredRecordWalk::DifferingBytes(stored[0], stored[1]);
        ASSERT_EQ(1u, differing.size()) << "first " << first;
        EXPECT_EQ(static_cast<char>(stored[0][differing[0]] | 0x04), stored[1][differing[0]]) << "first " << first;
    }
}

// A file key among a multi button's actions is stored by a key command member: the two paths the key
// operation dialog writes come back into the key entry after a save and a load.
TEST_F(MemberGroupRecordsTest, AFileKeyActionKeepsItsPathsThroughItsKeyCommand)
{
    MultiButtonRecord editor;
    editor.NameText() = "Copy";
    AddEntries(editor, {TYPE_BIT_COMMAND, TYPE_KEY_BUTTON});
    auto& key = *static_cast<KeyButtonRecord*>(editor.m_SubOperations.GetAt(1));
    key.KeyCode() = 0xFFC4;
    key.m_MiddleKeyText = "A:\\LOG01.dat";
    key.m_SecondKeyText = "B:\\DAY";
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);
    ASSERT_EQ(MemberKinds(group), (std::vector<int32_t>{501, 537}));
    const std::string stored = Store(group);

    CMultiButtonFileRecord loaded;
    for (const CPartFileRecord* member : group.Members().Records())
    {
        std::unique_ptr<CFileRecord> blank(Format470Records().CreateRecord(member->GetKindCode(), 0));
        ASSERT_TRUE(loaded.AdoptMemberCopy(static_cast<CPartFileRecord&>(*blank)));
    }
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    MultiButtonRecord back;
    loaded.ToEditorObject(back);
    ASSERT_EQ(EntryTypes(back.m_SubOperations), (std::vector<int32_t>{521, 504}));
    const auto& keyBack = *static_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(1));
    EXPECT_EQ(0xFFC4, keyBack.m_KeyCode);
    EXPECT_EQ("A:\\LOG01.dat", std::string(keyBack.m_MiddleKeyText));
    EXPECT_EQ("B:\\DAY", std::string(keyBack.m_SecondKeyText));
}

// The commands' position becomes the group's, a 20 by 20 square; the first command carries the
// group's condition and comment.
TEST_F(MemberGroupRecordsTest, AMultiFunctionCommandIsASquareAtItsCommandsPosition)
{
    MultiFunctionCommandRecord editor;
    editor.NameText() = "Both";
    editor.m_StartPoint = CPoint(30, 40);
    editor.m_EndPoint = CPoint(300, 400);
    editor.m_Comment = "night";
    AddEntries(editor, {TYPE_KEY_BUTTON, TYPE_BIT_COMMAND});
    CMultiFunctionCommandFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);
    EXPECT_EQ(editor.m_SubOperations.GetAt(1)->m_StartPoint, CPoint(30, 40));

    MultiFunctionCommandRecord back;
    group.ToEditorObject(back);
    EXPECT_EQ(back.m_TypeCode, TYPE_MULTI_FUNCTION_COMMAND);
    EXPECT_EQ(back.NameText(), "Both");
    EXPECT_EQ(back.m_StartPoint, CPoint(30, 40));
    EXPECT_EQ(back.m_EndPoint, CPoint(50, 60));
    EXPECT_EQ(EntryTypes(back.m_SubOperations), (std::vector<int32_t>{504, 521}));
    EXPECT_EQ(static_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(0))->KeyCode(), 0x0D);
}

// Every member reports its uses under the group's name and keeps its own name afterwards.
TEST_F(MemberGroupRecordsTest, MembersReportTheirUsesUnderTheGroupsName)
{
    CMultiButtonFileRecord group;
    group.m_GroupName = "Start";
    CBitButtonFileRecord button;
    button.m_ButtonAddress = {1, 0, 255, 0, 300};
    ASSERT_TRUE(group.AdoptMemberCopy(button));
    group.Members().GetAt(0)->m_ObjectName = "own";
    CCrossRefRegistry registry;
    EXPECT_TRUE(group.AddCrossReferences(0, registry));
    ASSERT_FALSE(registry.TagUses().empty());
    for (const auto& address : registry.TagUses())
        for (const auto& use : address->m_Uses)
            EXPECT_EQ(use->m_Text, "Start") << address->m_Address.m_AddressNumber;
    EXPECT_EQ(group.Members().GetAt(0)->m_ObjectName, "own");
}

// A script button leads a multi button of script, word and print operations: the button's extra text
// is its entry's comment and the group keeps the button's own comment; each member keeps its script
// number; the stored bytes load back into members of the same kinds and give the same entries.
TEST_F(MemberGroupRecordsTest, AScriptButtonLeadsAGroupOfScriptWordAndPrintCommands)
{
    MultiButtonRecord editor;
    editor.NameText() = "Run";
    editor.m_Comment = "own";
    AddEntries(editor, {TYPE_SCRIPT_COMMAND, TYPE_SCRIPT_COMMAND, TYPE_WORD_COMMAND, TYPE_PRINT_COMMAND});
    editor.m_SubOperations.GetAt(0)->m_ScriptNumber = 7;
    editor.m_SubOperations.GetAt(0)->m_Comment = "first step";
    editor.m_SubOperations.GetAt(1)->m_ScriptNumber = 9;
    static_cast<PrintCommandRecord*>(editor.m_SubOperations.GetAt(3))->SecondPrintOption() = 1;
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    WordOperationForm::ResetNumbers(); // the word member's running number starts again for each save
    group.FromEditorObject(editor);
    ASSERT_EQ(MemberKinds(group), (std::vector<int32_t>{538, 531, 522, 530}));
    std::vector<int16_t> scripts;
    for (const CPartFileRecord* member : group.Members().Records())
        scripts.push_back(member->GetScriptNumber());
    EXPECT_EQ(scripts, (std::vector<int16_t>{7, 9, 0, 0}));
    EXPECT_EQ(group.Members().GetAt(0)->m_ExtraText, "first step");
    EXPECT_EQ(group.Members().GetAt(0)->m_ObjectComment, "own");
    const std::string bytes = Store(group);
    EXPECT_EQ(group.GetRecordSize(), bytes.size());

    CMultiButtonFileRecord loaded;
    CScriptButtonFileRecord button;
    CScriptCommandFileRecord script;
    CWordCommandFileRecord word;
    CPrintCommandFileRecord print;
    for (CPartFileRecord* blank : {static_cast<CPartFileRecord*>(&button), static_cast<CPartFileRecord*>(&script),
                                   static_cast<CPartFileRecord*>(&word), static_cast<CPartFileRecord*>(&print)})
        ASSERT_TRUE(loaded.AdoptMemberCopy(*blank));
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Store(loaded), bytes);

    MultiButtonRecord back;
    loaded.ToEditorObject(back);
    ASSERT_EQ(EntryTypes(back.m_SubOperations), (std::vector<int32_t>{531, 531, 522, 530}));
    EXPECT_EQ(back.NameText(), "Run");
    EXPECT_EQ(back.m_Comment, "own");
    EXPECT_EQ(back.m_SubOperations.GetAt(0)->m_Comment, "first step");
    EXPECT_EQ(back.m_SubOperations.GetAt(0)->m_ScriptNumber, 7);
    EXPECT_EQ(back.m_SubOperations.GetAt(1)->m_ScriptNumber, 9);
    EXPECT_EQ(static_cast<PrintCommandRecord*>(back.m_SubOperations.GetAt(3))->SecondPrintOption(), 1u);

    CMultiButtonFileRecord again;
    ASSERT_TRUE(again.CreateMembersFor(back));
    WordOperationForm::ResetNumbers();
    again.FromEditorObject(back);
    EXPECT_EQ(Store(again), bytes) << "the entries save to the bytes they came from";
}

// A word button's operation 3 is the button's own: its entry takes 2, and the other word fields go
// across as they are.
TEST_F(MemberGroupRecordsTest, AWordButtonsOperationThreeComesIntoTheEntriesAsTwo)
{
    WordButtonRecord face;
    face.OperationCode() = 3;
    face.m_ButtonMode = 3;
    face.SetFirstValue(4);
    face.SetSecondValue(5);
    face.DestinationAddress() = m_devices.Add(1, 0, 100, 255, "D100");
    CWordButtonFileRecord first;
    first.FromEditorObject(face);
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.AdoptMemberCopy(first));
    MultiButtonRecord back;
    group.ToEditorObject(back);
    ASSERT_EQ(EntryTypes(back.m_SubOperations), (std::vector<int32_t>{522}));
    auto& entry = *static_cast<WordCommandRecord*>(back.m_SubOperations.GetAt(0));
    EXPECT_EQ(entry.OperationCode(), 2);
    EXPECT_EQ(entry.SecondValue(), 5.0);
    EXPECT_EQ(entry.DestinationAddress(), face.DestinationAddress());
}

// Regrouped members may stand anywhere: a button in a later place becomes an entry of its row's command
// type, and a command in the first place an entry without a face, so the group saves again.
TEST_F(MemberGroupRecordsTest, RegroupedMembersOutOfPlaceGiveEntriesThatSaveAgain)
{
    CMultiButtonFileRecord group;
    CPrintCommandFileRecord print;
    CScriptButtonFileRecord script;
    script.m_Script.m_ScriptNumber = 5;
    ASSERT_TRUE(group.AdoptMemberCopy(print));
    ASSERT_TRUE(group.AdoptMemberCopy(script));
    MultiButtonRecord back;
    group.ToEditorObject(back);
    ASSERT_EQ(EntryTypes(back.m_SubOperations), (std::vector<int32_t>{530, 531}));
    EXPECT_EQ(back.m_SubOperations.GetAt(1)->m_ScriptNumber, 5);
    CMultiButtonFileRecord again;
    EXPECT_TRUE(again.CreateMembersFor(back));
    EXPECT_EQ(MemberKinds(again), (std::vector<int32_t>{526, 531}));
}

// A multi-function command of word, print and script commands stores and loads back byte for byte.
TEST_F(MemberGroupRecordsTest, AMultiFunctionCommandOfWordPrintAndScriptCommandsLoadsBack)
{
    MultiFunctionCommandRecord editor;
    editor.NameText() = "Night";
    AddEntries(editor, {TYPE_WORD_COMMAND, TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND});
    editor.m_SubOperations.GetAt(2)->m_ScriptNumber = 12;
    CMultiFunctionCommandFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);
    const std::string bytes = Store(group);

    CMultiFunctionCommandFileRecord loaded;
    CWordCommandFileRecord word;
    CPrintCommandFileRecord print;
    CScriptCommandFileRecord script;
    for (CPartFileRecord* blank :
         {static_cast<CPartFileRecord*>(&word), static_cast<CPartFileRecord*>(&print), static_cast<CPartFileRecord*>(&script)})
        ASSERT_TRUE(loaded.AdoptMemberCopy(*blank));
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Store(loaded), bytes);
    EXPECT_EQ(loaded.Members().GetAt(2)->GetScriptNumber(), 12);
    MultiFunctionCommandRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(EntryTypes(back.m_SubOperations), (std::vector<int32_t>{522, 530, 531}));
    EXPECT_EQ(back.m_SubOperations.GetAt(2)->m_ScriptNumber, 12);
}

// After the group's own row each member writes its item row: the key operation its name and kind, the
// screen change its target and (empty) position, the print operation its comment. Read back, the rows change
// nothing; a renamed item stops the import at its name and leaves its entry as it was.
TEST_F(MemberGroupRecordsTest, TheMembersItemRowsFollowTheGroupsRowAndReadBackUnchanged)
{
    MultiButtonRecord editor;
    editor.NameText() = "Run";
    AddEntries(editor, {TYPE_KEY_BUTTON, TYPE_SCREEN_COMMAND, TYPE_PRINT_COMMAND});
    auto& screen = *static_cast<ScreenCommandRecord*>(editor.m_SubOperations.GetAt(1));
    screen.ScreenOperationKind() = 1; // a screen by number, no position
    screen.TargetScreen() = 12;
    editor.m_SubOperations.GetAt(2)->m_Comment = "daily";
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);

    const std::string rows = Written(group, editor);
    const std::vector<std::string> lines = Lines(rows);
    ASSERT_EQ(lines.size(), 4u) << rows;
    EXPECT_EQ(lines[1], "T5450,op,T5449,T20402,,");
    EXPECT_EQ(lines[2], "T5450,op,T5449,T20037,T20008,12,T20319,,T20320,");
    EXPECT_EQ(lines[3], "T5450,daily,T5449,T20038,,");

    screen.TargetScreen() = 3;
    EXPECT_TRUE(Read(group, editor, rows))
        << (m_errors.empty() ? std::string() : std::string(m_errors[0].m_Text) + " " + std::to_string(m_errors[0].m_Line) + ":" + std::to_string(m_errors[0].m_Column));
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(screen.TargetScreen(), 12);
    EXPECT_EQ(Written(group, editor), rows);

    std::string renamed = rows;
    renamed.replace(renamed.find("T5450,op,T5449,T20037"), 9, "T5450,up,");
    screen.TargetScreen() = 3;
    EXPECT_FALSE(Read(group, editor, renamed));
    ASSERT_FALSE(m_errors.empty());
    EXPECT_EQ(m_errors[0].m_MessageId, 25013);
    EXPECT_EQ(screen.TargetScreen(), 3);
}

// A multi-function command's members write the same item rows after its row.
TEST_F(MemberGroupRecordsTest, AMultiFunctionCommandsItemRowsReadBackUnchanged)
{
    MultiFunctionCommandRecord editor;
    editor.NameText() = "Both";
    AddEntries(editor, {TYPE_SCREEN_COMMAND, TYPE_KEY_BUTTON});
    static_cast<ScreenCommandRecord*>(editor.m_SubOperations.GetAt(0))->TargetScreen() = 12;
    CMultiFunctionCommandFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);
    const std::string rows = Written(group, editor);
    ASSERT_EQ(Lines(rows).size(), 3u) << rows;
    EXPECT_EQ(Lines(rows)[2], "T5450,op,T5449,T20402,,");
    static_cast<ScreenCommandRecord*>(editor.m_SubOperations.GetAt(0))->TargetScreen() = 3;
    EXPECT_TRUE(Read(group, editor, rows));
    EXPECT_EQ(static_cast<ScreenCommandRecord*>(editor.m_SubOperations.GetAt(0))->TargetScreen(), 12);
}

// A bit member's item row names its operated address and, for the word operation, its word address; read
// back the rows change nothing, and a row whose address cell holds no address is refused and leaves the
// entry as it was.
TEST_F(MemberGroupRecordsTest, BitMembersItemRowsCarryTheirAddressesAndReadBackUnchanged)
{
    MultiButtonRecord editor;
    editor.NameText() = "Run";
    AddEntries(editor, {TYPE_BIT_COMMAND, TYPE_BIT_COMMAND});
    auto& bit = *static_cast<BitCommandRecord*>(editor.m_SubOperations.GetAt(0));
    auto& word = *static_cast<BitCommandRecord*>(editor.m_SubOperations.GetAt(1));
    bit.OperationAddress() = m_devices.Add(1, 0, 40, 255, "D40");
    word.OperationCode() = BitOperationForm::kWordOperation;
    word.OperationAddress() = m_devices.Add(1, 0, 41, 255, "D41");
    word.WordAddress() = m_devices.Add(1, 0, 50, 255, "D50");
    CMultiButtonFileRecord group;
    ASSERT_TRUE(group.CreateMembersFor(editor));
    group.FromEditorObject(editor);

    const std::string rows = Written(group, editor);
    const std::vector<std::string> lines = Lines(rows);
    ASSERT_EQ(lines.size(), 3u) << rows;
    EXPECT_EQ(lines[1], "T5450,op,T5449,T20035,T20060,D40");
    EXPECT_EQ(lines[2], "T5450,op,T5449,T20035,T20060,D41,T20281,D50");

    word.WordAddress() = bit.OperationAddress();
    EXPECT_TRUE(Read(group, editor, rows))
        << (m_errors.empty() ? std::string() : std::string(m_errors[0].m_Text) + " " + std::to_string(m_errors[0].m_Column));
    EXPECT_EQ(word.WordAddress(), m_devices.HandleOfText("D50"));
    EXPECT_EQ(Written(group, editor), rows);

    std::string noAddress = rows;
    noAddress.replace(noAddress.find("D40"), 3, "X");
    EXPECT_FALSE(Read(group, editor, noAddress));
    ASSERT_FALSE(m_errors.empty());
    EXPECT_EQ(m_errors[0].m_MessageId, 25015);
    EXPECT_EQ(bit.OperationAddress(), m_devices.HandleOfText("D40"));
}
} // namespace MemberGroupRecordsTests
