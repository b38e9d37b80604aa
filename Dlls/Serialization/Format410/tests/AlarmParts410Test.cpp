// The format-4.10 alarm list display and alarm log against their layouts: each kind's bytes on a base
// and a library screen loaded and stored back byte for byte, and again through the editor's record;
// the sizes of new records; the listed text scales; message numbers read back signed; counts beyond
// their tables or beyond what the record's offsets hold failing the load; and the rows of both kinds,
// new alarm words taking their flags from the project's 64-word alarm bit table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "AlarmParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CAlarmListDisplayFileRecord.h"
#include "Format410/Records/CAlarmLogFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "LayerDesignDouble.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace AlarmParts410Tests
{
using golden410::AlarmListGolden;
using golden410::AlarmLogGolden;

// On this screen kind the goldens add eight bytes, the numbers 4 and 0, to a part's block and
// leave the group byte at 0. Kinds 0 and 1 share one set of bytes.
constexpr int kLibrary = 2;
constexpr int32_t kListKind = 513, kLogKind = 514;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Works on its own copy and changes one byte, so the length stays right and only the patched count
// or offset contradicts the rest. On a four-byte offset it replaces the low byte.
std::string Patched(std::string bytes, size_t offset, uint8_t value)
{
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

class AlarmParts410 : public ::testing::Test
{
protected:
    // Supplies what the goldens refer to: the two font maps are inverses, so font code 5 survives
    // the way to the editor and back, and the three device addresses are those the alarm list
    // stores as 300, 301 and 40 on device 1, station 0.
    AlarmParts410()
    {
        // Each of the 256 colours gets a different text, such as "007" for 7, so a colour read
        // back from its text can only be the one written.
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_services.m_typeOfFont = {{3, 5}};
        m_services.m_fontOfType = {{5, 3}};
        m_devices.Add(1, 0, 300, 255, "D300");
        m_devices.Add(1, 0, 301, 255, "D301");
        m_devices.Add(1, 0, 40, 255, "D40");
    }

    std::unique_ptr<CFileRecord> Make(int32_t kind, int screenKind) const
    {
        return std::unique_ptr<CFileRecord>(ser410::CRecordFactory::Format410().CreateRecord(kind, screenKind));
    }

    // The goldens hold no position, so the anchor is set by hand to the point their list areas
    // were laid out for: (10, 20) goes with an area starting at (14, 24). The cast relies on both
    // kinds being part records.
    std::unique_ptr<CFileRecord> Loaded(int32_t kind, int screenKind, const std::string& bytes) const
    {
        std::unique_ptr<CFileRecord> record = Make(kind, screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
        // the position travels in the object index
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        return record;
    }

    // The record made again from the editor's record of the loaded one, numbered as the first part.
    std::string ThroughEditor(int32_t kind, int screenKind, const std::string& bytes)
    {
        std::unique_ptr<CFileRecord> loaded = Loaded(kind, screenKind, bytes);
        std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(kind));
        loaded->ToEditorObject(*editor);
        std::unique_ptr<CFileRecord> saved = Make(kind, screenKind);
        auto& part = static_cast<CPartFileRecord&>(*saved);
        // The golden head carries part number 1, so the numbering starts afresh before the new
        // part takes its number; any other number would differ from the golden in the head alone.
        part.ResetObjectNumbers();
        saved->FromEditorObject(*editor);
        part.AssignObjectNumber();
        return Store(*saved);
    }

    // Takes the export as a member pointer, so one helper serves the general, text and design
    // rows. Each call writes the same file anew and returns its whole content.
    std::string Row(CFileRecord& record, ScreenObjectRecord& editor,
                    BOOL (CFileRecord::*exportRow)(ScreenObjectRecord*, int, CCsvFile&, int))
    {
        const std::string path = m_folder.File("rows.csv");
        {
            // The writer lives in its own block so that it is gone before the file is read back
            // below.
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE((record.*exportRow)(&editor, 0, out, 1));
        }
        return TempFolder::Read(path);
    }

    // The first error of the row's import, 0 when it was taken.
    int32_t Import(CFileRecord& record, ScreenObjectRecord& editor, const std::string& row,
                   BOOL (CFileRecord::*importRow)(ScreenObjectRecord*, int, CCsvFile&, int))
    {
        // The separator must be the one Row writes with, or the cells would not be split as they
        // were joined.
        CCsvFile in;
        in.SetSeparator(",");
        EXPECT_TRUE(in.OpenForRead(m_folder.Write("in.csv", row).c_str()));
        const bool accepted = (record.*importRow)(&editor, 0, in, 1) != FALSE;
        const int32_t error = in.GetErrors().empty() ? 0 : in.GetErrors()[0].m_MessageId;
        // The answer and the error list must agree: a refused row has to leave an error, and an
        // accepted one none. Callers can therefore judge by the returned number alone.
        EXPECT_EQ(accepted, error == 0) << row;
        return error;
    }

    // Declared before the two doubles below, because members are built in declaration order and
    // both are constructed from its m_process.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    LayerDesignDouble m_designs{m_services.m_process};
    TempFolder m_folder;
};

// Pairs a record kind with a function giving its golden for a screen kind. The lambdas in the
// table leave the golden functions' other arguments at their defaults, which a plain function
// pointer could not do.
struct KindGolden
{
    int32_t kind;
    std::function<std::string(int)> bytes;
};
const KindGolden kGoldens[] = {{kListKind, [](int screenKind) { return AlarmListGolden(screenKind); }},
                               {kLogKind, [](int screenKind) { return AlarmLogGolden(screenKind); }}};

TEST_F(AlarmParts410, EachKindLoadsAndStoresBackByteForByteAlsoThroughTheEditorsRecord)
{
    for (const KindGolden& golden : kGoldens)
        for (int screenKind : {0, 1, kLibrary})
        {
            const std::string bytes = golden.bytes(screenKind);
            std::unique_ptr<CFileRecord> loaded = Loaded(golden.kind, screenKind, bytes);
            // The size is computed from the loaded record and compared before storing, so a wrong
            // size calculation shows apart from a wrong byte. The last check also proves that the
            // editor's record carries everything the bytes need, since the second record is filled
            // from it alone.
            EXPECT_EQ(bytes.size(), loaded->GetRecordSize()) << golden.kind << " on " << screenKind;
            EXPECT_EQ(bytes, Store(*loaded)) << golden.kind << " on " << screenKind;
            EXPECT_EQ(bytes, ThroughEditor(golden.kind, screenKind, bytes)) << golden.kind << " on " << screenKind;
        }
}

TEST_F(AlarmParts410, NewRecordsHaveTheSizesOfTheirFixedSections)
{
    struct Case
    {
        int32_t kind;
        int screenKind;
        uint32_t size;
    };
    // An empty list is 24 head + 16 names + 16 offsets + 36 display + 8 address + 8 numbers + 12
    // layout + 12 closing block = 132 bytes. An empty log is 24 + 16 + 16 + 72, six columns of 16
    // and a layout of 12 = 236. A library screen adds 8 to either.
    for (const Case& c : {Case{kListKind, 0, 132}, Case{kListKind, kLibrary, 140}, Case{kLogKind, 0, 236},
                          Case{kLogKind, kLibrary, 244}})
    {
        std::unique_ptr<CFileRecord> record = Make(c.kind, c.screenKind);
        EXPECT_EQ(c.size, record->GetRecordSize()) << c.kind << " on " << c.screenKind;
        EXPECT_EQ(c.size, Store(*record).size()) << c.kind << " on " << c.screenKind;
    }
}

TEST_F(AlarmParts410, TheLoadedListGivesItsWordsAndSignedMessageNumbers)
{
    AlarmListDisplayRecord list;
    Loaded(kListKind, 0, AlarmListGolden(0))->ToEditorObject(list);
    ASSERT_EQ(2, list.m_FlagTables.GetSize());
    // The golden stores the first word's flags as 0xFFFF and 0x0001 and the second's as 0x00FF and
    // 0x8000. So the second word's used flags end at bit 7, and its other flag is set at bit 15
    // only.
    EXPECT_EQ(1, list.m_FlagTables[0].SecondFlags()[0]);
    EXPECT_EQ(0, list.m_FlagTables[1].UsedFlags()[8]);
    EXPECT_EQ(1, list.m_FlagTables[1].SecondFlags()[15]);
    ASSERT_EQ(32, list.m_Values.GetSize());
    // The stored 0xFFFF must be extended with its sign; read as unsigned it would give 65535. The
    // last of the 32 numbers is 1000 + 31.
    EXPECT_EQ(-1, static_cast<int32_t>(list.m_Values[0]));
    EXPECT_EQ(1031u, list.m_Values[31]);
    EXPECT_EQ(4u, list.m_FirstUserGroup) << "the display group";
}

// Both parts keep the magnifications 0, 2, 3, 4 and 8; any other is 1, stored and read back.
TEST_F(AlarmParts410, TheTextScalesKeepOnlyTheListedCodes)
{
    struct Case
    {
        uint32_t editor, stored;
    };
    // Sets the same code for height and width in a part taken from its golden, stores it and looks
    // at the two bytes, then loads those bytes again. Code 5, for instance, is stored as 1 and
    // comes back as 1.
    for (const KindGolden& golden : kGoldens)
        for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{8, 8}, Case{5, 1}, Case{7, 1}, Case{9, 1}})
        {
            std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(golden.kind));
            Loaded(golden.kind, 0, golden.bytes(0))->ToEditorObject(*editor);
            auto& part = static_cast<PartsRecord&>(*editor);
            AlarmPartFields::TextHeightScale(part) = c.editor;
            AlarmPartFields::TextWidthScale(part) = c.editor;
            std::unique_ptr<CFileRecord> record = Make(golden.kind, 0);
            record->FromEditorObject(*editor);
            const std::string bytes = Store(*record);
            // The two scale bytes lie 30 bytes into the list's display block and 38 into the
            // log's. The blocks start at 60 and 56, because the padded name "Alarms" takes four
            // bytes more than "Log".
            const size_t scales = golden.kind == kListKind ? 24 + 20 + 16 + 30 : 24 + 16 + 16 + 38;
            EXPECT_EQ(c.stored, static_cast<uint8_t>(bytes[scales])) << golden.kind << ": " << c.editor;
            EXPECT_EQ(c.stored, static_cast<uint8_t>(bytes[scales + 1])) << golden.kind << ": " << c.editor;

            std::unique_ptr<ScreenObjectRecord> back(ser410::CRecordFactory::Format410().CreateEditorRecord(golden.kind));
            Loaded(golden.kind, 0, bytes)->ToEditorObject(*back);
            EXPECT_EQ(c.stored, AlarmPartFields::TextHeightScale(static_cast<PartsRecord&>(*back)));
        }
}

