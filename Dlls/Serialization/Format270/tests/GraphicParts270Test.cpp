// The format-2.70 graphic displays and design parts against their layout tables, beyond the rows of
// the record-kind harness: each kind's golden loaded and stored back byte for byte, also through the
// editor's record; the pie chart's codes both ways; the sizes of new records; counts beyond their tables (zones, states, slices,
// pens, design items) and a picture count its offsets do not give failing the load; a multi lamp's
// texts as bitmaps (structure and sizes, not pixels); the selector switch's item sets and positions by
// mode; every CSV row of each kind read back as written.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DesignLayoutDoubles.h"
#include "DeviceManagerDouble.h"
#include "Format330/Records/CMeterFileRecord.h"
#include "Format330/Records/CSelectorSwitchFileRecord.h"
#include "FormatProfile.h"
#include "GraphicParts270Goldens.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kMeter = 519, kMultiLamp = 534, kPictureDisplay = 510, kPieChart = 518, kTrendChart = 517,
                  kPotentioMeter = 506, kSelectorSwitch = 505;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::string Patched(std::string bytes, size_t offset, uint8_t value)
{
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

class GraphicParts270 : public ::testing::Test
{
protected:
    GraphicParts270()
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_services.m_typeOfFont = {{3, 5}};
        m_services.m_fontOfType = {{5, 3}};
        m_services.m_codeOfFont = {{3, 2}}; // the multi lamp's code byte
        for (uint32_t number : {100u, 101u, 102u, 200u, 210u, 211u, 212u, 213u, 300u})
            m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    }

    static std::unique_ptr<CFileRecord> Make(int32_t typeCode)
    {
        return std::unique_ptr<CFileRecord>(ser270::kCimo270Profile.records.makeRecord(typeCode, 0));
    }

    static std::unique_ptr<CFileRecord> Loaded(int32_t typeCode, const std::string& bytes)
    {
        std::unique_ptr<CFileRecord> record = Make(typeCode);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        return record;
    }

    // The rows of the golden's part, written from the editor's record the load gives and read back into
    // the part as the screen holds it (its modes and counts choose the cells).
    template <class Editor>
    void ExpectRowsReadBack(int32_t typeCode, const std::string& golden, void (*adjust)(Editor&) = nullptr)
    {
        std::unique_ptr<CFileRecord> record = Loaded(typeCode, golden);
        Editor written;
        record->ToEditorObject(written);
        if (adjust)
            adjust(written);
        const std::vector<std::string> rows =
            CsvRowRoundTrip410::RowsReadBackAsWritten(*record, written, written);
        EXPECT_NE(std::string::npos, rows[0].find(static_cast<const char*>(written.NameText()))) << typeCode;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
};

TEST_F(GraphicParts270, TheTrendChartLoadsAndStoresBackByteForByteAlsoThroughTheEditorsRecord)
{
    const std::string bytes = golden270::TrendChartGolden();
    std::unique_ptr<CFileRecord> loaded = Loaded(kTrendChart, bytes);
    EXPECT_EQ(bytes, Store(*loaded));
    EXPECT_EQ(bytes.size(), loaded->GetRecordSize());
    TrendChartRecord chart;
    loaded->ToEditorObject(chart);
    EXPECT_EQ(0u, chart.m_FirstUserGroup) << "no level is stored";
    chart.m_FirstUserGroup = 2;
    std::unique_ptr<CFileRecord> saved = Make(kTrendChart);
    saved->FromEditorObject(chart);
    EXPECT_EQ(bytes, Store(*saved));
}

// Each kind's golden laid out from its table loads, counts its size and stores back byte for byte; where
// the editor's record holds every stored field, a record filled from the loaded part's editor record
// stores the same bytes again.
TEST_F(GraphicParts270, EachGoldenLoadsAndStoresBackByteForByte)
{
    const struct
    {
        int32_t typeCode;
        std::string bytes;
        bool throughTheEditor;
    } cases[] = {{kMeter, golden270::MeterGolden(), true},
                 {kMultiLamp, golden270::MultiLampGolden(), true},
                 {kPictureDisplay, golden270::PictureDisplayGolden({101, 102, 105}), true},
                 {kPieChart, golden270::PieChartGolden(), true},
                 {kPotentioMeter, golden270::PotentioMeterGolden(), true},
                 // the selector's design items and layout come from a representation manager this
                 // fixture does not stand in for
                 {kSelectorSwitch, golden270::SelectorSwitchGolden(), false}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CFileRecord> loaded = Loaded(c.typeCode, c.bytes);
        EXPECT_EQ(c.bytes, Store(*loaded)) << c.typeCode;
        EXPECT_EQ(c.bytes.size(), loaded->GetRecordSize()) << c.typeCode;
        if (!c.throughTheEditor)
            continue;
        // the potentiometer's body, face and items come from the representation manager's layout
        RecordingWindow layout;
        layout.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                         { return AnswersPotentioMeterLayout(message, lParam) ? 1 : 0; });
        if (c.typeCode == kPotentioMeter)
            m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, layout.Handle());
        std::unique_ptr<ScreenObjectRecord> editor(ser270::kCimo270Profile.records.makeEditorRecord(c.typeCode));
        loaded->ToEditorObject(*editor);
        std::unique_ptr<CFileRecord> saved = Make(c.typeCode);
        saved->FromEditorObject(*editor);
        EXPECT_EQ(c.bytes, Store(*saved)) << c.typeCode;
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.m_designs.Handle());
    }
}

