// The format-3.10 records against the format-3.30 records of the same editor objects: the kinds whose
// 3.10 bytes are their 3.30 bytes store the same stream, and each switch of the 3.10 profile changes
// exactly what it names (the trigger condition of kind 64, the button mode of the print button, the
// numeric parts' decimal-point character and the numeric input's shorter setting block).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "RecordKindHarness.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"

namespace RecordKinds310Test
{
const FormatProfile& k310 = ser310::kTavo310Profile;
const FormatProfile& k330 = ser330::kTavo330Profile;

struct Stored
{
    std::string bytes;
    uint32_t size;
};

std::unique_ptr<CFileRecord> MakeRecord(const FormatProfile& profile, int32_t typeCode, int32_t screenKind)
{
    return std::unique_ptr<CFileRecord>(profile.records.makeRecord(typeCode, screenKind));
}

std::unique_ptr<ScreenObjectRecord> MakeEditor(int32_t typeCode)
{
    return std::unique_ptr<ScreenObjectRecord>(k330.records.makeEditorRecord(typeCode));
}

Stored StoreFrom(const FormatProfile& profile, const ScreenObjectRecord& editor, int32_t typeCode,
                 int32_t screenKind = 0)
{
    std::unique_ptr<CFileRecord> record = MakeRecord(profile, typeCode, screenKind);
    EXPECT_NE(record, nullptr) << profile.version << " " << typeCode;
    if (record == nullptr)
        return {};
    // each store draws its numbers from counters at zero, as a screen's save does
    static_cast<CPartFileRecord&>(*record).ResetObjectNumbers();
    record->FromEditorObject(editor);
    return {ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); }), record->GetRecordSize()};
}

// The 3.10 record of the stored bytes, loaded and given back to a fresh editor record.
std::unique_ptr<ScreenObjectRecord> LoadBack(const std::string& bytes, int32_t typeCode)
{
    std::unique_ptr<CFileRecord> record = MakeRecord(k310, typeCode, 0);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    std::unique_ptr<ScreenObjectRecord> back = MakeEditor(typeCode);
    record->ToEditorObject(*back);
    return back;
}

// The editor value of the kind that format 3.10 does not store: a button's mode, the message display's
// option.
uint32_t& MessageDisplayOption(ScreenObjectRecord& record)
{
    return static_cast<MessageDisplayRecord&>(record).m_PlacementOption;
}

int32_t UnstoredValue(ScreenObjectRecord& record, int32_t kind)
{
    switch (kind)
    {
    case TYPE_BIT_BUTTON:
        return static_cast<BitButtonRecord&>(record).m_ButtonMode;
    case TYPE_SCREEN_BUTTON:
        return static_cast<ScreenButtonRecord&>(record).m_ButtonMode;
    case TYPE_KEY_BUTTON:
        return static_cast<KeyButtonRecord&>(record).m_ButtonMode;
    case TYPE_PRINT_BUTTON:
        return static_cast<PrintButtonRecord&>(record).m_ButtonMode;
    default:
        return static_cast<int32_t>(MessageDisplayOption(record));
    }
}

void SetUnstoredValue(ScreenObjectRecord& record, int32_t kind)
{
    switch (kind)
    {
    case TYPE_BIT_BUTTON:
        static_cast<BitButtonRecord&>(record).m_ButtonMode = 3;
        break;
    case TYPE_SCREEN_BUTTON:
        static_cast<ScreenButtonRecord&>(record).m_ButtonMode = 3;
        break;
    case TYPE_KEY_BUTTON:
        static_cast<KeyButtonRecord&>(record).m_ButtonMode = 3;
        break;
    case TYPE_PRINT_BUTTON:
        static_cast<PrintButtonRecord&>(record).m_ButtonMode = 3;
        break;
    default:
        MessageDisplayOption(record) = 1;
    }
}

// The places where two streams of one length differ.
std::vector<size_t> Differences(const std::string& a, const std::string& b)
{
    std::vector<size_t> places;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            places.push_back(i);
    return places;
}

class RecordKinds310 : public ::testing::Test
{
protected:
    RecordKindServices m_services;
};

