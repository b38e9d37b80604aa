// The Seva format-4.20 key button and key command against the 4.10 records of the same editor object:
// each stores the 4.10 bytes followed by the key's extension block (the two texts' padded sizes, the
// sub-kind and the station) and the texts its key code names, with no link block for sub-kind 3; a
// loaded record gives the editor its texts, sub-kind and station back. The Seva factory makes them,
// the Rask factory the 4.10 records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CKeyButtonFileRecord.h"
#include "Format410/Records/CKeyCommandFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format420/Records/CKeyButtonFileRecord.h"
#include "Format420/Records/CKeyCommandFileRecord.h"
#include "Format420/Serializer420Builds.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace KeyRecords420Test
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

struct KeyCase
{
    const char* name;
    int32_t keyCode;
    const char* textA;
    const char* textB;
    int16_t subKind;
    uint8_t station;
    std::string tail; // what follows the 4.10 bytes
};

std::vector<KeyCase> Cases()
{
    return {
        {"BothTexts", 0xFFC4, "ab", "abcd", 7, 9,
         ExpectedBytes().U16(4).U16(8).I16(0).U8(0).U8(0).PaddedText("ab").PaddedText("abcd").Bytes()},
        {"SecondTextEmptyWithItsValues", 0xFFC3, "ab", "", 5, 6,
         ExpectedBytes().U16(0).U16(4).I16(5).U8(6).U8(0).PaddedText("").Bytes()},
        {"SubKind3KeepsNoLinkBlock", 0xFFC2, "xyz", "", 3, 2,
         ExpectedBytes().U16(4).U16(0).I16(3).U8(2).U8(0).PaddedText("xyz").Bytes()},
        {"FirstText", 0xFFC0, "text", "b", 4, 4,
         ExpectedBytes().U16(8).U16(0).I16(0).U8(0).U8(0).PaddedText("text").Bytes()},
        {"SecondText", 0xFFC1, "a", "bc", 4, 4, ExpectedBytes().U16(0).U16(4).I16(0).U8(0).U8(0).PaddedText("bc").Bytes()},
        {"OtherKey", 0x41, "a", "b", 4, 4, ExpectedBytes().U16(0).U16(0).I16(0).U8(0).U8(0).Bytes()},
    };
}

// The editor's key fields, which the two editor records name apart.
struct KeyView
{
    int32_t& code;
    int32_t& argument;
    CString& textA;
    CString& textB;
    int16_t& subKind;
    uint8_t& station;
};

KeyView ViewOf(KeyButtonRecord& r)
{
    return {r.m_KeyCode, r.KeyArgument(), r.KeyTextA(), r.KeyTextB(), r.KeySubKind(), r.KeyStation()};
}

KeyView ViewOf(KeyCommandRecord& r)
{
    return {r.m_KeyCode, r.m_KeyArgument, r.m_KeyTextA, r.m_KeyTextB, r.m_KeySubKind, r.m_KeyStation};
}

template <typename Editor> void FillKey(Editor& editor, const KeyCase& c)
{
    KeyView key = ViewOf(editor);
    key.code = c.keyCode;
    key.argument = 12;
    key.textA = c.textA;
    key.textB = c.textB;
    key.subKind = c.subKind;
    key.station = c.station;
}