// A new part of empty texts, without pictures, slices, states, zones or design items, has the size its
// layout table gives, on a base and on a library screen alike.
TEST_F(GraphicParts270, ANewPartHasTheSizeOfItsFixedBlocksOnEveryScreen)
{
    const struct
    {
        int32_t typeCode;
        uint32_t size;
    } cases[] = {{kMeter, 24 + 144},
                 {kMultiLamp, 24 + 92},
                 {kPictureDisplay, 24 + 92},
                 {kPieChart, 24 + 44},
                 {kPotentioMeter, 24 + 12 + 183 - 3}};
    for (const auto& c : cases)
        for (int32_t screenKind : {0, 2})
        {
            std::unique_ptr<CFileRecord> record(
                ser270::kCimo270Profile.records.makeRecord(c.typeCode, screenKind));
            if (auto* meter = dynamic_cast<ser330::CMeterFileRecord*>(record.get()))
                meter->m_ZoneHeader.m_Count = 0;
            EXPECT_EQ(c.size, Store(*record).size()) << c.typeCode << " on screen " << screenKind;
            EXPECT_EQ(c.size, record->GetRecordSize()) << c.typeCode << " on screen " << screenKind;
        }
}

// A count beyond its table, or a picture count the offset table does not give, fails the load before
// anything is read past the record.
TEST_F(GraphicParts270, CountsBeyondTheirTablesFailTheLoad)
{
    const std::string meter = golden270::MeterGolden(),
                      pictures = golden270::PictureDisplayGolden({101, 102, 105});
    constexpr size_t kMeterDesignCounts = 24 + 16 + 32 + 8 + 12 + 14, kPictureCount = 24 + 16;
    constexpr size_t kLampStateCount = 24 + 20, kPieSliceCount = 24 + 16;
    const struct
    {
        const char* what;
        int32_t typeCode;
        std::string bytes;
    } cases[] = {
        {"6 meter zones", kMeter, Patched(meter, meter.size() - 3 * 8 - 1, 6)},
        {"21 design items", kMeter, Patched(meter, kMeterDesignCounts, 21)},
        {"17 lamp states", kMultiLamp, Patched(golden270::MultiLampGolden(), kLampStateCount, 17)},
        {"11 slices", kPieChart, Patched(golden270::PieChartGolden(), kPieSliceCount, 11)},
        {"21 pens", kTrendChart, Patched(golden270::TrendChartGolden(), golden270::kTrendPenCountAt, 21)},
        {"4 pictures of 3", kPictureDisplay, Patched(pictures, kPictureCount, 4)},
        {"2 pictures of 3", kPictureDisplay, Patched(pictures, kPictureCount, 2)},
        {"255 pictures of 3", kPictureDisplay, Patched(pictures, kPictureCount, 255)},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CFileRecord> record = Make(c.typeCode);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(c.bytes, [&](CArchive& ar) { record->Serialize(ar); }); }, -1))
            << c.what;
    }
}

