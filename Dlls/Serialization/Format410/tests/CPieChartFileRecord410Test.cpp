// The format-4.10 pie chart against bytes built from its layout table on base and library screens,
// loaded and stored back byte for byte and given back to the editor; the four data types with codes,
// the three without saved with no code, stored codes outside the four keeping the editor's type, and
// channel counts beyond ten refused on load.
#include "Format410/Records/CPieChartFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CsvRowRoundTrip410.h"
#include "CArchiveException.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "ServiceDoubles.h"

namespace CPieChartFileRecord410Tests
{
using PieChart = ser410::CPieChartFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The colour double gives number n the value n * 0x010101 and a value its low byte.
PieSectorEntry Channel(uint32_t handle, uint8_t colour1, uint8_t colour2, uint32_t pattern)
{
    PieSectorEntry channel;
    channel.m_Values = {handle, colour1 * 0x010101u, colour2 * 0x010101u, pattern};
    return channel;
}

class PieChart410 : public ::testing::Test
{
protected:
    PieChart410()
    {
        m_chart.NameText() = "P1";
        m_chart.m_StartPoint = CPoint(10, 20);
        m_chart.m_EndPoint = CPoint(109, 79);
        m_chart.PieKind() = 2;
        m_chart.DataKind() = 5;
        m_chart.m_FirstUserGroup = 6;
        m_chart.m_Sectors.Add(Channel(m_devices.Add(1, 0, 100, 255, "D100"), 3, 4, 2));
        m_chart.m_Sectors.Add(Channel(m_devices.Add(1, 0, 102, 255, "D102"), 5, 6, 7));
    }

    PieChartRecord LoadedBack(const std::string& bytes, int32_t screenKind, uint32_t dataTypeBefore = 0)
    {
        PieChart loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        loaded.m_Anchor = {10, 20};
        PieChartRecord back;
        back.DataKind() = dataTypeBefore;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    PieChartRecord m_chart;
};

TEST_F(PieChart410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    for (int32_t screenKind : {0, 1, 2})
    {
        PieChart record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_chart);
        const std::string expected = golden410::PieChartGolden(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;

        PieChartRecord back = LoadedBack(expected, screenKind);
        EXPECT_EQ(518, back.m_TypeCode);
        EXPECT_EQ(m_chart.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(2u, back.PieKind());
        EXPECT_EQ(5u, back.DataKind());
        EXPECT_EQ(6u, back.m_FirstUserGroup) << screenKind;
        ASSERT_EQ(2, back.m_Sectors.GetSize());
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(m_chart.m_Sectors[i].m_Values[1], back.m_Sectors[i].m_Values[1]);
            EXPECT_EQ(m_chart.m_Sectors[i].m_Values[3], back.m_Sectors[i].m_Values[3]);
        }
        EXPECT_EQ(102u, m_devices.m_addresses.at(back.m_Sectors[1].m_Values[0] - 1).m_AddressNumber);
    }
}

// A data type without a code (the signed ones and 6) is saved all the same with no code, and a chart
// read back from it keeps the data type the editor record had (3 here).
TEST_F(PieChart410, DataTypesWithoutACodeStoreNoneAndLoadBackAsTheEditorsType)
{
    constexpr uint32_t kTypeBefore = 3;
    const struct
    {
        uint32_t dataType;
        uint8_t code; // 0: none
    } cases[] = {{0, 2}, {1, 0}, {2, 10}, {3, 0}, {4, 1}, {5, 9}, {6, 0}};
    for (const auto& c : cases)
    {
        m_chart.DataKind() = c.dataType;
        MessageBoxAnswerer boxes;
        PieChart record;
        EXPECT_FALSE(ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(m_chart); }, -1)) << c.dataType;
        EXPECT_EQ(0u, boxes.Count()) << c.dataType;
        EXPECT_EQ(c.code, record.m_Chart.m_DataTypeBits) << c.dataType;
        EXPECT_EQ(c.code == 0 ? kTypeBefore : c.dataType, LoadedBack(Store(record), 0, kTypeBefore).DataKind())
            << c.dataType;
    }
}

TEST_F(PieChart410, StoredCodesOutsideTheFourKeepTheEditorsDataTypeAndWordCount)
{
    const size_t codeOffset = 24 + 16 + 2;
    const struct
    {
        uint8_t code;
        uint32_t dataType;
        int words;
    } cases[] = {{1, 4, 1}, {2, 0, 1}, {9, 5, 2}, {10, 2, 2}, {3, 6, 2}, {11, 6, 2}, {13, 6, 2}};
    for (const auto& c : cases)
    {
        std::string bytes = golden410::PieChartGolden(false);
        bytes[codeOffset] = static_cast<char>(c.code);
        EXPECT_EQ(c.dataType, LoadedBack(bytes, 0, 6).DataKind()) << int(c.code);
        PieChart loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.words, loaded.ChannelAddressWords()) << int(c.code);
    }
}

TEST_F(PieChart410, MoreThanTenChannelsFailTheLoad)
{
    std::string bytes = golden410::PieChartGolden(false);
    bytes[24 + 16] = 11;
    PieChart loaded;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); },
        CArchiveException::badIndex));
}

TEST_F(PieChart410, TheFormatsTableMakesThePieChart)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(518, 0));
    EXPECT_NE(nullptr, dynamic_cast<PieChart*>(record.get()));
}

TEST_F(PieChart410, ItsCsvRowsFollowItsTablesAndReadBackAsWritten)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    PieChartRecord reading;
    reading.NameText() = m_chart.NameText();
    PieChart record;
    const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(record, m_chart, reading);
    // the general row: label 20068, then each channel's address; the design row: the rectangle and the
    // design block
    EXPECT_EQ("3,T20012,P1,T20013,T20032,T20068,D100,D102", rows[0]);
    EXPECT_EQ("", rows[1]);
    EXPECT_EQ("3,T20012,P1,T20013,T20032,T20100,10,20,T20101,100,60,T20106,Design0,T20221,255,T20115,000,T20116,T20211",
              rows[2]);
    EXPECT_EQ(std::vector<int32_t>(2, 6), m_devices.m_validatedUsages) << "channel addresses are word addresses";
}
} // namespace CPieChartFileRecord410Tests
