// The format-4.50 key button and key command against bytes built from their layout table (the key
// operation ends with its action block: no key texts, sizes or link block), and the key members of the
// groups of format 4.50, which give their entries the further key fields of a new record.
#include "Format450/Records/CKeyButtonFileRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format450/Records/CKeyCommandFileRecord.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "RecordKindHarness.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace KeyRecords450Tests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

template <class Record> std::unique_ptr<Record> Made(const FormatProfile& profile, int32_t typeCode)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(typeCode, 0));
    auto* made = dynamic_cast<Record*>(record.get());
    EXPECT_NE(nullptr, made) << profile.version << " " << typeCode;
    if (made != nullptr)
        record.release();
    return std::unique_ptr<Record>(made);
}

// The key operation after its head and two texts: the operation block with the key's code and argument,
// the fixed address, the action block; nothing follows.
ExpectedBytes& KeyBlocks(ExpectedBytes& bytes, int32_t code, int32_t argument, uint8_t action)
{
    bytes.U8(0xC2).U8(0).U8(1).U8(0).I32(code).I32(argument);
    bytes.U8(0).U8(0).U8(0).U8(0).U32(0xFF00FF00);
    return bytes.U8(1).U8(action).U16(0);
}

// A key with every field of the text keys: what format 4.50 does not store.
void FillFurtherKeyFields(KeyButtonRecord& key)
{
    key.KeySubKind() = 3;
    key.KeyStation() = 4;
    key.KeyTextB() = "defgh";
    key.KeyLinkMode() = 1;
    key.KeyLinkNumber() = 9;
    key.KeyLinkStation() = 2;
    key.KeyLinkText() = "link";
    key.m_MiddleKeyText = "middle";
}

void ExpectFurtherKeyFieldsOfANewRecord(KeyButtonRecord& key, const char* where)
{
    KeyButtonRecord fresh;
    EXPECT_EQ(fresh.KeySubKind(), key.KeySubKind()) << where;
    EXPECT_EQ(fresh.KeyStation(), key.KeyStation()) << where;
    EXPECT_EQ(fresh.KeyTextB(), key.KeyTextB()) << where;
    EXPECT_EQ(fresh.KeyLinkMode(), key.KeyLinkMode()) << where;
    EXPECT_EQ(fresh.KeyLinkNumber(), key.KeyLinkNumber()) << where;
    EXPECT_EQ(fresh.KeyLinkStation(), key.KeyLinkStation()) << where;
    EXPECT_EQ(fresh.KeyLinkText(), key.KeyLinkText()) << where;
    EXPECT_EQ(fresh.m_MiddleKeyText, key.m_MiddleKeyText) << where;
}

class KeyRecords450 : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
};

