// The Seva format-4.20 multi button and multi-function command: their key members are the 4.20 key
// records, which keep the key's texts, sub-kind and station through a write and a read as the document
// reads a group (the members by their own records, taken over, then the group's body); a member kind
// outside the table is not taken over and makes no member.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format420/Records/CKeyButtonFileRecord.h"
#include "Format420/Records/CKeyCommandFileRecord.h"
#include "Format420/Records/CMultiButtonFileRecord.h"
#include "Format420/Records/CMultiFunctionCommandFileRecord.h"
#include "Format420/Serializer420Builds.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace MemberGroups420Test
{
const ser410::CRecordFactory& Seva()
{
    return ser420::Format420Records(kSevaSerializerSeries);
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

KeyButtonRecord* KeyAction(int32_t code, const char* textA, const char* textB, int16_t subKind, uint8_t station)
{
    auto* key = new KeyButtonRecord;
    key->m_TypeCode = TYPE_KEY_BUTTON;
    key->NameText() = "op";
    key->KeyCode() = code;
    key->KeyTextA() = textA;
    key->KeyTextB() = textB;
    key->KeySubKind() = subKind;
    key->KeyStation() = station;
    return key;
}

template <typename Editor> std::unique_ptr<Editor> NewGroup(int32_t typeCode)
{
    std::unique_ptr<Editor> editor(static_cast<Editor*>(Seva().CreateEditorRecord(typeCode)));
    editor->m_TypeCode = typeCode;
    editor->m_StartPoint = CPoint(10, 20);
    editor->m_EndPoint = CPoint(69, 49);
    editor->NameText() = "Go";
    editor->m_SubOperations.Add(KeyAction(0xFFC3, "", "second", 5, 6));
    editor->m_SubOperations.Add(KeyAction(0xFFC4, "ab", "abcd", 0, 0));
    return editor;
}

template <typename Editor, typename Group> void ExpectKeyMembersKept(int32_t typeCode)
{
    SCOPED_TRACE(typeCode);
    const std::unique_ptr<Editor> editor = NewGroup<Editor>(typeCode);
    std::unique_ptr<CFileRecord> group(Seva().CreateRecord(typeCode, 0));
    auto* members = dynamic_cast<IMemberGroup*>(group.get());
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(members->CreateMembersFor(*editor));
    group->FromEditorObject(*editor);
    const std::vector<CPartFileRecord*>& records = members->Members().Records();
    ASSERT_EQ(records.size(), 2u);
    for (size_t i = 0; i < records.size(); ++i)
    {
        const bool button = typeCode == TYPE_MULTI_BUTTON && i == 0;
        EXPECT_EQ(button, dynamic_cast<ser420::CKeyButtonFileRecord*>(records[i]) != nullptr) << i;
        EXPECT_EQ(!button, dynamic_cast<ser420::CKeyCommandFileRecord*>(records[i]) != nullptr) << i;
    }
    const std::string stored = Store(*group);

    std::unique_ptr<CFileRecord> loaded(Seva().CreateRecord(typeCode, 0));
    auto* loadedMembers = dynamic_cast<IMemberGroup*>(loaded.get());
    auto* group420 = dynamic_cast<Group*>(group.get());
    ASSERT_NE(group420, nullptr);
    uint32_t at = group420->GetHeaderSize();
    for (CPartFileRecord* member : records)
    {
        std::unique_ptr<CFileRecord> read(Seva().CreateRecord(member->GetKindCode(), 0));
        ArchiveImage::Load(stored.substr(at, member->GetRecordSize()), [&](CArchive& ar) { read->Serialize(ar); });
        EXPECT_TRUE(loadedMembers->AdoptMemberCopy(*static_cast<CPartFileRecord*>(read.get())));
        at += member->GetRecordSize();
    }
    ArchiveImage::Load(stored, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_TRUE(Store(*loaded) == stored);

    Editor back;
    loaded->ToEditorObject(back);
    ASSERT_EQ(back.m_SubOperations.GetSize(), 2);
    auto* first = static_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(0));
    auto* second = static_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(1));
    EXPECT_EQ(first->KeyCode(), 0xFFC3);
    EXPECT_STREQ(first->KeyTextB(), "second");
    EXPECT_EQ(first->KeySubKind(), 5);
    EXPECT_EQ(first->KeyStation(), 6);
    EXPECT_EQ(second->KeyCode(), 0xFFC4);
    EXPECT_STREQ(second->KeyTextA(), "ab");
    EXPECT_STREQ(second->KeyTextB(), "abcd");
}

TEST(MemberGroups420, KeyMembersKeepTheirTextsAndValuesThroughAWriteAndARead)
{
    ServiceDoubles services;
    ExpectKeyMembersKept<MultiButtonRecord, ser420::CMultiButtonFileRecord>(TYPE_MULTI_BUTTON);
    ExpectKeyMembersKept<MultiFunctionCommandRecord, ser420::CMultiFunctionCommandFileRecord>(
        TYPE_MULTI_FUNCTION_COMMAND);
}

// An unknown kind appends no member: a copy of it is refused, and an editor list naming one makes the
// members before it only.
TEST(MemberGroups420, AMemberOfAKindOutsideTheTableIsNotTakenOver)
{
    ServiceDoubles services;
    ser420::CMultiButtonFileRecord buttons;
    std::unique_ptr<CFileRecord> lamp(Seva().CreateRecord(509, 0));
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(buttons.AdoptMemberCopy(*static_cast<CPartFileRecord*>(lamp.get())));
    EXPECT_EQ(0, buttons.Members().GetCount());

    MultiFunctionCommandRecord editor;
    editor.m_SubOperations.Add(KeyAction(0x41, "", "", 0, 0));
    auto* unknown = new PartsRecord;
    unknown->m_TypeCode = 509;
    editor.m_SubOperations.Add(unknown);
    ser420::CMultiFunctionCommandFileRecord group;
    EXPECT_FALSE(group.CreateMembersFor(editor));
    EXPECT_EQ(1, group.Members().GetCount());
}
} // namespace MemberGroups420Test
