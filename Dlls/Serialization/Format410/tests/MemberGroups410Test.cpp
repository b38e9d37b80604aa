// The multi button ('n' 110) and the multi-function command ('o' 111) of format 4.10: the group's head
// and texts as their layout tables give them, each member a complete format-4.10 record of its kind
// after it (a key action as the 4.10 key command, without key texts), the members taken over after a
// load and read again into the same bytes; on base, popup and library screens through the installed
// "Rask\RaskSerialization_410.dll", each group alone, with other parts and inside a part group, its
// members indexed where they stand, numbered from the shared operation counters that start again with
// every save, and a group number above 15 refused outside a library screen.
#include "InstalledScreens410Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CKeyButtonFileRecord.h"
#include "Format410/Records/CKeyCommandFileRecord.h"
#include "Format410/Records/CMultiButtonFileRecord.h"
#include "Format410/Records/CMultiFunctionCommandFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Parts410.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "StoredRecordWalk.h"

namespace
{
using parts410::Action;
using parts410::KeyOperation;
using parts410::kMultiButton;
using parts410::kMultiFunction;
using parts410::NewGroup;
using parts410::ScriptOperation;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

template <class Group> std::unique_ptr<Group> Filled(const ScreenObjectRecord& editor, int screenKind)
{
    auto group = std::make_unique<Group>();
    group->SetScreenKind(screenKind);
    EXPECT_TRUE(group->CreateMembersFor(editor));
    for (CPartFileRecord* member : group->Members().Records())
        member->SetScreenKind(screenKind);
    group->FromEditorObject(editor);
    return group;
}

// A group read back as the document reads it: the members loaded by their own records first, copies
// of them taken over, and the group's body read again into them.
template <class Group>
std::unique_ptr<Group> Reloaded(Group& stored, const std::string& bytes, int screenKind)
{
    auto loaded = std::make_unique<Group>();
    loaded->SetScreenKind(screenKind);
    uint32_t at = stored.GetHeaderSize();
    for (CPartFileRecord* member : stored.Members().Records())
    {
        std::unique_ptr<CFileRecord> read(
            ser410::CRecordFactory::Format410().CreateRecord(member->GetKindCode(), screenKind));
        ArchiveImage::Load(bytes.substr(at, member->GetRecordSize()), [&](CArchive& ar) { read->Serialize(ar); });
        EXPECT_TRUE(loaded->AdoptMemberCopy(*static_cast<CPartFileRecord*>(read.get())));
        at += member->GetRecordSize();
    }
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    return loaded;
}

using MemberGroups410 = InstalledScreens410;
} // namespace

TEST_F(MemberGroups410, AGroupStoresItsHeadThenEachMemberAsItsOwn410RecordAndReadsBackIntoTheSameBytes)
{
    for (int32_t typeCode : {kMultiButton, kMultiFunction})
        for (int screenKind : {0, 2})
        {
            std::string head;
            const std::unique_ptr<FigureRecord> editor = NewGroup(typeCode, head);
            std::unique_ptr<CFileRecord> group(ser410::CRecordFactory::Format410().CreateRecord(typeCode, screenKind));
            auto* members = dynamic_cast<IMemberGroup*>(group.get());
            ASSERT_NE(nullptr, members) << typeCode;
            ASSERT_TRUE(members->CreateMembersFor(*editor));
            group->FromEditorObject(*editor);
            const std::vector<CPartFileRecord*>& records = members->Members().Records();
            ASSERT_EQ(2u, records.size());
            // a multi button's first member is the 4.10 key button, every other one a 4.10 command
            if (typeCode == kMultiButton)
                EXPECT_NE(nullptr, dynamic_cast<ser410::CKeyButtonFileRecord*>(records[0]));
            else
                EXPECT_NE(nullptr, dynamic_cast<ser410::CKeyCommandFileRecord*>(records[0]));
            EXPECT_NE(nullptr, dynamic_cast<ser410::CScriptCommandFileRecord*>(records[1]));

            const std::string stored = Store(*group);
            EXPECT_EQ(head, stored.substr(0, head.size())) << typeCode;
            EXPECT_EQ(head + Store(*records[0]) + Store(*records[1]), stored) << typeCode;
            EXPECT_EQ(stored.size(), group->GetRecordSize()) << typeCode;
            // the key operation ends its member: a 4.10 key record stores no key texts after it
            const std::string key = KeyOperation(typeCode == kMultiFunction);
            const std::string first = Store(*records[0]);
            ASSERT_GE(first.size(), key.size());
            EXPECT_EQ(key, first.substr(first.size() - key.size())) << typeCode;
            EXPECT_NE(std::string::npos, Store(*records[1]).find(ScriptOperation())) << typeCode;
        }
}