// A text key of format 4.70 (0xFFC0 with its text) stores no text in format 4.50.
TEST_F(KeyRecords450, TheKeyCommandEndsWithItsActionBlockOnBothSeries)
{
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
    {
        KeyCommandRecord command;
        command.NameText() = "Key1";
        command.m_Comment = "enter";
        command.m_StartPoint = CPoint(40, 60);
        command.m_KeyCode = 0xFFC0;
        command.m_KeyTextA = "A";
        command.m_KeyArgument = 77;
        command.m_KeyTarget = 6;
        auto record = Made<ser450::CKeyCommandFileRecord>(*profile, KeyCommandRecord::kTypeCode);
        ASSERT_NE(nullptr, record);
        record->FromEditorObject(command);
        ExpectedBytes expected;
        expected.U8(12).U8(2).U16(0).U32(0).U32(0);
        expected.U32(0).U32(0).U8(3).U8(0).U16(0); // no display condition: file code 3
        expected.U8(24).U8(51).U16(0).U32(0).PaddedText("Key1").PaddedText("enter");
        KeyBlocks(expected, 0xFFC0, 77, 6);
        EXPECT_EQ(expected.Bytes(), Store(*record)) << profile->version;
        EXPECT_EQ(expected.Bytes().size(), record->GetRecordSize());
        EXPECT_EQ(record->GetRecordSize(), ser450::CKeyCommandFileRecord(*record).GetRecordSize())
            << "a copy keeps the form without key texts";

        auto loaded = Made<ser450::CKeyCommandFileRecord>(*profile, KeyCommandRecord::kTypeCode);
        ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), Store(*loaded));
        loaded->m_Anchor = record->m_Anchor; // the anchor travels in the object index
        KeyCommandRecord back;
        loaded->ToEditorObject(back);
        EXPECT_EQ(537, back.m_TypeCode);
        EXPECT_EQ(0xFFC0, back.m_KeyCode);
        EXPECT_EQ(77, back.m_KeyArgument);
        EXPECT_EQ(6, back.m_KeyTarget);
        EXPECT_EQ("", std::string(back.m_KeyTextA)) << "no key text is stored";
        EXPECT_EQ(CPoint(60, 80), back.m_EndPoint);
        for (const size_t cut : RecordKindHarness::CutsOf(expected.Bytes().size()))
        {
            auto shortOne = Made<ser450::CKeyCommandFileRecord>(*profile, KeyCommandRecord::kTypeCode);
            EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                [&] {
                    ArchiveImage::Load(expected.Bytes().substr(0, cut),
                                       [&](CArchive& ar) { shortOne->Serialize(ar); });
                },
                -1))
                << "cut at " << cut;
        }
    }
}

// The key button's own part is its button part, then the key's head, its extra text and an empty text,
// and 32 bytes.
TEST_F(KeyRecords450, TheKeyButtonIsItsButtonPartBothTextsAndThirtyTwoBytes)
{
    KeyButtonRecord button;
    button.m_TypeCode = TYPE_KEY_BUTTON;
    button.NameText() = "Enter";
    button.m_StartPoint = CPoint(10, 20);
    button.m_EndPoint = CPoint(109, 59);
    button.KeyCode() = 0xFFC4;
    button.KeyArgument() = 1;
    button.KeyTarget() = 2;
    button.KeyTextA() = "abc";
    FillFurtherKeyFields(button);
    auto record = Made<ser450::CKeyButtonFileRecord>(ser450::kRask450Profile, TYPE_KEY_BUTTON);
    ASSERT_NE(nullptr, record);
    record->FromEditorObject(button);
    const std::string bytes = Store(*record);
    const uint32_t buttonPart = record->CButtonFileRecord::GetRecordSize();
    const std::string extraText = ExpectedBytes().PaddedText(std::string(record->m_ExtraText)).Bytes();
    ASSERT_EQ(buttonPart + extraText.size() + 4 + 32, bytes.size());
    EXPECT_EQ(bytes.size(), record->GetRecordSize());
    ExpectedBytes key;
    key.U8(static_cast<uint8_t>(8 + extraText.size() + 4)).U8(51).U16(0).U32(0).Raw(extraText).PaddedText("");
    KeyBlocks(key, 0xFFC4, 1, 2);
    EXPECT_EQ(key.Bytes(), bytes.substr(buttonPart));

    auto loaded = Made<ser450::CKeyButtonFileRecord>(ser450::kRask450Profile, TYPE_KEY_BUTTON);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(bytes, Store(*loaded));
    KeyButtonRecord back;
    FillFurtherKeyFields(back);
    loaded->ToEditorObject(back);
    EXPECT_EQ(0xFFC4, back.KeyCode());
    EXPECT_EQ(1, back.KeyArgument());
    EXPECT_EQ(2, back.KeyTarget());
    EXPECT_EQ("defgh", std::string(back.KeyTextB())) << "a load fills no key text";
    EXPECT_EQ("link", std::string(back.KeyLinkText()));
    EXPECT_EQ(1, back.KeyLinkMode());
}