// The kinds format 3.10 stores as format 3.30 does, on a base and a library screen, from the editor
// objects as made.
TEST_F(RecordKinds310, TheKindsOfThe330BytesStoreWhatFormat330Stores)
{
    const int32_t kinds[] = {TYPE_SELECTOR_SWITCH, TYPE_POTENTIO_METER, TYPE_CHR_INPUT, TYPE_LAMP,
                             TYPE_PICTURE_DISPLAY, TYPE_MESSAGE_SWITCH, TYPE_ALARM_LIST_DISPLAY, TYPE_ALARM_LOG,
                             TYPE_BAR_GRAPH, TYPE_TREND_CHART, TYPE_PIE_CHART, TYPE_METER, TYPE_WORD_COMMAND,
                             TYPE_TIMER, TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND, TYPE_MULTI_LAMP, TYPE_SCREEN_COMMAND,
                             TYPE_BIT_COMMAND};
    for (int32_t kind : kinds)
        for (int32_t screenKind : {0, 2})
        {
            std::unique_ptr<ScreenObjectRecord> editor = MakeEditor(kind);
            ASSERT_NE(editor, nullptr) << kind;
            const Stored own = StoreFrom(k310, *editor, kind, screenKind);
            const Stored older = StoreFrom(k330, *editor, kind, screenKind);
            EXPECT_EQ(own.bytes, older.bytes) << kind << " screen " << screenKind;
            EXPECT_EQ(own.size, own.bytes.size()) << kind << " screen " << screenKind;
        }
}

// The composites, the key command and the script button have no 3.10 record.
TEST_F(RecordKinds310, TheCompositesAndTheirOwnMembersHaveNoRecord)
{
    for (int32_t kind : {535, 536, 537, 538})
    {
        EXPECT_EQ(MakeRecord(k310, kind, 0), nullptr) << kind;
        EXPECT_NE(MakeRecord(k330, kind, 0), nullptr) << kind;
    }
}

// A condition of kind 64 is stored as the unknown kind 255 with the record's value kept as it was (a
// new record's own); format 3.30 stores 64 and zeroes the value.
TEST_F(RecordKinds310, AConditionOfKind64IsStoredAsTheUnknownKind)
{
    std::unique_ptr<ScreenObjectRecord> editor = MakeEditor(TYPE_PRINT_COMMAND);
    static_cast<PartsRecord&>(*editor).m_Trigger.m_ConditionKind = 64;
    const Stored own = StoreFrom(k310, *editor, TYPE_PRINT_COMMAND);
    const Stored older = StoreFrom(k330, *editor, TYPE_PRINT_COMMAND);
    ASSERT_EQ(own.bytes.size(), older.bytes.size());
    int kindBytes = 0;
    for (size_t place : Differences(own.bytes, older.bytes))
    {
        const uint8_t stored = static_cast<uint8_t>(own.bytes[place]);
        const uint8_t stored330 = static_cast<uint8_t>(older.bytes[place]);
        if (stored330 == 64 && stored == 255)
            ++kindBytes;
        else
            EXPECT_EQ(stored330, 0) << place << ": only the value 3.30 zeroes differs, the new record's " << int(stored);
    }
    EXPECT_EQ(kindBytes, 1);

    for (int32_t kind : {TYPE_NUM_DISPLAY, TYPE_PICTURE_DISPLAY, TYPE_PIE_CHART, TYPE_MULTI_LAMP})
    {
        auto own64 = MakeRecord(k310, kind, 0);
        auto older64 = MakeRecord(k330, kind, 0);
        EXPECT_FALSE(static_cast<CPartFileRecord&>(*own64).IsSupportedType(64)) << kind;
        EXPECT_TRUE(static_cast<CPartFileRecord&>(*older64).IsSupportedType(64)) << kind;
        EXPECT_TRUE(static_cast<CPartFileRecord&>(*own64).IsSupportedType(6)) << kind;
    }
}