// A word or design count beyond its table, or one the record's offset table does not hold, fails the
// load instead of reading past the record's sections.
TEST_F(AlarmParts410, CountsBeyondTheirTablesOrTheRecordsOffsetsFailTheLoad)
{
    // Offsets into the goldens: the list's display block starts at 60 and its layout block at 144,
    // after the display block, the address, the numbers and two alarm words of 16 bytes. The log's
    // offset table starts at 40 and its layout block at 224, after six columns of 16 bytes.
    const size_t listDisplay = 24 + 20 + 16, listLayout = listDisplay + 36 + 8 + 8 + 32;
    const size_t logOffsets = 24 + 16, logLayout = logOffsets + 16 + 72 + 6 * 16;
    struct Case
    {
        const char* what;
        int32_t kind;
        std::string bytes;
    };
    // Counts of 65 and 21 exceed the tables themselves. The counts of 3 and 1 would fit a table
    // but contradict the offsets: the list's layout is stored at 120, counted from byte 24, which
    // leaves room for exactly two words, while three would need 136. In the log, 204 replaces the
    // layout offset 200 and 100 replaces the column offset 104.
    const Case cases[] = {
        {"65 alarm words", kListKind, Patched(AlarmListGolden(0), listDisplay + 8, 65)},
        {"3 alarm words of 2", kListKind, Patched(AlarmListGolden(0), listDisplay + 8, 3)},
        {"1 alarm word of 2", kListKind, Patched(AlarmListGolden(0), listDisplay + 8, 1)},
        {"21 design items", kListKind, Patched(AlarmListGolden(0), listLayout + 10, 21)},
        {"3 design items of 2", kListKind, Patched(AlarmListGolden(0), listLayout + 10, 3)},
        {"21 log design items", kLogKind, Patched(AlarmLogGolden(0), logLayout + 10, 21)},
        {"a log layout offset past its titles", kLogKind, Patched(AlarmLogGolden(0), logOffsets, 204)},
        {"a log column offset", kLogKind, Patched(AlarmLogGolden(0), logOffsets + 8, 100)},
    };
    for (const Case& c : cases)
    {
        // A new record for each case, so that nothing left by a load broken off halfway reaches
        // the next one.
        std::unique_ptr<CFileRecord> record = Make(c.kind, 0);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(c.bytes, [&](CArchive& ar) { record->Serialize(ar); }); }, -1))
            << c.what;
    }
}

