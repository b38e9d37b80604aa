// The format-2.70 alarm log against its layout: its bytes loaded and stored back byte for byte on every
// screen kind, and again through the editor's record; a part without texts; the texts taken by number;
// the list area trimmed by the title's height; the text groups' modes and second settings both ways; the
// pair switched off; the editor's fields 2.70 has no room for left as they were; counts beyond their
// tables, offsets the texts do not give and streams cut short failing the load; the rows read back; the
// cross references.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "CsvRowRoundTrip410.h"
#include "DisplayGoldens270Inputs.h"
#include "Format270/Records/CAlarmLogFileRecord.h"
#include "FormatProfile.h"
#include "LayerDesignDouble.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "ServiceDoubles.h"

namespace
{
using golden270::AlarmLogGolden;
using namespace AlarmLogFields;

constexpr int kLibrary = 2;
constexpr int32_t kLogKind = 514;
constexpr size_t kItemAt = 24, kOffsetsAt = kItemAt + 20, kListAt = kOffsetsAt + 16, kTextsAt = kListAt + 68,
                 kSizeBlockAt = kTextsAt + 6 * 16;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::string Patched(std::string bytes, size_t offset, uint8_t value)
{
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

uint32_t U32At(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

int16_t I16At(const std::string& bytes, size_t offset)
{
    int16_t value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

class AlarmLog270 : public ::testing::Test
{
protected:
    AlarmLog270()
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_services.m_typeOfFont = {{3, 1}};
        m_services.m_fontOfType = {{1, 3}};
    }

    static std::unique_ptr<CFileRecord> Make(int screenKind)
    {
        return std::unique_ptr<CFileRecord>(ser270::kCimo270Profile.records.makeRecord(kLogKind, screenKind));
    }

    static std::unique_ptr<CFileRecord> Loaded(int screenKind, const std::string& bytes)
    {
        std::unique_ptr<CFileRecord> record = Make(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
        // the position travels in the object index
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        return record;
    }

    static AlarmLogRecord EditorOf(CFileRecord& record)
    {
        AlarmLogRecord log;
        record.ToEditorObject(log);
        return log;
    }

    // The record made from the editor's record, numbered as the first part.
    static std::string Saved(int screenKind, const AlarmLogRecord& editor)
    {
        std::unique_ptr<CFileRecord> saved = Make(screenKind);
        auto& part = static_cast<CPartFileRecord&>(*saved);
        part.ResetObjectNumbers();
        saved->FromEditorObject(editor);
        part.AssignObjectNumber();
        EXPECT_EQ(saved->GetRecordSize(), Store(*saved).size());
        return Store(*saved);
    }

    ServiceDoubles m_services;
    LayerDesignDouble m_designs{m_services.m_process};
};

TEST_F(AlarmLog270, TheLogLoadsAndStoresBackByteForByteAlsoThroughTheEditorsRecord)
{
    const std::string bytes = AlarmLogGolden();
    ASSERT_EQ(24u + 176 + 4 + 8 + 6 * 4 + 4 * 3, bytes.size());
    for (int screenKind : {0, 1, kLibrary})
    {
        std::unique_ptr<CFileRecord> loaded = Loaded(screenKind, bytes);
        ASSERT_NE(nullptr, dynamic_cast<ser270::CAlarmLogFileRecord*>(loaded.get()));
        EXPECT_EQ(bytes.size(), loaded->GetRecordSize()) << screenKind;
        EXPECT_EQ(bytes, Store(*loaded)) << screenKind;
        EXPECT_EQ(bytes, Saved(screenKind, EditorOf(*loaded))) << screenKind;
    }
}

TEST_F(AlarmLog270, TheLoadedLogGivesItsFields)
{
    AlarmLogRecord log = EditorOf(*Loaded(0, AlarmLogGolden()));
    EXPECT_EQ(514, log.m_TypeCode);
    EXPECT_EQ(CString("Shift"), log.m_Comment);
    EXPECT_EQ(1u, log.m_CommentFlag);
    EXPECT_EQ(16u, LineHeight(log));
    EXPECT_EQ(1u, LogOption(log, 1));
    EXPECT_EQ(1u, LineHeightMode(log));
    EXPECT_EQ(4u, LogMode(log));
    EXPECT_EQ(1u, LogOption(log, 8));
    EXPECT_EQ(1u, LogOption(log, 9));
    EXPECT_EQ(7u, LogValue(log));
    EXPECT_EQ(5u, LogPointX(log));
    EXPECT_EQ(6u, LogPointY(log));
    EXPECT_EQ(1u, LogExtraEnabled(log));
    EXPECT_EQ(100, LogExtraValue(log, 1));
    EXPECT_EQ(200, LogExtraValue(log, 2));
    EXPECT_EQ(2u, AlarmPartFields::TextHeightScale(log));
    EXPECT_EQ(2u, AlarmPartFields::TextKind(log));
    EXPECT_EQ(10, log.m_StartPoint.x);
    EXPECT_EQ(20, log.m_StartPoint.y);
    EXPECT_EQ(209, log.m_EndPoint.x);
    EXPECT_EQ(139, log.m_EndPoint.y);
    const uint32_t modes[4] = {1, 5, 2, 4}, seconds[4] = {0, 2, 2, 0};
    for (int number = 1; number <= 6; ++number)
    {
        AlarmLogColumn& column = Column(log, number);
        EXPECT_EQ(CString(("T" + std::to_string(number)).c_str()), ColumnCaption(column)) << number;
        if (number > 4)
            continue;
        EXPECT_EQ(static_cast<uint8_t>(number + 1), ColumnValue(column)) << number;
        EXPECT_EQ(static_cast<uint32_t>(10 + number), ColumnTextNumber(column)) << number;
        if (number == 2)
            continue;
        EXPECT_EQ(modes[number - 1], ColumnChoiceA(column)) << number;
        EXPECT_EQ(seconds[number - 1], ColumnChoiceB(column)) << number;
    }
}

// A new record and a part without texts: a kind header item of 16 bytes, text items of 16 bytes, the first
// text item at 100 and the size block at 196; no library block on a library screen and no level byte.
TEST_F(AlarmLog270, APartWithoutTextsStoresItsFixedSectionsOnEveryScreen)
{
    for (int screenKind : {0, kLibrary})
    {
        std::unique_ptr<CFileRecord> record = Make(screenKind);
        EXPECT_EQ(232u, record->GetRecordSize()) << screenKind;
        EXPECT_EQ(232u, Store(*record).size()) << screenKind;
        AlarmLogRecord empty;
        empty.NameText() = CString();
        empty.m_Comment = CString();
        for (AlarmLogColumn& column : empty.m_Columns)
            ColumnCaption(column) = CString();
        AlarmPartFields::SecurityNumber(empty) = 4;
        const std::string bytes = Saved(screenKind, empty);
        ASSERT_EQ(232u + 4 * 3, bytes.size()) << "and the layer design's three items " << screenKind;
        EXPECT_EQ(16, static_cast<uint8_t>(bytes[kItemAt]));
        EXPECT_EQ(196u, U32At(bytes, kItemAt + 16));
        EXPECT_EQ(100u, U32At(bytes, kItemAt + 16 + 8));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(16u, static_cast<uint8_t>(bytes[kItemAt + 100 + 16 * k])) << k;
        EXPECT_EQ(0, bytes[kItemAt + 32 + 51]) << "no level is stored";
    }
}

// Texts by number store the literal texts of entries 1 to 4 empty; entries 5 and 6 keep theirs.
TEST_F(AlarmLog270, TextsByNumberStoreTheFirstFourTextsEmpty)
{
    AlarmLogRecord log = EditorOf(*Loaded(0, AlarmLogGolden()));
    AlarmPartFields::UseTextNumbers(log) = 1;
    const std::string bytes = Saved(0, log);
    ASSERT_EQ(AlarmLogGolden().size(), bytes.size()) << "an empty text pads to 4 bytes as T1 does";
    EXPECT_EQ(1, bytes[kListAt + 50]);
    AlarmLogRecord back = EditorOf(*Loaded(0, bytes));
    EXPECT_EQ(1u, AlarmPartFields::UseTextNumbers(back));
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(number <= 4 ? CString() : CString(("T" + std::to_string(number)).c_str()),
                  ColumnCaption(Column(back, number)))
            << number;
    EXPECT_EQ(14u, ColumnTextNumber(Column(back, 4)));
}

// The title counts 16 dots a height scale, 8 for scale 0; a step is the line pitch and 3.
TEST_F(AlarmLog270, TheListAreaIsTrimmedToWholeLinesUnderTheTitle)
{
    struct Case
    {
        uint32_t heightScale;
        uint16_t pitch;
        int16_t bottom;
    };
    // the layout double's area is (14, 24) to (201, 131)
    const Case cases[] = {
        {0, 16, 24 + 8 + 1 + 5 * 19},
        {2, 16, 24 + 32 + 1 + 3 * 19},
        {1, 0, 24 + 16 + 1 + 30 * 3},
    };
    for (const Case& c : cases)
    {
        AlarmLogRecord log = EditorOf(*Loaded(0, AlarmLogGolden()));
        AlarmPartFields::TextHeightScale(log) = c.heightScale;
        LineHeight(log) = c.pitch;
        const std::string bytes = Saved(0, log);
        EXPECT_EQ(c.bottom, I16At(bytes, kListAt + 22)) << c.heightScale << " " << c.pitch;
        EXPECT_EQ(static_cast<char>(c.heightScale), bytes[kListAt + 34]) << c.heightScale;
    }
}

// Modes 0 to 4 store 1 + 8 x mode, others bit 0 clear; a second setting of 0 adds bit 1, any other none
// and reads back as 2. A stored mode above 4 leaves the editor's mode; the text number is sign-extended.
TEST_F(AlarmLog270, TheTextGroupsModesAndSecondSettingsGoBothWays)
{
    struct Case
    {
        uint32_t mode, second;
        uint8_t stored;
        uint32_t modeBack, secondBack;
    };
    const Case cases[] = {
        {3, 0, 27, 3, 0}, {5, 0, 2, 5, 0},  {5, 2, 0, 5, 2},
        {0, 2, 1, 0, 2},  {4, 1, 33, 4, 2}, {9, 1, 0, 5, 2},
    };
    for (const Case& c : cases)
    {
        AlarmLogRecord log = EditorOf(*Loaded(0, AlarmLogGolden()));
        ColumnChoiceA(Column(log, 3)) = c.mode;
        ColumnChoiceB(Column(log, 3)) = c.second;
        const std::string bytes = Saved(0, log);
        EXPECT_EQ(c.stored, static_cast<uint8_t>(bytes[kTextsAt + 2 * 16 + 5])) << c.mode << " " << c.second;
        AlarmLogRecord back = EditorOf(*Loaded(0, bytes));
        EXPECT_EQ(c.modeBack, ColumnChoiceA(Column(back, 3))) << c.mode;
        EXPECT_EQ(c.secondBack, ColumnChoiceB(Column(back, 3))) << c.second;
    }
    AlarmLogRecord back;
    ColumnChoiceA(Column(back, 1)) = 3;
    std::string bytes = Patched(AlarmLogGolden(), kTextsAt + 5, 0x31);
    bytes[kTextsAt + 8] = static_cast<char>(0xFE);
    bytes[kTextsAt + 9] = static_cast<char>(0xFF);
    Loaded(0, bytes)->ToEditorObject(back);
    EXPECT_EQ(3u, ColumnChoiceA(Column(back, 1))) << "mode 6 keeps the editor's";
    EXPECT_EQ(2u, ColumnChoiceB(Column(back, 1)));
    EXPECT_EQ(0xFFFFFFFEu, ColumnTextNumber(Column(back, 1)));
}

TEST_F(AlarmLog270, APairSwitchedOffStoresMinusOneTwice)
{
    AlarmLogRecord log = EditorOf(*Loaded(0, AlarmLogGolden()));
    LogExtraEnabled(log) = 0;
    const std::string bytes = Saved(0, log);
    EXPECT_EQ(0, bytes[kListAt + 56]);
    EXPECT_EQ(0xFFFFFFFFu, U32At(bytes, kListAt + 60));
    EXPECT_EQ(0xFFFFFFFFu, U32At(bytes, kListAt + 64));
    AlarmLogRecord back = EditorOf(*Loaded(0, bytes));
    EXPECT_EQ(0u, LogExtraEnabled(back));
    EXPECT_EQ(-1, LogExtraValue(back, 1));
    EXPECT_EQ(-1, LogExtraValue(back, 2));
}

// The style flags, the fourth column colour, the options 2 to 7 and 10 to 14 and the level have no room:
// they change no byte, and a load leaves the editor's values.
TEST_F(AlarmLog270, TheFieldsWithoutRoomChangeNoByteAndALoadLeavesThem)
{
    AlarmLogRecord log = EditorOf(*Loaded(0, AlarmLogGolden()));
    for (int option : {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14})
        LogOption(log, option) = option % 2;
    for (int style = 1; style <= 4; ++style)
        LogStyleA(log, style) = LogStyleB(log, style) = 1;
    LogColour(log, 5) = 0x123456;
    AlarmPartFields::SecurityNumber(log) = 4;
    for (int screenKind : {0, kLibrary})
        EXPECT_EQ(AlarmLogGolden(), Saved(screenKind, log)) << screenKind;
    AlarmLogRecord back(log);
    Loaded(0, AlarmLogGolden())->ToEditorObject(back);
    for (int option : {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14})
        EXPECT_EQ(static_cast<uint32_t>(option % 2), LogOption(back, option)) << option;
    EXPECT_EQ(1u, LogStyleA(back, 4));
    EXPECT_EQ(1u, LogStyleB(back, 1));
    EXPECT_EQ(0x123456u, LogColour(back, 5));
    EXPECT_EQ(4u, AlarmPartFields::SecurityNumber(back));
}

// A design count beyond its list of 20 or beyond the record, an offset the texts do not give, or a
// stream cut short fails the load instead of reading past the record.
TEST_F(AlarmLog270, CountsBeyondTheirListsOffsetsAndCutStreamsFailTheLoad)
{
    const std::string golden = AlarmLogGolden();
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"21 design items", Patched(golden, kSizeBlockAt + 10, 21)},
        {"3 design items of 2", Patched(golden, kSizeBlockAt + 10, 3)},
        {"a size block offset past the texts", Patched(golden, kOffsetsAt, 20 + 84 + 6 * 16 + 4)},
        {"a first text offset of the 4.10 block", Patched(golden, kOffsetsAt + 8, 20 + 88)},
        {"cut at the start", golden.substr(0, 0)},
        {"cut in the middle", golden.substr(0, golden.size() / 2)},
        {"cut before the last byte", golden.substr(0, golden.size() - 1)},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CFileRecord> record = Make(0);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(c.bytes, [&](CArchive& ar) { record->Serialize(ar); }); }, -1))
            << c.what;
    }
}

TEST_F(AlarmLog270, EveryRowOfTheLogReadsBackUnchanged)
{
    std::unique_ptr<CFileRecord> record = Loaded(0, AlarmLogGolden());
    AlarmLogRecord log = EditorOf(*record);
    const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(*record, log, log);
    EXPECT_NE(std::string::npos, rows[1].find("T1,T2,T3,T4")) << rows[1];
}

// One alarm log is counted and its trimmed list area tested against the screen; no level is referred to,
// whatever the byte a level would take holds.
TEST_F(AlarmLog270, TheCrossReferencesCountTheLogAndNoLevel)
{
    std::unique_ptr<CFileRecord> record = Loaded(0, Patched(AlarmLogGolden(), kListAt + 51, 4));
    CCrossRefRegistry registry;
    EXPECT_TRUE(record->AddCrossReferences(0, registry));
    EXPECT_EQ(1u, registry.m_ScreenSummary.AlarmLogCount());
    EXPECT_TRUE(registry.SecurityUses().empty());
}
} // namespace