// A value of the editor record format 3.30 keeps in one bit and format 3.10 does not: the button mode
// 3 of a bit, print, screen or key button (bit 2 of the flag byte) and the message display's option (bit 0
// of its display block's byte 3). The 3.10 stream differs by that bit alone, clear, and a load leaves
// the editor's value as its record was made.
TEST_F(RecordKinds310, AnEditorValueOfOneBitIsNotStored)
{
    const struct
    {
        int32_t kind;
        uint8_t bit;
    } cases[] = {{TYPE_BIT_BUTTON, 0x04},    {TYPE_PRINT_BUTTON, 0x04}, {TYPE_SCREEN_BUTTON, 0x04},
                 {TYPE_KEY_BUTTON, 0x04},
                 {TYPE_MESSAGE_DISPLAY, 0x01}};
    for (const auto& c : cases)
    {
        std::unique_ptr<ScreenObjectRecord> editor = MakeEditor(c.kind);
        SetUnstoredValue(*editor, c.kind);
        const Stored own = StoreFrom(k310, *editor, c.kind);
        const Stored older = StoreFrom(k330, *editor, c.kind);
        EXPECT_EQ(own.size, own.bytes.size()) << c.kind;
        const std::vector<size_t> places = Differences(own.bytes, older.bytes);
        ASSERT_EQ(places.size(), 1u) << c.kind;
        const uint8_t stored = static_cast<uint8_t>(own.bytes[places[0]]);
        EXPECT_EQ(static_cast<uint8_t>(older.bytes[places[0]]) ^ stored, c.bit) << c.kind;
        EXPECT_EQ(stored & c.bit, 0) << c.kind;
        std::unique_ptr<ScreenObjectRecord> made = MakeEditor(c.kind);
        std::unique_ptr<ScreenObjectRecord> back = LoadBack(older.bytes, c.kind);
        EXPECT_EQ(UnstoredValue(*back, c.kind), UnstoredValue(*made, c.kind)) << c.kind;
    }
}

// A bit button's numbering draws a bit operation number of its own in format 3.10, which its filling
// draws past: numbered and filled after a reset it stores the number 2 where format 3.30 stores 1.
TEST_F(RecordKinds310, ABitButtonsNumberingDrawsABitOperationNumber)
{
    std::unique_ptr<ScreenObjectRecord> editor = MakeEditor(TYPE_BIT_BUTTON);
    std::string stored[2];
    const FormatProfile* profiles[] = {&k310, &k330};
    for (int i = 0; i < 2; ++i)
    {
        std::unique_ptr<CFileRecord> record = MakeRecord(*profiles[i], TYPE_BIT_BUTTON, 0);
        auto& part = static_cast<CPartFileRecord&>(*record);
        part.ResetObjectNumbers();
        part.AssignObjectNumber();
        record->FromEditorObject(*editor);
        stored[i] = ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
    }
    const std::vector<size_t> places = Differences(stored[0], stored[1]);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(stored[0][places[0]], 2);
    EXPECT_EQ(stored[1][places[0]], 1);
}

// A numeric display of decimal-point code 3 stores no character: its block stays zero, and a load
// leaves the editor's code as made.
TEST_F(RecordKinds310, ANumericDisplayStoresNoDecimalPointCharacter)
{
    std::unique_ptr<ScreenObjectRecord> editor = MakeEditor(TYPE_NUM_DISPLAY);
    NumericEditorFields::DecimalPointChar(static_cast<NumDisplayRecord&>(*editor)) = 3;
    const Stored own = StoreFrom(k310, *editor, TYPE_NUM_DISPLAY);
    const Stored older = StoreFrom(k330, *editor, TYPE_NUM_DISPLAY);
    EXPECT_EQ(own.size, own.bytes.size());
    const std::vector<size_t> places = Differences(own.bytes, older.bytes);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(older.bytes[places[0]], ',');
    EXPECT_EQ(own.bytes[places[0]], '\0');
    std::unique_ptr<ScreenObjectRecord> back = LoadBack(older.bytes, TYPE_NUM_DISPLAY);
    EXPECT_EQ(NumericEditorFields::DecimalPointChar(static_cast<NumDisplayRecord&>(*back)), NumDisplayRecord().m_DecimalSeparatorKind);
}

// A numeric input is 4 bytes shorter (the setting block has no decimal-point character and no three
// bytes after it), its size is what it writes, and it loads back to the same bytes.
TEST_F(RecordKinds310, ANumericInputIsFourBytesShorter)
{
    for (int32_t screenKind : {0, 2})
    {
        std::unique_ptr<ScreenObjectRecord> editor = MakeEditor(TYPE_NUM_INPUT);
        const Stored own = StoreFrom(k310, *editor, TYPE_NUM_INPUT, screenKind);
        const Stored older = StoreFrom(k330, *editor, TYPE_NUM_INPUT, screenKind);
        ASSERT_EQ(own.bytes.size() + 4, older.bytes.size()) << screenKind;
        EXPECT_EQ(own.size, own.bytes.size()) << screenKind;

        std::unique_ptr<CFileRecord> loaded = MakeRecord(k310, TYPE_NUM_INPUT, screenKind);
        ArchiveImage::Load(own.bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(ArchiveImage::Store([&](CArchive& ar) { loaded->Serialize(ar); }), own.bytes) << screenKind;
    }
}
} // namespace RecordKinds310Test