TEST_F(AlarmParts410, TheLogsOffsetsAreTheSameOnABaseAndALibraryScreen)
{
    const std::string base = AlarmLogGolden(0), library = AlarmLogGolden(kLibrary);
    // Bytes 40 to 55 are the log's offset table, with 200 for the layout and 104 for the columns.
    // The library screen's eight extra bytes stand before the columns, yet the stored offsets do
    // not count them. The second check holds the same for a table written from the editor's
    // record.
    EXPECT_EQ(base.substr(40, 16), library.substr(40, 16));
    EXPECT_EQ(base.substr(40, 16), ThroughEditor(kLogKind, kLibrary, library).substr(40, 16));
}

TEST_F(AlarmParts410, EveryRowOfBothKindsReadsBackUnchanged)
{
    using Exporter = BOOL (CFileRecord::*)(ScreenObjectRecord*, int, CCsvFile&, int);
    // Exports and imports have the same signature, so one member pointer type serves both halves
    // of a pair.
    const std::pair<Exporter, Exporter> rows[] = {
        {&CFileRecord::ExportCsvGeneral, &CFileRecord::ImportCsvGeneral},
        {&CFileRecord::ExportCsvTexts, &CFileRecord::ImportCsvTexts},
        {&CFileRecord::ExportCsvDesign, &CFileRecord::ImportCsvDesign},
    };
    for (const KindGolden& golden : kGoldens)
        for (const auto& [exportRow, importRow] : rows)
        {
            std::unique_ptr<CFileRecord> record = Loaded(golden.kind, 0, golden.bytes(0));
            std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(golden.kind));
            record->ToEditorObject(*editor);
            const std::string row = Row(*record, *editor, exportRow);
            std::unique_ptr<ScreenObjectRecord> read(ser410::CRecordFactory::Format410().CreateEditorRecord(golden.kind));
            // The row is read into an editor record already filled from the same part, so what
            // this kind of row does not hold is in place. The row must be accepted, and a second
            // export must give the same text.
            record->ToEditorObject(*read);
            EXPECT_EQ(0, Import(*record, *read, row, importRow)) << row;
            EXPECT_EQ(row, Row(*record, *read, exportRow));
        }
}

