// The format-3.30 display records: each loads its layout table's bytes through the 3.30 record table and
// stores them back byte for byte, a record read from a 4.10 file stores the 3.30 revision, and a new
// record has the size its layout table gives.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AlarmParts410Goldens.h"
#include "ArchiveImage.h"
#include "DisplayParts330Goldens.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "LampAndMessageParts410Goldens.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Screens330Fixture.h"

namespace DisplayRecords330Test
{
constexpr int32_t kLibraryScreen = 2;

// A kind, its bytes as the format's layout table gives them and as format 4.10 stores the same part, on
// the screen kinds it is tested on.
struct Kind
{
    int32_t typeCode;
    std::vector<int32_t> screenKinds;
    std::function<std::string(int32_t screenKind)> golden;
    std::function<std::string(int32_t screenKind)> golden410;
};

bool OnLibrary(int32_t screenKind)
{
    return screenKind == kLibraryScreen;
}

// The multi lamp's two states as format 4.10 stores them after its head.
std::string MultiLampStates410()
{
    const std::string off = golden410::MultiLampState(1, 4, "Off"), on = golden410::MultiLampState(2, 5, "On");
    return ExpectedBytes().U16(8).U16(0).U16(static_cast<uint16_t>(8 + off.size())).U16(0).Raw(off).Raw(on).Bytes();
}

const Kind kKinds[] = {
    {514, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::AlarmLogGolden(screenKind); },
     [](int32_t screenKind) { return golden410::AlarmLogGolden(screenKind); }},
    {516, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::BarGraphGolden(OnLibrary(screenKind)); },
     [](int32_t screenKind) { return golden410::BarGraphGolden(OnLibrary(screenKind)); }},
    {519, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::MeterGolden(OnLibrary(screenKind)); },
     [](int32_t screenKind) { return golden410::MeterGolden(OnLibrary(screenKind)); }},
    {511, {0}, [](int32_t) { return golden330::MessageDisplayGolden(); },
     [](int32_t) { return golden410::MessageDisplayGolden(); }},
    {512, {0}, [](int32_t) { return golden330::MessageSwitchGolden(); },
     [](int32_t) { return golden410::MessageSwitchGolden(); }},
    {518, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::PieChartGolden(OnLibrary(screenKind)); },
     [](int32_t screenKind) { return golden410::PieChartGolden(OnLibrary(screenKind)); }},
    {510, {0, kLibraryScreen},
     [](int32_t screenKind) { return golden330::PictureDisplayGolden(OnLibrary(screenKind), 1, {3, 7, -2}); },
     [](int32_t screenKind) { return golden410::PictureDisplayGolden(OnLibrary(screenKind), 1, {3, 7, -2}); }},
    {509, {0}, [](int32_t) { return golden330::LampGolden(); }, [](int32_t) { return golden410::LampGolden(); }},
    {515, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::NumDisplayGolden(OnLibrary(screenKind)); },
     [](int32_t screenKind) { return golden410::NumDisplayGolden(OnLibrary(screenKind)); }},
    {507, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::NumInputGolden(OnLibrary(screenKind)); },
     [](int32_t screenKind) { return golden410::NumInputGolden(OnLibrary(screenKind)); }},
    {520, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::CalendarGolden(OnLibrary(screenKind)); },
     [](int32_t screenKind) { return golden410::CalendarGolden(OnLibrary(screenKind)); }},
    {508, {0, kLibraryScreen}, [](int32_t screenKind) { return golden330::ChrInputGolden(OnLibrary(screenKind)); },
     [](int32_t screenKind) { return golden410::ChrInputGolden(OnLibrary(screenKind)); }},
    {534, {0}, [](int32_t) { return golden330::MultiLampGolden(); },
     [](int32_t) { return golden410::MultiLampHead(2, 0, 200, 0, 1, 0, 1) + MultiLampStates410(); }},
};