TEST_F(MemberGroups410, TakenOverMembersReadTheGroupBackIntoTheSameActions)
{
    std::string head;
    for (int32_t typeCode : {kMultiButton, kMultiFunction})
    {
        const std::unique_ptr<FigureRecord> editor = NewGroup(typeCode, head);
        if (typeCode == kMultiButton)
        {
            auto group = Filled<ser410::CMultiButtonFileRecord>(*editor, 0);
            const std::string stored = Store(*group);
            auto loaded = Reloaded(*group, stored, 0);
            EXPECT_EQ(stored, Store(*loaded));
            MultiButtonRecord back;
            loaded->ToEditorObject(back);
            EXPECT_EQ(kMultiButton, back.m_TypeCode);
            EXPECT_EQ(CString("Go"), back.NameText());
            ASSERT_EQ(2, back.m_SubOperations.GetSize());
            // the first key action came back from the key button, the script from its command
            EXPECT_EQ(TYPE_KEY_BUTTON, back.m_SubOperations.GetAt(0)->TypeCode());
            EXPECT_EQ(13, static_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(0))->KeyCode());
            EXPECT_EQ(8, back.m_SubOperations.GetAt(1)->m_ScriptNumber);
        }
        else
        {
            auto group = Filled<ser410::CMultiFunctionCommandFileRecord>(*editor, 0);
            const std::string stored = Store(*group);
            auto loaded = Reloaded(*group, stored, 0);
            EXPECT_EQ(stored, Store(*loaded));
            MultiFunctionCommandRecord back;
            loaded->ToEditorObject(back);
            EXPECT_EQ(CString("Go"), back.NameText());
            ASSERT_EQ(2, back.m_SubOperations.GetSize());
            // a key command member comes back as a key button action
            EXPECT_EQ(TYPE_KEY_BUTTON, back.m_SubOperations.GetAt(0)->TypeCode());
            EXPECT_EQ(13, static_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(0))->KeyCode());
            EXPECT_EQ(8, back.m_SubOperations.GetAt(1)->m_ScriptNumber);
            // shown as a 20 by 20 square at its actions' place
            EXPECT_EQ(back.m_StartPoint.x + 20, back.m_EndPoint.x);
            EXPECT_EQ(back.m_StartPoint.y + 20, back.m_EndPoint.y);
        }
    }
}

TEST_F(MemberGroups410, AGroupTakesOnlyTheMemberKindsOfItsTable)
{
    ser410::CMultiFunctionCommandFileRecord commands;
    ser410::CMultiButtonFileRecord buttons;
    ser410::CKeyButtonFileRecord keyButton;
    std::unique_ptr<CFileRecord> lamp(ser410::CRecordFactory::Format410().CreateRecord(509, 0));
    // a command group takes no button; neither group takes a lamp
    EXPECT_FALSE(commands.AdoptMemberCopy(keyButton));
    EXPECT_TRUE(buttons.AdoptMemberCopy(keyButton));
    EXPECT_FALSE(buttons.AdoptMemberCopy(*static_cast<CPartFileRecord*>(lamp.get())));
    EXPECT_FALSE(commands.AdoptMemberCopy(*static_cast<CPartFileRecord*>(lamp.get())));
    // an action of a kind outside the table makes no members for it
    MultiFunctionCommandRecord editor;
    editor.m_SubOperations.Add(Action(TYPE_KEY_BUTTON));
    auto* unknown = new PartsRecord;
    unknown->m_TypeCode = 509;
    editor.m_SubOperations.Add(unknown);
    ser410::CMultiFunctionCommandFileRecord group;
    EXPECT_FALSE(group.CreateMembersFor(editor));
    EXPECT_EQ(1, group.Members().GetCount());
}

TEST_F(MemberGroups410, EachGroupAloneWithOtherPartsAndInAPartGroupOnEveryScreenKindComesBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    const std::vector<int32_t> both = {kMultiButton, kMultiFunction};
    for (int screenKind : {0, 1, 2})
    {
        for (int32_t typeCode : both)
            RoundTrip(screenKind, {typeCode}, false, NewGroup);
        RoundTrip(screenKind, both, false, NewGroup);
        RoundTrip(screenKind, {kMultiButton, kMultiFunction, kMultiButton}, true, NewGroup);
    }
    EXPECT_EQ(0u, m_boxes.Count());
}

