// The format-4.50 key button and key command against bytes built from their layout table (the key
// operation ends with its action block: no key texts, sizes or link block; the Seva key button adds its
// text block and the texts of its key code), and the key members of the groups of format 4.50, which
// give their entries the further key fields of a new record.
#include <random>

#include "Format450/Records/CKeyButtonFileRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format450/Records/CKeyCommandFileRecord.h"
#include "FormatProfile.h"
#include "ProfileRecords.h"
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
#include "SeededMutation.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace KeyRecords450Tests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

using ProfileRecords::Made;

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

// The Seva key button stores behind the action block its text block (the padded sizes of text 1 and
// text 2, the key value and the station) and the texts its key code names, without the link block of
// the later formats: one row a key code. A load gives the editor both texts, the key value and the
// station; a copy keeps the texts.
TEST_F(KeyRecords450, TheSevaKeyButtonStoresItsTextBlockAndTheTextsOfItsKeyCode)
{
    const std::string one = ExpectedBytes().PaddedText("ab").Bytes();   // 4 bytes
    const std::string two = ExpectedBytes().PaddedText("wxyz").Bytes(); // 8 bytes
    const struct
    {
        int32_t code;
        uint16_t firstSize, secondSize;
        int16_t keyValue;
        uint8_t station;
        std::string texts;
    } rows[] = {
        {0xFFC0, 4, 0, 0, 0, one},       {0xFFC1, 0, 8, 0, 0, two},
        {0xFFC2, 4, 0, 3, 4, one},       {0xFFC3, 0, 8, 3, 4, two},
        {0xFFC4, 4, 8, 0, 0, one + two}, {0x0041, 0, 0, 0, 0, ""},
    };
    std::mt19937 random(4504);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.code);
        KeyButtonRecord button;
        button.m_TypeCode = TYPE_KEY_BUTTON;
        button.NameText() = "Key";
        button.KeyCode() = row.code;
        button.KeyArgument() = 9;
        button.KeyTarget() = 2;
        button.KeyTextA() = "ab";
        FillFurtherKeyFields(button); // sub-kind 3, station 4, text 2 "defgh", a link text
        button.KeyTextB() = "wxyz";
        auto record = Made<ser450::CKeyButtonFileRecord>(ser450::kSeva450Profile, TYPE_KEY_BUTTON);
        ASSERT_NE(nullptr, record);
        record->FromEditorObject(button);
        const std::string bytes = Store(*record);
        const uint32_t buttonPart = record->CButtonFileRecord::GetRecordSize();
        const std::string extraText = ExpectedBytes().PaddedText(std::string(record->m_ExtraText)).Bytes();
        ExpectedBytes key;
        key.U8(static_cast<uint8_t>(8 + extraText.size() + 4)).U8(51).U16(0).U32(0).Raw(extraText).PaddedText("");
        KeyBlocks(key, row.code, 9, 2);
        key.U16(row.firstSize).U16(row.secondSize).I16(row.keyValue).U8(row.station).U8(0).Raw(row.texts);
        EXPECT_EQ(key.Bytes(), bytes.substr(buttonPart));
        EXPECT_EQ(buttonPart + extraText.size() + 4 + 40 + row.texts.size(), record->GetRecordSize());
        EXPECT_EQ(key.Bytes(), Store(*std::make_unique<ser450::CKeyButtonFileRecord>(*record)).substr(buttonPart))
            << "a copy keeps the key's blocks and texts";

        auto loaded = Made<ser450::CKeyButtonFileRecord>(ser450::kSeva450Profile, TYPE_KEY_BUTTON);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(bytes, Store(*loaded));
        KeyButtonRecord back;
        loaded->ToEditorObject(back);
        EXPECT_EQ(row.code, back.KeyCode());
        EXPECT_EQ(row.keyValue, back.KeySubKind());
        EXPECT_EQ(row.station, back.KeyStation());
        EXPECT_EQ(row.firstSize != 0 ? "ab" : "", std::string(back.KeyTextA()));
        EXPECT_EQ(row.secondSize != 0 ? "wxyz" : "", std::string(back.KeyTextB()));

        auto rask = Made<ser450::CKeyButtonFileRecord>(ser450::kRask450Profile, TYPE_KEY_BUTTON);
        rask->FromEditorObject(button);
        EXPECT_EQ(bytes.size() - 8 - row.texts.size(), rask->GetRecordSize()) << "the Rask record ends with the value";

        for (int i = 0; i < 40; ++i)
        {
            const std::string mutant = Mutate(bytes, random);
            auto read = Made<ser450::CKeyButtonFileRecord>(ser450::kSeva450Profile, TYPE_KEY_BUTTON);
            if (!ArchiveImage::RaisesArchiveError(
                    [&] { ArchiveImage::Load(mutant, [&](CArchive& ar) { read->Serialize(ar); }); }, -1))
            {
                EXPECT_EQ(Store(*read).size(), read->GetRecordSize()) << "mutant " << i;
            }
        }
    }

    KeyButtonRecord plain;
    plain.m_TypeCode = TYPE_KEY_BUTTON;
    plain.KeyCode() = 0x0041;
    auto fresh = Made<ser450::CKeyButtonFileRecord>(ser450::kSeva450Profile, TYPE_KEY_BUTTON);
    fresh->FromEditorObject(plain);
    EXPECT_EQ(std::string(8, '\0'), Store(*fresh).substr(Store(*fresh).size() - 8)) << "a new record's text block";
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