// 64 words are the most a list takes; new words take their flags from the project's alarm bit table,
// whose last word is the 64th.
TEST_F(AlarmParts410, TheWordRowTakesUpTo64WordsWithTheProjectsBitFlags)
{
    // The table is indexed by word x 16 + bit, so these are bits 15 and 2 of the 64th word,
    // entries 1023 and 1010.
    m_services.m_alarmBitFlags = {{63 * 16 + 15, {1, 1}}, {63 * 16 + 2, {0, 1}}};
    std::unique_ptr<CFileRecord> record = Loaded(kListKind, 0, AlarmListGolden(0));
    AlarmListDisplayRecord list;
    record->ToEditorObject(list);
    const std::string row = Row(*record, list, &CFileRecord::ExportCsvGeneral);
    // Finds the place in the row where the word count, its label and the two addresses stand
    // together, so that count and addresses can be changed as one.
    const std::string twoWords = ",2," + std::string(static_cast<const char*>(
                                             ServiceDoubles::UiText(TXT_UI_SER_LABEL_ALARM_WORDS))) + ",D300,D301";
    const size_t at = row.find(twoWords);
    ASSERT_NE(std::string::npos, at) << row;
    for (const int words : {64, 65})
    {
        // Dropping the first two characters removes the old ",2" and keeps the label and both
        // addresses. The loop then adds words - 2 further addresses, 62 for a count of 64, so the
        // count cell and the number of addresses agree and only the limit is tested.
        std::string longer = row.substr(0, at) + "," + std::to_string(words) + twoWords.substr(2);
        for (int i = 2; i < words; ++i)
            longer.insert(longer.find("D301") + 4, ",D300");
        AlarmListDisplayRecord read(list);
        const int32_t error = Import(*record, read, longer, &CFileRecord::ImportCsvGeneral);
        if (words == 65)
        {
            // One word too many refuses the row, and the part keeps the two words it had.
            EXPECT_EQ(TXT_MSG_SER_ALARM_WORD_COUNT, error);
            EXPECT_EQ(2, read.m_FlagTables.GetSize());
            continue;
        }
        ASSERT_EQ(0, error) << longer;
        ASSERT_EQ(64, read.m_FlagTables.GetSize());
        // The first flag of a table entry works inverted: bit 15 has 1 and is not used, bit 2 has
        // 0 and is used. The second flag is taken over as it is, and bit 3, which has no entry,
        // gets 0.
        EXPECT_EQ(0, read.m_FlagTables[63].UsedFlags()[15]);
        EXPECT_EQ(1, read.m_FlagTables[63].SecondFlags()[15]);
        EXPECT_EQ(1, read.m_FlagTables[63].UsedFlags()[2]);
        EXPECT_EQ(1, read.m_FlagTables[63].SecondFlags()[2]);
        EXPECT_EQ(0, read.m_FlagTables[63].SecondFlags()[3]);
        // the 64 words are stored and come back
        std::unique_ptr<CFileRecord> saved = Make(kListKind, 0);
        saved->FromEditorObject(read);
        const std::string bytes = Store(*saved);
        EXPECT_EQ(bytes.size(), saved->GetRecordSize());
        AlarmListDisplayRecord back;
        Loaded(kListKind, 0, bytes)->ToEditorObject(back);
        EXPECT_EQ(64, back.m_FlagTables.GetSize());
    }
}

