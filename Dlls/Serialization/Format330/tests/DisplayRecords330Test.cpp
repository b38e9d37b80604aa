// The format-3.30 display records whose bytes are their 4.10 bytes but for the revision in the kind's
// head: each loads through the 3.30 record table and stores back byte for byte, a record read from a
// 4.10 file stores the 3.30 revision, and a new record has the size its layout table gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AlarmParts410Goldens.h"
#include "ArchiveImage.h"
#include "DisplayParts410Goldens.h"
#include "LampAndMessageParts410Goldens.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Screens330Fixture.h"

namespace DisplayRecords330Test
{
// The revision word of a part's kind head, which follows the 24 bytes of the part's head.
constexpr size_t kRevisionAt = 24 + 6;
constexpr int32_t kLibraryScreen = 2;

std::string WithRevision(std::string bytes, uint16_t revision)
{
    bytes[kRevisionAt] = static_cast<char>(revision & 0xFF);
    bytes[kRevisionAt + 1] = static_cast<char>(revision >> 8);
    return bytes;
}

// A kind whose 3.30 bytes are its 4.10 bytes with its own revision in the head, or with none of its
// own (kKeeps: the 4.10 head already holds the word 3.30 stores there).
constexpr int kKeeps = -1;
struct Kind
{
    int32_t typeCode;
    int revision;
    std::vector<int32_t> screenKinds;
    std::function<std::string(int32_t screenKind)> golden410;
};

const Kind kKinds[] = {
    {514, 2, {0, kLibraryScreen}, [](int32_t screenKind) { return golden410::AlarmLogGolden(screenKind); }},
    {516, 1, {0, kLibraryScreen}, [](int32_t screenKind) { return golden410::BarGraphGolden(screenKind == kLibraryScreen); }},
    {519, 1, {0, kLibraryScreen}, [](int32_t screenKind) { return golden410::MeterGolden(screenKind == kLibraryScreen); }},
    {511, kKeeps, {0}, [](int32_t) { return golden410::MessageDisplayGolden(); }},
    {512, kKeeps, {0}, [](int32_t) { return golden410::MessageSwitchGolden(); }},
    {518, kKeeps, {0, kLibraryScreen}, [](int32_t screenKind) { return golden410::PieChartGolden(screenKind == kLibraryScreen); }},
};

std::string Golden330(const Kind& kind, int32_t screenKind)
{
    const std::string bytes = kind.golden410(screenKind);
    return kind.revision == kKeeps ? bytes : WithRevision(bytes, static_cast<uint16_t>(kind.revision));
}

std::unique_ptr<CFileRecord> NewRecord(int32_t typeCode, int32_t screenKind)
{
    return std::unique_ptr<CFileRecord>(ser330::kLobi330Profile.records.makeRecord(typeCode, screenKind));
}

std::string Stored(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

TEST(DisplayRecords330, EachKindLoadsAndStoresBackItsLayoutByteForByteWithTheKindsRevision)
{
    for (const Kind& kind : kKinds)
        for (int32_t screenKind : kind.screenKinds)
        {
            const std::string label = std::to_string(kind.typeCode) + " on screen kind " + std::to_string(screenKind);
            const std::string golden = Golden330(kind, screenKind);
            std::unique_ptr<CFileRecord> record = NewRecord(kind.typeCode, screenKind);
            ASSERT_NE(nullptr, dynamic_cast<CPartFileRecord*>(record.get())) << label;
            ArchiveImage::Load(golden, [&](CArchive& ar) { record->Serialize(ar); });
            EXPECT_EQ(golden, Stored(*record)) << label;
            EXPECT_EQ(golden.size(), record->GetRecordSize()) << label;

            std::unique_ptr<CFileRecord> fromLater = NewRecord(kind.typeCode, screenKind);
            ArchiveImage::Load(kind.golden410(screenKind), [&](CArchive& ar) { fromLater->Serialize(ar); });
            EXPECT_EQ(golden, Stored(*fromLater)) << label << ": the store writes the 3.30 revision";
        }
}

// An alarm log of empty texts and empty layer lists takes 236 bytes, and 8 more in a library screen;
// a bar graph of no bars 196 and its design section, which holds at least its 12-byte condition block;
// a meter of two scale entries 24 + 145 and its entries, its kind text's terminator sharing the head's
// last word; a pie chart of no slices 24 + 36 and its two empty texts.
TEST(DisplayRecords330, ANewRecordHasTheSizeOfItsLayoutTable)
{
    constexpr uint32_t kNoConditionDesignSection = 12;
    const struct
    {
        int32_t typeCode;
        int32_t screenKind;
        uint32_t size;
    } cases[] = {{514, 0, 236},
                 {514, kLibraryScreen, 244},
                 {516, 0, 196 + kNoConditionDesignSection},
                 {516, kLibraryScreen, 196 + kNoConditionDesignSection + 8},
                 {519, 0, 24 + 145 + 4 * 2 * 2 - 1},
                 {519, kLibraryScreen, 24 + 145 + 4 * 2 * 2 - 1 + 8},
                 {518, 0, 24 + 36 + 4 + 4},
                 {518, kLibraryScreen, 24 + 36 + 4 + 4 + 8}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CFileRecord> record = NewRecord(c.typeCode, c.screenKind);
        EXPECT_EQ(c.size, record->GetRecordSize()) << c.typeCode << " on screen kind " << c.screenKind;
        EXPECT_EQ(c.size, Stored(*record).size()) << c.typeCode << " on screen kind " << c.screenKind;
    }
}

// Each kind numbers its records from 1 again after a reset, whatever was numbered before.
TEST(DisplayRecords330, AResetRestartsEachKindsNumbersFromOne)
{
    for (const Kind& kind : kKinds)
    {
        std::unique_ptr<CFileRecord> first = NewRecord(kind.typeCode, 0);
        auto* part = dynamic_cast<CPartFileRecord*>(first.get());
        ASSERT_NE(nullptr, part);
        part->AssignObjectNumber();
        part->AssignObjectNumber();
        part->ResetObjectNumbers();
        std::unique_ptr<CFileRecord> second = NewRecord(kind.typeCode, 0);
        auto* next = dynamic_cast<CPartFileRecord*>(second.get());
        next->AssignObjectNumber();
        EXPECT_EQ(1, next->GetKindNumber()) << kind.typeCode;
    }
}

// A screen of both kinds saved through the installed library loads back as the same kinds, with their
// names, and saves again to the same bytes: before, the library refused such a screen whole.
TEST_F(Screens330, AScreenOfAnAlarmLogABarGraphAndAMeterSavesLoadsAndSavesAgainAlike)
{
    constexpr int kPartLayer = 1;
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    auto log = std::make_unique<AlarmLogRecord>();
    log->m_TypeCode = 514;
    log->NameText() = "Log";
    log->m_StartPoint = CPoint(10, 20);
    log->m_EndPoint = CPoint(209, 139);
    auto bar = std::make_unique<BarGraphRecord>();
    bar->m_TypeCode = 516;
    bar->NameText() = "BG";
    bar->m_StartPoint = CPoint(220, 20);
    bar->m_EndPoint = CPoint(259, 139);
    auto meter = std::make_unique<MeterRecord>();
    meter->m_TypeCode = 519;
    meter->NameText() = "M1";
    meter->m_StartPoint = CPoint(10, 150);
    meter->m_EndPoint = CPoint(109, 209);
    Add(request, m_entities.AddRecord(std::move(log)), kPartLayer);
    Add(request, m_entities.AddRecord(std::move(bar)), kPartLayer);
    Add(request, m_entities.AddRecord(std::move(meter)), kPartLayer);

    const std::string saved = SavedScreen(request, "displays.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();
    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "displays.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + 3);
    const int32_t kinds[] = {514, 516, 519};
    const char* const names[] = {"Log", "BG", "M1"};
    for (size_t i = 0; i < 3; ++i)
    {
        const auto* part =
            dynamic_cast<const PartsRecord*>(m_entities.Object(m_entities.m_createdReferences[created + i]));
        ASSERT_NE(nullptr, part);
        EXPECT_EQ(kinds[i], part->m_TypeCode);
        EXPECT_EQ(CString(names[i]), part->m_KindName);
    }
    EXPECT_EQ(SavedScreen(loaded, "displays-again.scr"), saved);
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}
} // namespace DisplayRecords330Test
