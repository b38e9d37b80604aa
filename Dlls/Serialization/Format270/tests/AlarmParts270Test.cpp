// The format-2.70 alarm list display against its layout: its bytes loaded and stored back byte for byte
// on every screen kind, and again through the editor's record; the size of a new record; the editor's
// fields 2.70 has no room for (text flag, level, size code) left out; a list without alarm words; counts
// beyond their tables, offsets the counts do not give and streams cut short failing the load; the rows
// read back; a screen of the display parts through a save, and its seeded mutants.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlarmParts270Goldens.h"
#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "DeviceManagerDouble.h"
#include "EditorRecordFields.h"
#include "Format270/Records/CAlarmListDisplayFileRecord.h"
#include "FormatProfile.h"
#include "LayerDesignDouble.h"
#include "OperationParts270Goldens.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens270Fixture.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
using golden270::AlarmListGolden;

constexpr int kLibrary = 2;
constexpr int32_t kListKind = 513;
constexpr size_t kSettingsAt = 24 + 24 + 16, kDesignAt = kSettingsAt + 36 + 8 + 8 + 32;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::string Patched(std::string bytes, size_t offset, uint8_t value)
{
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

class AlarmParts270 : public ::testing::Test
{
protected:
    AlarmParts270()
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_devices.Add(1, 0, 300, 255, "D300");
        m_devices.Add(1, 0, 301, 255, "D301");
        m_devices.Add(1, 0, 40, 255, "D40");
    }

    static std::unique_ptr<CFileRecord> Make(int screenKind)
    {
        return std::unique_ptr<CFileRecord>(
            ser270::kCimo270Profile.records.makeRecord(kListKind, screenKind));
    }

    static std::unique_ptr<CFileRecord> Loaded(int screenKind, const std::string& bytes)
    {
        std::unique_ptr<CFileRecord> record = Make(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
        // the position travels in the object index
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        return record;
    }

    static std::unique_ptr<AlarmListDisplayRecord> EditorOf(CFileRecord& record)
    {
        std::unique_ptr<ScreenObjectRecord> editor(
            ser270::kCimo270Profile.records.makeEditorRecord(kListKind));
        record.ToEditorObject(*editor);
        return std::unique_ptr<AlarmListDisplayRecord>(
            static_cast<AlarmListDisplayRecord*>(editor.release()));
    }

    // The record made from the editor's record, numbered as the first part.
    static std::string Saved(int screenKind, const AlarmListDisplayRecord& editor)
    {
        std::unique_ptr<CFileRecord> saved = Make(screenKind);
        auto& part = static_cast<CPartFileRecord&>(*saved);
        part.ResetObjectNumbers();
        saved->FromEditorObject(editor);
        part.AssignObjectNumber();
        return Store(*saved);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    LayerDesignDouble m_designs{m_services.m_process};
};

TEST_F(AlarmParts270, TheListLoadsAndStoresBackByteForByteAlsoThroughTheEditorsRecord)
{
    const std::string bytes = AlarmListGolden();
    ASSERT_EQ(24u + 96 + 8 + 8 + 48 * 2 + 4 * 3, bytes.size());
    for (int screenKind : {0, 1, kLibrary})
    {
        std::unique_ptr<CFileRecord> loaded = Loaded(screenKind, bytes);
        ASSERT_NE(nullptr, dynamic_cast<ser270::CAlarmListDisplayFileRecord*>(loaded.get()));
        EXPECT_EQ(bytes.size(), loaded->GetRecordSize()) << screenKind;
        EXPECT_EQ(bytes, Store(*loaded)) << screenKind;
        EXPECT_EQ(bytes, Saved(screenKind, *EditorOf(*loaded))) << screenKind;
    }
}

// 24 + 96 and the two empty texts' terms: no size code and no library block.
TEST_F(AlarmParts270, ANewListHasTheSizeOfItsFixedSectionsOnEveryScreen)
{
    for (int screenKind : {0, kLibrary})
    {
        std::unique_ptr<CFileRecord> record = Make(screenKind);
        EXPECT_EQ(128u, record->GetRecordSize()) << screenKind;
        EXPECT_EQ(128u, Store(*record).size()) << screenKind;
    }
}

TEST_F(AlarmParts270, TheLoadedListGivesItsWordsAndTheFieldsItHasNoRoomForTakeTheirDefaults)
{
    std::unique_ptr<AlarmListDisplayRecord> list = EditorOf(*Loaded(0, AlarmListGolden()));
    ASSERT_EQ(2, list->m_FlagTables.GetSize());
    EXPECT_EQ(1, list->m_FlagTables[0].SecondFlags()[0]);
    EXPECT_EQ(1, list->m_FlagTables[1].SecondFlags()[15]);
    ASSERT_EQ(32, list->m_Values.GetSize());
    EXPECT_EQ(-1, static_cast<int32_t>(list->m_Values[0]));
    EXPECT_EQ(1u, list->m_CommentFlag);
    EXPECT_EQ(CString("Line 3"), list->m_Comment);
    EXPECT_EQ(3u, AlarmListFields::SizeCode(*list)) << "a new record's size code";
    EXPECT_EQ(0u, AlarmListFields::TextFlag(*list));
    EXPECT_EQ(0u, AlarmPartFields::SecurityNumber(*list));
    EXPECT_EQ(static_cast<uint32_t>(-6), AlarmListFields::DesignPointX(*list));
    EXPECT_EQ(7u, AlarmListFields::DesignPointY(*list));
}

TEST_F(AlarmParts270, TheTextFlagTheLevelAndTheSizeCodeOfTheEditorAreNotStored)
{
    for (int screenKind : {0, kLibrary})
    {
        std::unique_ptr<AlarmListDisplayRecord> list = EditorOf(*Loaded(screenKind, AlarmListGolden()));
        AlarmListFields::TextFlag(*list) = 1;
        AlarmPartFields::SecurityNumber(*list) = 4;
        AlarmListFields::SizeCode(*list) = 5;
        EXPECT_EQ(AlarmListGolden(), Saved(screenKind, *list)) << screenKind;
    }
}

// With the entries flag off the record stores no words and no values, and the design block follows
// the list header entry.
TEST_F(AlarmParts270, AListWithoutItsWordsStoresNone)
{
    std::unique_ptr<AlarmListDisplayRecord> list = EditorOf(*Loaded(0, AlarmListGolden()));
    AlarmListFields::ListEnabled(*list) = 0;
    const std::string bytes = Saved(0, *list);
    ASSERT_EQ(24u + 96 + 8 + 8 + 4 * 3, bytes.size());
    std::unique_ptr<CFileRecord> loaded = Loaded(0, bytes);
    const auto& record = dynamic_cast<const ser270::CAlarmListDisplayFileRecord&>(*loaded);
    EXPECT_EQ(0u, record.m_Display.m_EntryCount);
    EXPECT_EQ(24u + 68, record.m_Offsets.m_DesignOffset);
    EXPECT_EQ(bytes.size(), loaded->GetRecordSize());
    EXPECT_EQ(0, EditorOf(*loaded)->m_Values.GetSize());
}

// A word or design count beyond its table or beyond what the record's offsets hold, or a stream cut
// short, fails the load instead of reading past the record.
TEST_F(AlarmParts270, CountsBeyondTheirTablesOrTheOffsetsAndCutStreamsFailTheLoad)
{
    const std::string golden = AlarmListGolden();
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"65 alarm words", Patched(golden, kSettingsAt + 8, 65)},
        {"3 alarm words of 2", Patched(golden, kSettingsAt + 8, 3)},
        {"1 alarm word of 2", Patched(golden, kSettingsAt + 8, 1)},
        {"21 design items", Patched(golden, kDesignAt + 10, 21)},
        {"3 design items of 2", Patched(golden, kDesignAt + 10, 3)},
        {"an extra block offset of the 4.10 tail", Patched(golden, 24 + 24 + 8, 24 + 68 + 32 + 12 + 12 + 4)},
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

TEST_F(AlarmParts270, EveryRowOfTheListReadsBackUnchanged)
{
    using Exporter = BOOL (CFileRecord::*)(ScreenObjectRecord*, int, CCsvFile&, int);
    const std::pair<Exporter, Exporter> rows[] = {
        {&CFileRecord::ExportCsvGeneral, &CFileRecord::ImportCsvGeneral},
        {&CFileRecord::ExportCsvTexts, &CFileRecord::ImportCsvTexts},
        {&CFileRecord::ExportCsvDesign, &CFileRecord::ImportCsvDesign},
    };
    TempFolder folder;
    for (const auto& [exportRow, importRow] : rows)
    {
        std::unique_ptr<CFileRecord> record = Loaded(0, AlarmListGolden());
        const auto written = [&](ScreenObjectRecord& editor)
        {
            const std::string path = folder.File("rows.csv");
            {
                CCsvFile out;
                out.SetSeparator(",");
                EXPECT_TRUE(out.OpenForWrite(path.c_str()));
                EXPECT_TRUE(((*record).*exportRow)(&editor, 0, out, 1));
            }
            return TempFolder::Read(path);
        };
        const std::string row = written(*EditorOf(*record));
        std::unique_ptr<AlarmListDisplayRecord> read = EditorOf(*record);
        CCsvFile in;
        in.SetSeparator(",");
        ASSERT_TRUE(in.OpenForRead(folder.Write("in.csv", row).c_str()));
        EXPECT_TRUE(((*record).*importRow)(read.get(), 0, in, 1)) << row;
        EXPECT_TRUE(in.GetErrors().empty()) << row;
        EXPECT_EQ(row, written(*read));
    }
}

// 64 words are the most a list takes; new words take their flags from the project's alarm bit table of
// 64 words, whose last word is the 64th.
TEST_F(AlarmParts270, TheWordRowTakesUpTo64WordsWithTheFlagsOfTheProjectsTableOf64Words)
{
    m_services.m_alarmBitFlags = {{63 * 16 + 15, {1, 1}}, {63 * 16 + 2, {0, 1}}};
    std::unique_ptr<CFileRecord> record = Loaded(0, AlarmListGolden());
    std::unique_ptr<AlarmListDisplayRecord> list = EditorOf(*record);
    TempFolder folder;
    const std::string path = folder.File("rows.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        ASSERT_TRUE(record->ExportCsvGeneral(list.get(), 0, out, 1));
    }
    const std::string row = TempFolder::Read(path);
    const std::string twoWords =
        ",2," + std::string(static_cast<const char*>(ServiceDoubles::UiText(TXT_UI_SER_LABEL_ALARM_WORDS))) +
        ",D300,D301";
    const size_t at = row.find(twoWords);
    ASSERT_NE(std::string::npos, at) << row;
    for (const int words : {64, 65})
    {
        std::string longer = row.substr(0, at) + "," + std::to_string(words) + twoWords.substr(2);
        for (int i = 2; i < words; ++i)
            longer.insert(longer.find("D301") + 4, ",D300");
        AlarmListDisplayRecord read(*list);
        CCsvFile in;
        in.SetSeparator(",");
        ASSERT_TRUE(in.OpenForRead(folder.Write("in.csv", longer).c_str()));
        const bool taken = record->ImportCsvGeneral(&read, 0, in, 1) != FALSE;
        if (words == 65)
        {
            EXPECT_FALSE(taken);
            ASSERT_FALSE(in.GetErrors().empty());
            EXPECT_EQ(TXT_MSG_SER_ALARM_WORD_COUNT, in.GetErrors()[0].m_MessageId);
            EXPECT_EQ(2, read.m_FlagTables.GetSize());
            continue;
        }
        ASSERT_TRUE(taken) << longer;
        EXPECT_EQ(64 * 16, m_services.m_alarmTableCellsAsked);
        ASSERT_EQ(64, read.m_FlagTables.GetSize());
        EXPECT_EQ(1, read.m_FlagTables[63].SecondFlags()[15]);
        EXPECT_EQ(1, read.m_FlagTables[63].SecondFlags()[2]);
        EXPECT_EQ(0, read.m_FlagTables[63].SecondFlags()[3]);
        // the 64 words are stored and come back
        std::unique_ptr<CFileRecord> saved = Make(0);
        saved->FromEditorObject(read);
        const std::string bytes = Store(*saved);
        EXPECT_EQ(bytes.size(), saved->GetRecordSize());
        EXPECT_EQ(64, EditorOf(*Loaded(0, bytes))->m_FlagTables.GetSize());
    }
}

// The fields of the two loads of one part that differ. A calendar holds the clock of its making where the
// file stores no value, which two loads a second apart give differently: the second takes the first's.
std::vector<std::string> LoadDifferences(const FigureRecord& first, const FigureRecord& second)
{
    if (first.m_TypeCode != TYPE_CALENDAR)
        return EditorRecordFields::Differences(first, second);
    const auto& made = static_cast<const CalendarRecord&>(first);
    CalendarRecord again = static_cast<const CalendarRecord&>(second);
    again.m_AlarmYear = made.m_AlarmYear;
    again.m_AlarmMonth = made.m_AlarmMonth;
    again.m_AlarmDay = made.m_AlarmDay;
    again.m_AlarmWeekday = made.m_AlarmWeekday;
    again.m_AlarmHour = made.m_AlarmHour;
    again.m_AlarmMinute = made.m_AlarmMinute;
    again.m_AlarmSecond = made.m_AlarmSecond;
    again.m_AlarmEndDate = made.m_AlarmEndDate;
    again.m_AlarmEndWeekday = made.m_AlarmEndWeekday;
    again.m_AlarmEndTime = made.m_AlarmEndTime;
    return EditorRecordFields::Differences(first, again);
}

// The generated project's display parts on a 2.70 base screen load into one object a part of its kind,
// the loaded screen saves into a file that loads back into the same editor records, field by field, and
// seeded mutants of that screen load whole or not at all.
class DisplayScreens270 : public Screens270
{
protected:
    DisplayScreens270()
    {
        m_entities.m_keepPartsWhole = true;
        m_devices.Add(1, 0, 300, 255, "D300");
        m_devices.Add(1, 0, 301, 255, "D301");
        m_devices.Add(1, 0, 40, 255, "D40");
    }

    // The objects a load of the file creates, or none when it is refused.
    std::vector<const FigureRecord*> Loaded(const char* file, std::unique_ptr<ScreenFileRequest>& request)
    {
        const size_t created = m_entities.m_createdReferences.size();
        request = std::make_unique<ScreenFileRequest>();
        Prepare(*request, 0, file);
        EXPECT_EQ(Load(request.get()), 1) << file << (m_boxes.Count() ? m_boxes.Last().text : "");
        std::vector<const FigureRecord*> objects;
        for (size_t i = created; i < m_entities.m_createdReferences.size(); ++i)
            objects.push_back(m_entities.Object(m_entities.m_createdReferences[i]));
        return objects;
    }

    DeviceManagerDouble m_devices{m_services.m_process};
    LayerDesignDouble m_designs{m_services.m_process};
};

TEST_F(DisplayScreens270, TheGoldenDisplayPartsLoadAndComeBackThroughASave)
{
    const std::vector<golden410::PartGolden> parts = golden270::DisplayPartGoldens();
    m_folder.Write("golden.scr", golden270::BaseScreenOfParts(std::string(), parts));
    std::unique_ptr<ScreenFileRequest> golden, again;
    const std::vector<const FigureRecord*> first = Loaded("golden.scr", golden);
    ASSERT_EQ(parts.size(), first.size());
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].typeCode, first[i]->m_TypeCode) << i;
    FillBase(*golden);
    SaveAgain(*golden, "golden-again.scr");
    const std::vector<const FigureRecord*> second = Loaded("golden-again.scr", again);
    ASSERT_EQ(parts.size(), second.size());
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(std::vector<std::string>(), LoadDifferences(*first[i], *second[i]))
            << i << " type " << parts[i].typeCode;
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(DisplayScreens270, EveryMutantOfTheScreenLoadsWholeOrNotAtAll)
{
    const std::string screen = golden270::BaseScreenOfParts(std::string(), golden270::DisplayPartGoldens());
    const int refused = LoadMutants(screen, 135, 300);
    EXPECT_GT(refused, 0) << "some mutants are refused";
}
} // namespace