// The first members draw their operation numbers from the counters every part shares: the key
// operations of two multi buttons and a multi-function command are 1, 2 and 3 in screen order, and
// a second save of the same screen numbers them the same.
TEST_F(MemberGroups410, FirstMembersNumberTheirOperationsFromTheSharedCountersAgainInEverySave)
{
    ASSERT_NE(nullptr, m_serializer);
    ScreenFileRequest request;
    PrepareScreen(request, 0, "screen.scr");
    std::string head;
    for (int32_t typeCode : {kMultiButton, kMultiButton, kMultiFunction})
        Add(request, m_entities.AddRecord(NewGroup(typeCode, head)));
    ASSERT_EQ(1, Save(&request)) << LastBox();
    const std::string saved = TempFolder::Read(m_folder.File("screen.scr"));
    size_t at = 0;
    for (uint16_t number : {1, 2, 3})
    {
        const std::string operation =
            ExpectedBytes().U8(16).U8(51).U16(number).Raw(KeyOperation(number == 3)).Bytes();
        at = saved.find(operation, at);
        EXPECT_NE(std::string::npos, at) << number;
    }
    request.m_FilePath = m_folder.File("again.scr").c_str();
    ASSERT_EQ(1, Save(&request)) << LastBox();
    EXPECT_EQ(saved, TempFolder::Read(m_folder.File("again.scr")));
}

TEST_F(MemberGroups410, AGroupNumberAbove15IsRefusedOnBaseAndPopupScreensAndKeptOnALibraryScreen)
{
    ASSERT_NE(nullptr, m_serializer);
    for (int screenKind : {0, 1, 2})
    {
        ScreenFileRequest request;
        PrepareScreen(request, screenKind, "screen.scr");
        std::string head;
        std::unique_ptr<FigureRecord> group = NewGroup(kMultiButton, head);
        ButtonEditorFields::LevelA(static_cast<PartsRecord&>(*group)) = 16;
        Add(request, m_entities.AddRecord(std::move(group)));
        const size_t boxes = m_boxes.Count();
        if (screenKind == 2)
        {
            EXPECT_EQ(1, Save(&request)) << LastBox();
            EXPECT_EQ(boxes, m_boxes.Count());
        }
        else
        {
            EXPECT_EQ(0, Save(&request)) << screenKind;
            ASSERT_GT(m_boxes.Count(), boxes) << screenKind;
            // the refusal names the group, whose first member carries its name
            const std::vector<MessageBoxAnswerer::Box> shown = m_boxes.Boxes();
            EXPECT_NE(std::string::npos, shown[boxes].text.find("(Go)")) << shown[boxes].text;
        }
    }
}