// A key action of a multi-function command and a key button leading a multi button are members of the
// 4.50 key kinds; read back through their bytes they keep the key's code, argument and action, and the
// further key fields are those of a new record. The multi button takes its first member's name.
TEST_F(KeyRecords450, KeyMembersOfTheGroupsComeBackWithTheFurtherFieldsOfANewRecord)
{
    MultiFunctionCommandRecord editor;
    editor.NameText() = "Both";
    editor.m_StartPoint = CPoint(30, 40);
    auto* key = new KeyButtonRecord;
    key->m_TypeCode = TYPE_KEY_BUTTON;
    key->NameText() = "op";
    key->KeyCode() = 0xFFC2;
    key->KeyArgument() = 5;
    key->KeyTarget() = 7;
    FillFurtherKeyFields(*key);
    editor.m_SubOperations.Add(key);
    auto* bit = new BitCommandRecord;
    bit->m_TypeCode = TYPE_BIT_COMMAND;
    bit->NameText() = "op";
    editor.m_SubOperations.Add(bit);

    auto group =
        Made<::CMultiFunctionCommandFileRecord>(ser450::kRask450Profile, TYPE_MULTI_FUNCTION_COMMAND);
    ASSERT_NE(nullptr, group);
    ASSERT_TRUE(group->CreateMembersFor(editor));
    group->FromEditorObject(editor);
    ASSERT_EQ(2, group->Members().GetCount());
    EXPECT_NE(nullptr, dynamic_cast<const ser450::CKeyCommandFileRecord*>(group->Members().GetAt(0)));
    const std::string bytes = Store(*group);
    EXPECT_EQ(group->GetRecordSize(), bytes.size());

    auto loaded =
        Made<::CMultiFunctionCommandFileRecord>(ser450::kRask450Profile, TYPE_MULTI_FUNCTION_COMMAND);
    ASSERT_TRUE(loaded->AdoptMemberCopy(ser450::CKeyCommandFileRecord()));
    ASSERT_TRUE(loaded->AdoptMemberCopy(CBitCommandFileRecord()));
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(bytes, Store(*loaded));
    MultiFunctionCommandRecord back;
    loaded->ToEditorObject(back);
    ASSERT_EQ(2, back.m_SubOperations.GetSize());
    auto* keyBack = dynamic_cast<KeyButtonRecord*>(back.m_SubOperations.GetAt(0));
    ASSERT_NE(nullptr, keyBack);
    EXPECT_EQ(TYPE_KEY_BUTTON, keyBack->m_TypeCode);
    EXPECT_EQ(0xFFC2, keyBack->KeyCode());
    EXPECT_EQ(5, keyBack->KeyArgument());
    EXPECT_EQ(7, keyBack->KeyTarget());
    ExpectFurtherKeyFieldsOfANewRecord(*keyBack, "a key action");

    MultiButtonRecord buttons;
    buttons.NameText() = "Start";
    auto* first = new KeyButtonRecord;
    first->m_TypeCode = TYPE_KEY_BUTTON;
    first->NameText() = "Start";
    first->KeyCode() = 0x0D;
    FillFurtherKeyFields(*first);
    buttons.m_SubOperations.Add(first);
    auto multi = Made<::CMultiButtonFileRecord>(ser450::kSeva450Profile, TYPE_MULTI_BUTTON);
    ASSERT_NE(nullptr, multi);
    ASSERT_TRUE(multi->CreateMembersFor(buttons));
    multi->FromEditorObject(buttons);
    EXPECT_NE(nullptr, dynamic_cast<const ser450::CKeyButtonFileRecord*>(multi->Members().GetAt(0)));
    MultiButtonRecord buttonsBack;
    multi->ToEditorObject(buttonsBack);
    EXPECT_EQ("Start", std::string(buttonsBack.NameText()));
    ASSERT_EQ(1, buttonsBack.m_SubOperations.GetSize());
    auto* firstBack = dynamic_cast<KeyButtonRecord*>(buttonsBack.m_SubOperations.GetAt(0));
    ASSERT_NE(nullptr, firstBack);
    EXPECT_EQ(0x0D, firstBack->KeyCode());
    ExpectFurtherKeyFieldsOfANewRecord(*firstBack, "a leading key button");
}
} // namespace KeyRecords450Tests