// A lamp in a font the panel cannot draw (code 16) stores each state's text as a bitmap: its 12-byte
// head (the bitmap's size, width and height, 0, 2, 0, 0), the bitmap, the 20-byte font block, the text
// and the face name; the states' offsets count them, and the load stores the same bytes again.
TEST_F(GraphicParts270, AMultiLampInABitmapFontStoresEachStatesTextRendered)
{
    m_services.m_typeOfFont[8] = 16;
    m_services.m_fontOfType[16] = 8;
    MultiLampRecord lamp;
    Loaded(kMultiLamp, golden270::MultiLampGolden())->ToEditorObject(lamp);
    MultiLampEditorFields::TextFontNumber(lamp) = 8;
    MultiLampEditorFields::LabelFontFlag(lamp) = 1;
    std::unique_ptr<CFileRecord> record = Make(kMultiLamp);
    record->FromEditorObject(lamp);
    const std::string stored = Store(*record);
    EXPECT_EQ(stored.size(), record->GetRecordSize());
    constexpr size_t kMainBlock = 24 + 20 + 4 + 8, kFirstState = kMainBlock + 64 + 4 * 2;
    EXPECT_EQ(16, static_cast<uint8_t>(stored[kMainBlock + 52]));

    const size_t head = kFirstState + 8;
    int32_t size = 0;
    std::memcpy(&size, stored.data() + head, sizeof size);
    EXPECT_GT(size, 0);
    EXPECT_EQ(0, size % 4);
    EXPECT_EQ(std::string("\0\x02\0\0", 4), stored.substr(head + 8, 4));
    EXPECT_EQ(std::string("Off"), stored.substr(head + 12 + static_cast<size_t>(size) + 20, 3));
    uint32_t second = 0;
    std::memcpy(&second, stored.data() + kFirstState - 4, sizeof second);
    const size_t faceAt = head + 12 + static_cast<size_t>(size) + 20 + 4;
    const size_t faceSize = (stored.find('\0', faceAt) - faceAt) / 4 * 4 + 4;
    EXPECT_EQ(8 + 8 + 12 + static_cast<size_t>(size) + 20 + 4 + faceSize, second);

    std::unique_ptr<CFileRecord> loaded = Loaded(kMultiLamp, stored);
    EXPECT_EQ(stored, Store(*loaded));
    MultiLampRecord back;
    loaded->ToEditorObject(back);
    ASSERT_EQ(2, back.m_StateTexts.GetSize());
    EXPECT_EQ(CString("On\r\nnow"), MultiLampEditorFields::StateText(back.m_StateTexts[1]));
}

// The selector switch stores the item sets and positions its mode uses: mode 1 the second set only, mode
// 2 the first only with the middle position's block as zeros, mode 3 both sets, the middle position's
// block as it is and its value and address. Its option block holds the mode, flag and value alone.
TEST_F(GraphicParts270, TheSelectorSwitchStoresTheItemSetsAndPositionsItsModeUses)
{
    // the extended prefix, the head, "Sel", "pump", the 4-byte options (mode, flag and value), the body
    // block and its two items
    constexpr size_t kOptions = 24 + 12 + 4 + 8, kItemSets = kOptions + 4 + 16 + 8, kFirstPosition = 20 + 4;
    const std::string golden = golden270::SelectorSwitchGolden();
    EXPECT_EQ(24, golden[kOptions + 4]) << "the body block follows the value";
    SelectorSwitchRecord back;
    back.Row3255Flag() = 7;
    Loaded(kSelectorSwitch, golden)->ToEditorObject(back);
    EXPECT_EQ(7u, back.Row3255Flag()) << "2.70 stores no common flag";
    EXPECT_EQ(500u, back.m_ObjectSerial) << "the value";
    std::map<uint8_t, std::string> stored;
    uint32_t firstSet = 0, secondSet = 0;
    for (uint8_t mode : {1, 2, 3})
    {
        std::unique_ptr<CFileRecord> record = Loaded(kSelectorSwitch, golden270::SelectorSwitchGolden());
        auto& selector = dynamic_cast<ser330::CSelectorSwitchFileRecord&>(*record);
        selector.m_Options.m_Mode = mode;
        selector.m_Positions[1].m_TextLeft = 9;
        firstSet = selector.m_Levers[0].StoredSize();
        secondSet = selector.m_Levers[1].StoredSize();
        stored[mode] = Store(*record);
        EXPECT_EQ(stored[mode].size(), record->GetRecordSize()) << static_cast<int>(mode);
        EXPECT_EQ(stored[mode], Store(*Loaded(kSelectorSwitch, stored[mode]))) << static_cast<int>(mode);
    }
    EXPECT_EQ(stored[2].size() - firstSet + secondSet, stored[1].size());
    EXPECT_EQ(stored[2].size() + secondSet + 4 + 8, stored[3].size()) << "the second set and the third value";
    EXPECT_EQ(std::string(20, '\0'), stored[2].substr(kItemSets + firstSet + kFirstPosition, 20));
    EXPECT_EQ(9, stored[3][kItemSets + firstSet + secondSet + kFirstPosition])
        << "the middle position is kept";
}