std::string Golden330(const Kind& kind, int32_t screenKind)
{
    return kind.golden(screenKind);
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

// A numeric display's expression block and a numeric input's second one, holding 6 bytes of code padded
// to 8 and the text "@D300 + 1", load and store back byte for byte, and the record's size counts them.
TEST(DisplayRecords330, TheExpressionBlocksOfTheNumericPartsLoadAndStoreBack)
{
    const std::string code("\x01\x02\x03\x04\x05\x06", 6);
    // the display's value of code 1 (the low bits of its type byte 0x11); the input's block of code 3
    const std::string display = golden330::ExpressionBlock(code, "@D300 + 1", 1);
    const std::string input = golden330::ExpressionBlock(code, "@D300 + 1", 3);
    EXPECT_EQ(display.size(), 4u + 12 + 8 + 4 + 12 + 4);
    EXPECT_EQ(display.substr(0, 2), std::string("\x28\x00", 2)) << "12 + 4 + 8 + 16 after the head";
    const struct
    {
        int32_t typeCode;
        int32_t screenKind;
        std::string golden;
    } cases[] = {{515, 0, golden330::NumDisplayGolden(false, 1, display)},
                 {515, kLibraryScreen, golden330::NumDisplayGolden(true, 1, display)},
                 {507, 0, golden330::NumInputGolden(false, 1, input)}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CFileRecord> record = NewRecord(c.typeCode, c.screenKind);
        ArchiveImage::Load(c.golden, [&](CArchive& ar) { record->Serialize(ar); });
        EXPECT_EQ(c.golden, Stored(*record)) << c.typeCode << " on screen kind " << c.screenKind;
        EXPECT_EQ(c.golden.size(), record->GetRecordSize()) << c.typeCode << " on screen kind " << c.screenKind;
    }
}

// An alarm log of empty texts and empty layer lists takes 236 bytes, and 8 more in a library screen;
// a bar graph of no bars 196 and its design section, which holds at least its 12-byte condition block;
// a meter of two scale entries 24 + 145 and its entries, its kind text's terminator sharing the head's
// last word; a pie chart of no slices 24 + 36 and its two empty texts. Past the 24 bytes of the part's
// head and empty condition: a picture display of no pictures 84 and its two texts, a lamp 72 and its
// four texts; a numeric display 128 (its head and expression head included), a numeric input 168,
// each with its two texts and its 12-byte condition; a calendar its 12-byte head of empty texts, the
// comment, the 136-byte settings, its address, geometry and list-value blocks.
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
                 {518, kLibraryScreen, 24 + 36 + 4 + 4 + 8},
                 {510, 0, 24 + 84 + 4 + 4},
                 {510, kLibraryScreen, 24 + 84 + 4 + 4 + 8},
                 {509, 0, 24 + 72 + 4 * 4},
                 {509, kLibraryScreen, 24 + 72 + 4 * 4 + 8},
                 {515, 0, 128 + 4 + 4 + 12},
                 {515, kLibraryScreen, 128 + 4 + 4 + 12 + 8},
                 {507, 0, 168 + 4 + 4 + 12},
                 {507, kLibraryScreen, 168 + 4 + 4 + 12 + 8},
                 {520, 0, 24 + 12 + 4 + 136 + 8 + 12 + 4},
                 {520, kLibraryScreen, 24 + 12 + 4 + 136 + 8 + 12 + 4 + 8}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CFileRecord> record = NewRecord(c.typeCode, c.screenKind);
        EXPECT_EQ(c.size, record->GetRecordSize()) << c.typeCode << " on screen kind " << c.screenKind;
        EXPECT_EQ(c.size, Stored(*record).size()) << c.typeCode << " on screen kind " << c.screenKind;
    }
}