// A group of every action kind, each kind in turn first (a multi button's first action is stored as
// the button of its kind), comes back through the installed library byte for byte on a base and a
// library screen, each action of its kind.
TEST_F(MemberGroups410, GroupsOfEveryActionKindEachKindFirstComeBackByteForByte)
{
    ASSERT_NE(nullptr, m_serializer);
    DeviceManagerDouble devices{m_services.m_process};
    const uint32_t bit = devices.Add(1, 0, 100, 3, "X");
    const uint32_t word = devices.Add(1, 0, 300, 255, "D300");
    const std::vector<int32_t> every = {TYPE_BIT_COMMAND, TYPE_WORD_COMMAND, TYPE_SCREEN_COMMAND,
                                        TYPE_KEY_BUTTON,  TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND};
    const auto action = [&](int32_t typeCode) -> PartsRecord*
    {
        PartsRecord* entry = nullptr;
        switch (typeCode)
        {
        case TYPE_BIT_COMMAND:
        {
            auto* command = new BitCommandRecord;
            command->OperationAddress() = bit;
            command->OperationCode() = 4;
            entry = command;
            break;
        }
        case TYPE_WORD_COMMAND:
        {
            auto* command = new WordCommandRecord;
            command->DestinationAddress() = word;
            command->SetFirstValue(5);
            entry = command;
            break;
        }
        case TYPE_SCREEN_COMMAND:
        {
            auto* command = new ScreenCommandRecord;
            command->ScreenOperationKind() = 1;
            command->TargetScreen() = 12;
            entry = command;
            break;
        }
        case TYPE_PRINT_COMMAND:
            entry = new PrintCommandRecord;
            break;
        default:
            return Action(typeCode);
        }
        entry->m_TypeCode = typeCode;
        entry->NameText() = "op";
        return entry;
    };
    for (int screenKind : {0, 2})
        for (int32_t first : every)
            for (int32_t typeCode : {kMultiButton, kMultiFunction})
            {
                const PartMaker maker = [&](int32_t, std::string& stored)
                {
                    std::unique_ptr<FigureRecord> group = NewGroup(typeCode, stored);
                    SubOperationList& actions =
                        typeCode == kMultiButton ? static_cast<MultiButtonRecord&>(*group).m_SubOperations
                                                 : static_cast<MultiFunctionCommandRecord&>(*group).m_SubOperations;
                    actions.DeleteAll();
                    actions.Add(action(first));
                    for (int32_t later : every)
                        if (later != first)
                            actions.Add(action(later));
                    // the head with its count of six actions
                    stored = stored.substr(0, 2) + std::string("\x06\0", 2) + stored.substr(4);
                    return group;
                };
                RoundTrip(screenKind, {typeCode}, false, maker);
                auto& loaded = const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences.back()));
                SubOperationList& actions = typeCode == kMultiButton
                                                ? static_cast<MultiButtonRecord&>(loaded).m_SubOperations
                                                : static_cast<MultiFunctionCommandRecord&>(loaded).m_SubOperations;
                // the group's name comes back whatever its first action, a print action's included
                EXPECT_EQ(CString("Go"), static_cast<PartsRecord&>(loaded).NameText())
                    << typeCode << " first " << first;
                ASSERT_EQ(6, actions.GetSize()) << typeCode << " first " << first;
                EXPECT_EQ(first, actions.GetAt(0)->TypeCode()) << typeCode;
                for (int i = 1; i < actions.GetSize(); ++i)
                    EXPECT_NE(first, actions.GetAt(i)->TypeCode()) << typeCode << " first " << first;
            }
    EXPECT_EQ(0u, m_boxes.Count()) << LastBox();
}

// A multi button's button mode is its first button's, which that button keeps in bit 2 of its flag
// byte: a group in mode 3 stores the bytes of the same group in mode 2 but that bit, and each loads back
// into its own mode, whatever kind its first action is.
TEST_F(MemberGroups410, AMultiButtonsModeIsItsFirstButtonsFlagBitAndLoadsBack)
{
    const auto entry = [](int32_t typeCode) -> PartsRecord*
    {
        PartsRecord* made = nullptr;
        switch (typeCode)
        {
        case TYPE_BIT_COMMAND: made = new BitCommandRecord; break;
        case TYPE_WORD_COMMAND: made = new WordCommandRecord; break;
        case TYPE_SCREEN_COMMAND: made = new ScreenCommandRecord; break;
        case TYPE_PRINT_COMMAND: made = new PrintCommandRecord; break;
        default: return Action(typeCode);
        }
        made->m_TypeCode = typeCode;
        made->NameText() = "op";
        return made;
    };
    for (int32_t first : {TYPE_BIT_COMMAND, TYPE_WORD_COMMAND, TYPE_SCREEN_COMMAND, TYPE_KEY_BUTTON,
                          TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND})
    {
        std::string stored[2];
        for (int32_t mode : {2, 3})
        {
            MultiButtonRecord editor;
            editor.NameText() = "Go";
            editor.m_OperationKind = mode;
            editor.m_SubOperations.Add(entry(first));
            editor.m_SubOperations.Add(Action(TYPE_KEY_BUTTON));
            // each save numbers its members from a reset, as a document's save does
            auto group = std::make_unique<ser410::CMultiButtonFileRecord>();
            ASSERT_TRUE(group->CreateMembersFor(editor));
            for (CPartFileRecord* member : group->Members().Records())
                member->ResetObjectNumbers();
            group->FromEditorObject(editor);
            stored[mode - 2] = Store(*group);
            MultiButtonRecord back;
            Reloaded(*group, stored[mode - 2], 0)->ToEditorObject(back);
            EXPECT_EQ(mode, back.m_OperationKind) << "first " << first;
        }
        ASSERT_EQ(stored[0].size(), stored[1].size()) << "first " << first;
        const std::vector<size_t> differing = StoredRecordWalk::DifferingBytes(stored[0], stored[1]);
        ASSERT_EQ(1u, differing.size()) << "first " << first;
        EXPECT_EQ(static_cast<char>(stored[0][differing[0]] | 0x04), stored[1][differing[0]]) << "first " << first;
    }
}