TEST_F(AlarmParts410, TheFirstMessageNumberLeavesRoomForEveryWordsMessages)
{
    std::unique_ptr<CFileRecord> record = Loaded(kListKind, 0, AlarmListGolden(0));
    AlarmListDisplayRecord list;
    record->ToEditorObject(list);
    const std::string row = Row(*record, list, &CFileRecord::ExportCsvTexts);
    const std::string first = ",100";
    // The search runs from the end of the row, as ",100" could also begin an earlier cell.
    const size_t at = row.rfind(first);
    ASSERT_NE(std::string::npos, at) << row;
    struct Case
    {
        int number;
        int32_t error;
    };
    // Two words need 32 consecutive message numbers, and 32000 is the highest allowed. A start of
    // 31969 ends exactly there and is taken; 31970 would reach 32001 and is refused, as is 0.
    for (const Case& c : {Case{32001 - 32, 0}, Case{32001 - 31, TXT_MSG_SER_NUMBER_RANGE}, Case{0, TXT_MSG_SER_NUMBER_RANGE}})
    {
        std::string changed = row;
        changed.replace(at, first.size(), "," + std::to_string(c.number));
        AlarmListDisplayRecord read(list);
        EXPECT_EQ(c.error, Import(*record, read, changed, &CFileRecord::ImportCsvTexts)) << changed;
    }
}

// Columns 1, 3 and 4 store their format code in bits 0 and 3 to 5 and their mode code in bits 1 and 2.
TEST_F(AlarmParts410, TheColumnFormatAndModeCodesGoThroughTheirTables)
{
    struct Case
    {
        uint32_t format, mode;
        uint8_t flags;
    };
    // Formats 0 to 4 set bit 0 and stand in bits 3 to 5; mode 0 gives 0x02, mode 1 gives 0x06 and
    // any other mode nothing. Format 3 with mode 0 is therefore 0x01 + 0x18 + 0x02 = 0x1B, and
    // format 5 with mode 2 leaves the byte 0.
    const Case cases[] = {{0, 0, 0x03}, {1, 1, 0x0F}, {2, 2, 0x11}, {3, 0, 0x1B}, {4, 1, 0x27}, {5, 2, 0x00}, {9, 7, 0x00}};
    // The first column starts at byte 128, after the head, the names, the offsets and the 72-byte
    // display block; its flag byte is the sixth of the column.
    const size_t firstColumn = 24 + 16 + 16 + 72;
    for (const Case& c : cases)
    {
        AlarmLogRecord log;
        Loaded(kLogKind, 0, AlarmLogGolden(0))->ToEditorObject(log);
        AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(log, 1)) = c.format;
        AlarmLogFields::ColumnChoiceB(AlarmLogFields::Column(log, 1)) = c.mode;
        std::unique_ptr<CFileRecord> record = Make(kLogKind, 0);
        record->FromEditorObject(log);
        const std::string bytes = Store(*record);
        EXPECT_EQ(c.flags, static_cast<uint8_t>(bytes[firstColumn + 5])) << c.format << "/" << c.mode;

        AlarmLogRecord back;
        // Set to 3 beforehand so that a load which leaves the code alone shows up wherever another
        // code is expected.
        AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(back, 1)) = 3;
        Loaded(kLogKind, 0, bytes)->ToEditorObject(back);
        // Codes outside the table do not come back as given: format 9 reads as 5 and mode 7 as 2.
        EXPECT_EQ(c.format <= 4 ? c.format : 5u, AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(back, 1)));
        EXPECT_EQ(c.mode <= 1 ? c.mode : 2u, AlarmLogFields::ColumnChoiceB(AlarmLogFields::Column(back, 1)));
    }
    // a stored format code of 6 leaves the editor's code
    AlarmLogRecord back;
    AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(back, 1)) = 3;
    // 0x31 is bit 0 with 6 in bits 3 to 5, a code that storing never writes.
    Loaded(kLogKind, 0, Patched(AlarmLogGolden(0), firstColumn + 5, 0x31))->ToEditorObject(back);
    EXPECT_EQ(3u, AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(back, 1)));
}
} // namespace AlarmParts410Tests