// The trend chart's pens take 4 bytes each, and both section offsets count them so: the golden loads
// and stores back, its size is the one its layout table gives (12 + 12 + 248, the four texts and 4 bytes
// a pen and a design item), and the range's minimum, stored as 32 bits, reads back unsigned into the
// editor.
TEST(DisplayRecords330, TheTrendChartStoresItsPensInFourBytesAndReadsItsRangeUnsigned)
{
    constexpr int32_t kTrendChart = 517;
    const std::string golden = golden330::TrendChartGolden(1, -100);
    std::unique_ptr<CFileRecord> record = NewRecord(kTrendChart, 0);
    ArchiveImage::Load(golden, [&](CArchive& ar) { record->Serialize(ar); });
    EXPECT_EQ(golden, Stored(*record));
    EXPECT_EQ(golden.size(), record->GetRecordSize());
    EXPECT_EQ(golden.size(), 12u + 12 + 248 + 8 + 4 + 8 + 4 + 4 * (3 + 3));

    TrendChartRecord chart;
    record->ToEditorObject(chart);
    ASSERT_EQ(3, chart.m_Pens.GetSize());
    EXPECT_EQ(99.0, chart.m_ScaleMaximum);
    double minimum = 0.0;
    memcpy(&minimum, chart.m_ScaleMinimum.data(), sizeof minimum);
    EXPECT_EQ(4294967196.0, minimum) << "-100 as 32 unsigned bits";
    // the third pen: number 7, line style code 1 (the editor's 0), width 1, and no item of its own
    TrendPenEntry& pen = chart.m_Pens[2];
    EXPECT_EQ(7u, pen.ChannelNumber());
    EXPECT_EQ(0u, pen.LineStyle());
    EXPECT_EQ(1u, pen.LineWidth());
    EXPECT_EQ(0u, pen.ItemNumber());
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

// A screen of the display kinds saved through the installed library loads back as the same kinds, with
// their names, and saves again to the same bytes: before, the library refused such a screen whole.
template <class Record> std::unique_ptr<PartsRecord> NewPart(int32_t typeCode, const char* name, int x, int y)
{
    auto part = std::make_unique<Record>();
    part->m_TypeCode = typeCode;
    part->NameText() = name;
    part->m_StartPoint = CPoint(x, y);
    part->m_EndPoint = CPoint(x + 59, y + 29);
    return part;
}

TEST_F(Screens330, AScreenOfTheDisplayKindsSavesLoadsAndSavesAgainAlike)
{
    constexpr int kPartLayer = 1;
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    std::vector<std::unique_ptr<PartsRecord>> parts;
    parts.push_back(NewPart<AlarmLogRecord>(514, "Log", 10, 20));
    parts.push_back(NewPart<BarGraphRecord>(516, "BG", 80, 20));
    parts.push_back(NewPart<MeterRecord>(519, "M1", 150, 20));
    parts.push_back(NewPart<PictureDisplayRecord>(510, "Pic", 220, 20));
    parts.push_back(NewPart<LampRecord>(509, "L1", 10, 60));
    parts.push_back(NewPart<NumDisplayRecord>(515, "N1", 80, 60));
    parts.push_back(NewPart<NumInputRecord>(507, "I1", 150, 60));
    parts.push_back(NewPart<CalendarRecord>(520, "Cal", 220, 60));
    parts.push_back(NewPart<ChrInputRecord>(508, "C1", 10, 100));
    parts.push_back(NewPart<TrendChartRecord>(517, "Tr", 80, 100));
    parts.push_back(NewPart<MultiLampRecord>(534, "ML", 150, 100));
    std::vector<std::pair<int32_t, CString>> expected;
    for (std::unique_ptr<PartsRecord>& part : parts)
    {
        expected.emplace_back(part->m_TypeCode, part->NameText());
        Add(request, m_entities.AddRecord(std::move(part)), kPartLayer);
    }

    const std::string saved = SavedScreen(request, "displays.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();
    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "displays.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto* part =
            dynamic_cast<const PartsRecord*>(m_entities.Object(m_entities.m_createdReferences[created + i]));
        ASSERT_NE(nullptr, part);
        EXPECT_EQ(expected[i].first, part->m_TypeCode);
        EXPECT_EQ(expected[i].second, part->m_KindName) << expected[i].first;
    }
    EXPECT_EQ(SavedScreen(loaded, "displays-again.scr"), saved);
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}
} // namespace DisplayRecords330Test
