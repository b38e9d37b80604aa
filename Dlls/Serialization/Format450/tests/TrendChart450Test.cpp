// The format-4.50 trend chart: the older formats' chart with the frame font and the frame block after
// the scale groups, 36 bytes shorter than format 4.70's, loaded and stored back byte for byte and
// refused cut short; whole-number values read back signed but for data type 2; more than the 20 channel
// entries refused on save with a message.
#include "Format450/Records/CTrendChartFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "RecordKindHarness.h"
#include "ServiceDoubles.h"

namespace TrendChart450Tests
{
using Trend = ser450::CTrendChartFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::unique_ptr<Trend> Made(const FormatProfile& profile, int screenKind = 0)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(TYPE_TREND_CHART, screenKind));
    auto* chart = dynamic_cast<Trend*>(record.get());
    EXPECT_NE(nullptr, chart) << profile.version;
    if (chart != nullptr)
        record.release();
    return std::unique_ptr<Trend>(chart);
}

TrendPenEntry Pen(uint32_t item, uint32_t colour, uint32_t style, uint32_t width, uint32_t value)
{
    TrendPenEntry pen;
    pen.m_field1 = {item, colour * 0x010101u, style, width, value};
    return pen;
}

double Minimum(const TrendChartRecord& chart)
{
    double value = 0;
    std::memcpy(&value, chart.m_ScaleMinimum.data(), sizeof value);
    return value;
}

class TrendChart450 : public ::testing::Test
{
protected:
    TrendChart450()
    {
        m_chart.NameText() = "Tr01";
        m_chart.m_StartPoint = CPoint(10, 20);
        m_chart.m_EndPoint = CPoint(109, 59);
        m_chart.m_ChartKind = 1;
        m_chart.DataKind() = 0;
        m_chart.m_ScaleMaximum = 99.9;
        const double minimum = -1.7;
        std::memcpy(m_chart.m_ScaleMinimum.data(), &minimum, sizeof minimum);
        m_chart.m_Pens.Add(Pen(5, 9, 2, 3, 700));
        m_chart.m_Pens.Add(Pen(6, 10, 3, 5, 702));
        m_chart.m_field5 = {1, 1, m_devices.Add(1, 0, 100, 255, "D100"),
                            m_devices.Add(1, 0, 101, 255, "D101"), m_devices.Add(1, 0, 102, 255, "D102")};
    }

    TrendChartRecord LoadedBack(const std::string& bytes, int screenKind = 0, uint32_t typeBefore = 0)
    {
        std::unique_ptr<Trend> loaded = Made(ser450::kRask450Profile, screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(bytes, Store(*loaded));
        TrendChartRecord back;
        back.DataKind() = typeBefore;
        loaded->ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    TrendChartRecord m_chart;
};

// The value block of 32 bytes and no scale font: 12 and 24 bytes fewer than format 4.70 stores; the frame
// font and the frame block close the record, as the 56 of the frame block's first word says.
TEST_F(TrendChart450, StoresTheShorterLayoutWithTheFrameBlocksAtItsEndOnBothSeries)
{
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
        for (const int screenKind : {0, 2})
        {
            std::unique_ptr<Trend> record = Made(*profile, screenKind);
            ASSERT_NE(nullptr, record);
            record->FromEditorObject(m_chart);
            const std::string bytes = Store(*record);
            EXPECT_EQ(bytes.size(), record->GetRecordSize()) << screenKind;
            const ::CTrendChartFileRecord later(*record);
            EXPECT_EQ(later.GetRecordSize(), record->GetRecordSize() + 36)
                << "format 4.70 stores 36 bytes more";
            EXPECT_EQ(2, record->m_Settings.m_ChannelCount);
            const std::string tail = bytes.substr(bytes.size() - sizeof(TrendFrameBlock));
            EXPECT_EQ(56, static_cast<uint8_t>(tail[0]) | static_cast<uint8_t>(tail[1]) << 8)
                << "the frame block ends it";
            // the data size of the offsets block: both padded texts, 108, 8 a channel and the design lists
            EXPECT_EQ(8u + 4u + 108u + 16u +
                          4u * (record->m_Design.m_FirstCount + record->m_Design.m_SecondCount),
                      record->m_Offsets.m_AlarmRange);

            TrendChartRecord back = LoadedBack(bytes, screenKind);
            EXPECT_EQ(2, back.m_Pens.GetSize());
            EXPECT_EQ(700u, back.m_Pens[0].m_field1[4]);
            for (const size_t cut : RecordKindHarness::CutsOf(bytes.size()))
            {
                std::unique_ptr<Trend> shortOne = Made(*profile, screenKind);
                EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                    [&] {
                        ArchiveImage::Load(bytes.substr(0, cut),
                                           [&](CArchive& ar) { shortOne->Serialize(ar); });
                    },
                    -1))
                    << "cut at " << cut;
            }
        }
}

// A minimum of -1.7 is stored as -1; it reads back as -1, and as the unsigned 4294967295 for data type 2
// alone (which stores no code of its own: the editor record loaded into keeps it).
TEST_F(TrendChart450, WholeNumbersReadBackSignedButForTheUnsignedDataType)
{
    for (const uint32_t dataType : {0u, 2u})
    {
        m_chart.DataKind() = dataType;
        std::unique_ptr<Trend> record = Made(ser450::kRask450Profile);
        record->FromEditorObject(m_chart);
        EXPECT_EQ(-1, record->ValueBlock().m_Minimum) << dataType;
        EXPECT_EQ(99, record->ValueBlock().m_Maximum);
        const TrendChartRecord back = LoadedBack(Store(*record), 0, dataType);
        EXPECT_EQ(dataType == 2 ? 4294967295.0 : -1.0, Minimum(back)) << dataType;
        EXPECT_EQ(99.0, back.m_ScaleMaximum);
    }
}

// The record holds 20 channel entries: a chart of 21 channels is refused with its message and nothing
// is stored.
TEST_F(TrendChart450, MoreThanTwentyChannelsRefuseTheSave)
{
    for (uint32_t i = 0; i < 19; ++i)
        m_chart.m_Pens.Add(Pen(7, 11, 0, 1, 700 + i));
    ASSERT_EQ(21, m_chart.m_Pens.GetSize());
    MessageBoxAnswerer boxes;
    std::unique_ptr<Trend> record = Made(ser450::kRask450Profile);
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&]
        {
            record->FromEditorObject(m_chart);
            Store(*record);
        },
        -1));
    EXPECT_EQ(1u, boxes.Count());
}
} // namespace TrendChart450Tests
