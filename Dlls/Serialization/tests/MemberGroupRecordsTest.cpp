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
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/CBitButtonFileRecord.h"
#include "Records/CBitCommandFileRecord.h"
#include "Records/CKeyButtonFileRecord.h"
#include "Records/CKeyCommandFileRecord.h"
#include "Records/CLampFileRecord.h"
#include "Records/CMultiButtonFileRecord.h"
#include "Records/CMultiFunctionCommandFileRecord.h"
#include "Records/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceDoubles.h"

namespace
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// An editor command entry of the type code; a word command has no record of its own yet.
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
    default:
        entry = new PartsRecord;
        break;
    }
    entry->m_TypeCode = typeCode;
    entry->m_ObjectName = "op";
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
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
};
} // namespace

// The first member is the button of its entry's row, every other a command; an entry outside the
// table stops the walk and fails, which fails the group's save.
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
        {true, {}, TRUE, {}},
        {true, {TYPE_KEY_BUTTON, TYPE_WORD_COMMAND, TYPE_BIT_COMMAND}, FALSE, {504}},
        {false, {TYPE_KEY_BUTTON, TYPE_BIT_COMMAND, TYPE_SCREEN_COMMAND}, TRUE, {537, 521, 523}},
        {false, {TYPE_PRINT_COMMAND}, FALSE, {}},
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
    editor.m_ObjectName = "Start";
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
        editor.m_ObjectName = name;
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
    editor.m_ObjectName = "Run";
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
    EXPECT_EQ(back.m_ObjectName, "Run");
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

// The commands' position becomes the group's, a 20 by 20 square; the first command carries the
// group's condition and comment.
TEST_F(MemberGroupRecordsTest, AMultiFunctionCommandIsASquareAtItsCommandsPosition)
{
    MultiFunctionCommandRecord editor;
    editor.m_ObjectName = "Both";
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
    EXPECT_EQ(back.m_ObjectName, "Both");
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