// The pie chart's codes, both ways, at their places in the golden: the slice block's pattern code
// (byte 3 after the first slice's address) and the chart block's data-type code (its third byte). An
// editor pattern outside 1 to 11 is stored as 1; the codes 0, 1, 5, 6 and those above 13 read as pattern
// 1. The data types 1, 3 and 6 have no code: storing sets none, and reading leaves the editor's.
TEST_F(GraphicParts270, ThePieChartStoresAndReadsItsPatternAndDataTypeCodesByItsTables)
{
    // the prefix, the head, "P1" and "", the chart block, the design block, three design items
    constexpr size_t kDataTypeCode = 24 + 8 + 4 + 4 + 2;
    constexpr size_t kFirstPattern = 24 + 8 + 4 + 4 + 12 + 16 + 3 * 4 + 8 + 3;
    const std::string golden = golden270::PieChartGolden();
    const auto storedFrom = [&](void (*change)(PieChartRecord&, uint32_t), uint32_t value)
    {
        PieChartRecord chart;
        Loaded(kPieChart, golden)->ToEditorObject(chart);
        change(chart, value);
        std::unique_ptr<CFileRecord> saved = Make(kPieChart);
        saved->FromEditorObject(chart);
        return Store(*saved);
    };
    const auto setPattern = [](PieChartRecord& chart, uint32_t pattern) { chart.m_Sectors[0].m_Values[3] = pattern; };
    const auto setDataType = [](PieChartRecord& chart, uint32_t type) { chart.DataKind() = type; };

    const std::pair<uint32_t, uint8_t> patternCodes[] = {{1, 0},  {2, 7},  {3, 2},   {4, 3},  {5, 4},
                                                         {6, 8},  {7, 9},  {8, 10},  {9, 11}, {10, 12},
                                                         {11, 13}, {0, 1}, {12, 1}};
    for (const auto& [pattern, code] : patternCodes)
        EXPECT_EQ(code, static_cast<uint8_t>(storedFrom(setPattern, pattern)[kFirstPattern])) << pattern;
    const std::pair<uint8_t, uint32_t> patternsRead[] = {{0, 1}, {1, 1}, {2, 3},  {5, 1},  {6, 1},
                                                         {7, 2}, {8, 6}, {13, 11}, {14, 1}, {200, 1}};
    for (const auto& [code, pattern] : patternsRead)
    {
        PieChartRecord chart;
        Loaded(kPieChart, Patched(golden, kFirstPattern, code))->ToEditorObject(chart);
        ASSERT_EQ(2, chart.m_Sectors.GetSize()) << int(code);
        EXPECT_EQ(pattern, chart.m_Sectors[0].m_Values[3]) << int(code);
    }

    const std::pair<uint32_t, uint8_t> typeCodes[] = {{0, 2}, {2, 10}, {4, 1}, {5, 9}, {1, 0}, {3, 0}, {6, 0}};
    for (const auto& [type, code] : typeCodes)
        EXPECT_EQ(code, static_cast<uint8_t>(storedFrom(setDataType, type)[kDataTypeCode])) << type;
    const std::pair<uint8_t, uint32_t> typesRead[] = {{1, 4}, {2, 0}, {9, 5}, {10, 2}, {3, 7}, {11, 7}};
    for (const auto& [code, type] : typesRead)
    {
        PieChartRecord chart;
        chart.DataKind() = 7;
        Loaded(kPieChart, Patched(golden, kDataTypeCode, code))->ToEditorObject(chart);
        EXPECT_EQ(type, chart.DataKind()) << int(code);
    }
}

TEST_F(GraphicParts270, EveryRowOfEachKindReadsBackAsWritten)
{
    ExpectRowsReadBack<MeterRecord>(kMeter, golden270::MeterGolden());
    ExpectRowsReadBack<MultiLampRecord>(kMultiLamp, golden270::MultiLampGolden());
    ExpectRowsReadBack<PictureDisplayRecord>(kPictureDisplay,
                                             golden270::PictureDisplayGolden({101, 102, 105}));
    ExpectRowsReadBack<PieChartRecord>(kPieChart, golden270::PieChartGolden());
    ExpectRowsReadBack<TrendChartRecord>(kTrendChart, golden270::TrendChartGolden());
    ExpectRowsReadBack<PotentioMeterRecord>(kPotentioMeter, golden270::PotentioMeterGolden());
    // the positions' registered texts, whose cells name no font
    ExpectRowsReadBack<SelectorSwitchRecord>(kSelectorSwitch, golden270::SelectorSwitchGolden(),
                                             [](SelectorSwitchRecord& written)
                                             { written.MessageTextFlag() = 1; });
}
} // namespace