// The record of format 4.20 and that of format 4.10 made from the same editor object: the 4.20 bytes
// are the 4.10 bytes and the case's tail, they load back to themselves, and the editor gets the stored
// texts and values back.
template <typename Record420, typename Record410, typename Editor> void ExpectKeyRecords(const char* kind)
{
    for (const KeyCase& c : Cases())
    {
        SCOPED_TRACE(std::string(kind) + " " + c.name);
        Editor editor;
        editor.m_StartPoint = CPoint(10, 20);
        editor.m_EndPoint = CPoint(109, 59);
        FillKey(editor, c);
        Record420 record;
        record.SetScreenKind(0);
        record.FromEditorObject(editor);
        Record410 older;
        older.SetScreenKind(0);
        older.FromEditorObject(editor);
        const std::string stored = Store(record);
        EXPECT_TRUE(stored == Store(older) + c.tail);
        EXPECT_EQ(stored.size(), record.GetRecordSize());

        Record420 loaded;
        loaded.SetScreenKind(0);
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_TRUE(Store(loaded) == stored);
        Editor editorBack;
        loaded.ToEditorObject(editorBack);
        const KeyView back = ViewOf(editorBack);
        EXPECT_EQ(c.keyCode, back.code);
        const bool first = c.keyCode == 0xFFC0 || c.keyCode == 0xFFC2 || c.keyCode == 0xFFC4;
        const bool second = c.keyCode == 0xFFC1 || c.keyCode == 0xFFC3 || c.keyCode == 0xFFC4;
        EXPECT_STREQ(first ? c.textA : "", back.textA);
        EXPECT_STREQ(second ? c.textB : "", back.textB);
        const bool values = c.keyCode == 0xFFC2 || c.keyCode == 0xFFC3;
        EXPECT_EQ(values ? c.subKind : 0, back.subKind);
        EXPECT_EQ(values ? c.station : 0, back.station);
    }
}

TEST(KeyRecords420, TheKeyButtonStoresTheExtensionBlockAndTheTextsItsKeyCodeNames)
{
    ServiceDoubles services;
    ExpectKeyRecords<ser420::CKeyButtonFileRecord, ser410::CKeyButtonFileRecord, KeyButtonRecord>("KeyButton");
}

TEST(KeyRecords420, TheKeyCommandStoresTheExtensionBlockAndTheTextsItsKeyCodeNames)
{
    ServiceDoubles services;
    ExpectKeyRecords<ser420::CKeyCommandFileRecord, ser410::CKeyCommandFileRecord, KeyCommandRecord>("KeyCommand");
}

// A stored text past the end of the record leaves the load unfinished: the archive reports it.
TEST(KeyRecords420, AKeyTextPastTheRecordIsNotRead)
{
    ServiceDoubles services;
    KeyButtonRecord editor;
    FillKey(editor, Cases()[0]);
    ser420::CKeyButtonFileRecord record;
    record.SetScreenKind(0);
    record.FromEditorObject(editor);
    const std::string stored = Store(record);
    ser420::CKeyButtonFileRecord loaded;
    loaded.SetScreenKind(0);
    bool refused = false;
    try
    {
        ArchiveImage::Load(stored.substr(0, stored.size() - 2), [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (...)
    {
        refused = true;
    }
    EXPECT_TRUE(refused);
}

TEST(KeyRecordFactories420, TheSevaFactoryMakesThe420KeyRecordsAndTheRaskFactoryThe410Ones)
{
    for (int32_t typeCode : {504, 537})
    {
        std::unique_ptr<CFileRecord> seva(ser420::Format420Records(kSevaSerializerSeries).CreateRecord(typeCode, 0));
        std::unique_ptr<CFileRecord> rask(ser420::Format420Records(kRaskSerializerSeries).CreateRecord(typeCode, 0));
        ASSERT_NE(seva, nullptr);
        ASSERT_NE(rask, nullptr);
        const bool seva420 = dynamic_cast<ser420::CKeyButtonFileRecord*>(seva.get()) != nullptr ||
                             dynamic_cast<ser420::CKeyCommandFileRecord*>(seva.get()) != nullptr;
        const bool rask420 = dynamic_cast<ser420::CKeyButtonFileRecord*>(rask.get()) != nullptr ||
                             dynamic_cast<ser420::CKeyCommandFileRecord*>(rask.get()) != nullptr;
        EXPECT_TRUE(seva420) << typeCode;
        EXPECT_FALSE(rask420) << typeCode;
    }
}
} // namespace KeyRecords420Test
