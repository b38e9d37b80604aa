// The format-4.10 trend chart: the offsets that leave out a library screen's reference value, this
// format's data-type codes, the pens' stored line styles, a pen count above the table refused on load,
// the device mode's single pen and its text-table rows. Its layout (the command head and trigger
// block, the kind block, the mode block, the 32-byte value block with a signed minimum, the pens, the
// design, the limits and both scale groups) is a row of the record-kind harness (RecordKindRows410).
#include "Format410/Records/CTrendChartFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CUsedTagSet.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "RecordKindRows410.h"
#include "ServiceDoubles.h"
#include "CsvRowRoundTrip410.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"

namespace TrendChart410Tests
{
using Trend = ser410::CTrendChartFileRecord;
using NumericEditorFields::LimitsFromAddresses;
using NumericEditorFields::LowerLimitHandle;
using NumericEditorFields::UpperLimitHandle;
using NumericEditorFields::UseLowerLimit;
using NumericEditorFields::UseUpperLimit;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

int LoadFailure(const std::string& bytes)
{
    Trend loaded;
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        const int cause = error->m_cause;
        error->Delete();
        return cause;
    }
    return -1;
}

class TrendChart410Test : public ::testing::Test
{
protected:
    TrendChart410Test()
    {
        rows410::FillTrendChart(m_chart, m_devices, m_services);
    }

    Trend Saved(int screenKind = 0)
    {
        Trend record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_chart);
        return record;
    }

    TrendChartRecord Reloaded(Trend& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        Trend loaded;
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        TrendChartRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    TrendChartRecord m_chart;
};


TEST_F(TrendChart410Test, ALibraryRecordAddsItsReferenceValueOutsideTheOffsets)
{
    Trend base = Saved();
    Trend library = Saved(2);
    EXPECT_EQ(base.GetRecordSize() + 8, library.GetRecordSize());
    EXPECT_EQ(base.m_Offsets.m_DesignSize, library.m_Offsets.m_DesignSize);
    EXPECT_EQ(base.m_Offsets.m_AlarmRange, library.m_Offsets.m_AlarmRange);
    EXPECT_EQ(0, library.ValueBlock().m_Reference);
    EXPECT_EQ(2u, Reloaded(library).m_FirstUserGroup);
}

TEST_F(TrendChart410Test, DataTypesTakeThisFormatsCodesAndOnlySetBits)
{
    const struct
    {
        uint32_t editorType;
        uint8_t storedBits;
        uint32_t readBack;
    } cases[] = {{0, 2, 0}, {1, 3, 1}, {4, 1, 4}, {2, 0, 2}, {3, 0, 3}};
    for (const auto& c : cases)
    {
        m_chart.DataKind() = c.editorType;
        Trend record = Saved();
        EXPECT_EQ(c.storedBits, record.m_Settings.m_DataTypeBits) << c.editorType;
        TrendChartRecord back;
        back.DataKind() = c.editorType; // stored bits 0 leave the editor's type
        record.ToEditorObject(back);
        EXPECT_EQ(c.readBack, back.DataKind()) << c.editorType;
    }
}

TEST_F(TrendChart410Test, DeviceModeStoresOnePenAndItsAddressButNoControlAddresses)
{
    m_chart.m_ChartKind = 2;
    m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 900, 255);
    Trend record = Saved();
    EXPECT_EQ(1, record.m_Settings.m_ChannelCount);
    EXPECT_EQ(900u, record.m_SourceAddress.m_AddressNumber);
    EXPECT_EQ(0u, record.m_ChannelAddresses[0].m_AddressNumber);
    EXPECT_EQ(m_chart.m_ReferenceHandle, Reloaded(record).m_ReferenceHandle);
}

TEST_F(TrendChart410Test, AStoredPenCountAboveTwentyFailsTheLoad)
{
    Trend record = Saved();
    std::string stored = Store(record);
    const size_t penCountAt = 24 + 8 + 12 + 16 + 5;
    ASSERT_EQ(3, stored[penCountAt]);
    stored[penCountAt] = 21;
    stored.append(18 * 8, '\0');
    EXPECT_EQ(CArchiveException::badIndex, LoadFailure(stored));
    stored[penCountAt] = 20;
    EXPECT_EQ(-1, LoadFailure(stored));
}

TEST_F(TrendChart410Test, AStoredWidthOutsideTheTableReadsBackAsUnknown)
{
    Trend record = Saved();
    record.m_Channels[0].m_PenCode = 4;
    record.m_Channels[1].m_PenKind = 7;
    TrendChartRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(static_cast<uint32_t>(-1), back.m_Pens[0].m_field1[3]);
    EXPECT_EQ(static_cast<uint32_t>(-1), back.m_Pens[1].m_field1[2]);
}

TEST_F(TrendChart410Test, AClearScaleBitLeavesTheEditorsOptionAndBitThreeGivesOptionFour)
{
    Trend record = Saved();
    TrendChartRecord back;
    back.m_LimitB.ShownFlag() = 1; // scale 2 stores bit 0 clear
    back.m_LimitB.AxisFlag() = 7;
    back.m_LimitB.TickKind() = 9;
    record.ToEditorObject(back);
    EXPECT_EQ(1u, back.m_LimitB.ShownFlag());
    EXPECT_EQ(7u, back.m_LimitB.AxisFlag());
    EXPECT_EQ(2u, back.m_LimitB.TickKind());
    EXPECT_EQ(1u, back.m_LimitA.ShownFlag());
    EXPECT_EQ(1u, back.m_LimitA.TickKind());
}

TEST_F(TrendChart410Test, EachCsvRowReadsBackUnchanged)
{
    m_services.m_colourTexts = {{0, "000"}, {6, "006"}, {7, "007"}};
    m_services.m_screenSizes[m_chart.m_OwnerKey] = POINT{320, 240};
    Trend record;
    record.FromEditorObject(m_chart);
    TrendChartRecord read(m_chart);
    read.ControlAddress(0) = read.ControlAddress(1) = read.ControlAddress(2) = 0;
    read.m_LimitA.LabelText() = "";
    read.m_LimitA.LabelColour() = 0;
    read.m_EndPoint = CPoint(0, 0);
    for (auto category : {CsvRowRoundTrip410::kGeneralRow, CsvRowRoundTrip410::kTextsRow, CsvRowRoundTrip410::kDesignRow})
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(record, m_chart, read, category)) << category;
    EXPECT_EQ(m_chart.m_field5, read.m_field5);
    EXPECT_EQ(CString("Temp"), read.m_LimitA.LabelText());
    EXPECT_EQ(m_chart.m_LimitA.LabelColour(), read.m_LimitA.LabelColour());
    EXPECT_EQ(m_chart.m_EndPoint, read.m_EndPoint);
}

// The general row: the one-word source in device mode, else the channel addresses when the control flag
// is set, around the condition, then both limits as addresses; the channel addresses are checked as
// address kind 5, the source and the limits as 6. The texts row: the text source, then the shown
// label's font (font kind 5: 20228), text and colour (the text-source label 20124 holds the words of
// 20009); the design row: the place and size, the design with its first colour set and the chart
// colour.
TEST_F(TrendChart410Test, ItsCsvRowsFollowItsTablesAndReadBackAsWritten)
{
    m_services.m_colourTexts = {{1, "001"}, {2, "002"}, {6, "006"}, {7, "007"}};
    m_chart.m_Colour1 = 1 * 0x010101u;
    m_chart.PartAppearanceRecord::m_OnColour2 = 2 * 0x010101u;
    m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 103, 255, "D103");
    UseLowerLimit(m_chart) = UseUpperLimit(m_chart) = LimitsFromAddresses(m_chart) = 1;
    LowerLimitHandle(m_chart) = m_devices.Add(1, 0, 110, 255, "D110");
    UpperLimitHandle(m_chart) = m_devices.Add(1, 0, 111, 255, "D111");
    const std::string head = "3,T20012,Tr01,T20013,T20031,";
    const std::string condition = "T20073,T20191,T20077,,";
    const std::string limits = "T20079,D110,T20078,D111";
    const struct
    {
        uint32_t mode;
        std::string general;
        std::vector<int32_t> addressKinds;
    } cases[] = {
        {1, head + condition + "T20085,D100,T20091,D101,T20092,D102," + limits, {5, 5, 5, 6, 6}},
        {2, head + "T20069,D103," + condition + limits, {6, 6, 6}},
    };
    for (const auto& c : cases)
    {
        m_chart.m_ChartKind = c.mode;
        TrendChartRecord reading(m_chart);
        reading.ControlAddress(0) = reading.ControlAddress(1) = reading.ControlAddress(2) = 0;
        reading.m_ReferenceHandle = LowerLimitHandle(reading) = UpperLimitHandle(reading) = 0;
        reading.m_LimitA.LabelText() = "";
        Trend record;
        m_devices.m_validatedUsages.clear();
        const std::vector<std::string> rows =
            CsvRowRoundTrip410::RowsReadBackAsWritten(record, m_chart, reading);
        EXPECT_EQ(c.general, rows[0]) << c.mode;
        EXPECT_EQ(c.addressKinds, m_devices.m_validatedUsages) << c.mode;
        EXPECT_EQ(head + "T20009,T20222,T20231,T20228,T20134,Temp,T20138,006", rows[1]) << c.mode;
        EXPECT_EQ(
            head + "T20100,10,20,T20101,100,40,T20106,Design0,T20221,001,T20115,002,T20116,T20211,T20119,007",
            rows[2])
            << c.mode;
    }
}

TEST_F(TrendChart410Test, ARegisteredLabelNumberOutsideOneTo32000IsRefused)
{
    m_services.m_colourTexts = {{6, "006"}};
    m_chart.MessageTextFlag() = 1; // the labels are registered texts
    Trend record;
    for (uint32_t number : {0u, 32001u, 1u})
    {
        m_chart.m_LimitA.LabelMessageNumber() = number;
        TrendChartRecord read(m_chart);
        EXPECT_EQ(number == 1 ? 0u : 25044u,
                  CsvRowRoundTrip410::WriteAndRead(record, m_chart, read, CsvRowRoundTrip410::kTextsRow))
            << number;
    }
}

TEST_F(TrendChart410Test, UsesOnlyTheAddressesThisFormatStores)
{
    m_chart.m_field12 = {m_devices.Add(1, 0, 500, 255, "D500"), 0, 0, 0}; // a frame address of the editor
    m_chart.DateTimeCursorPageShown() = 1; // the cursor on; this format keeps no cursor address
    Trend record = Saved();
    EXPECT_EQ(1, record.ValueBlock().m_Flags) << "the control flag alone";
    CUsedTagSet used(CUsedTagSet::BitRange::WordBitsOnly);
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(3u, used.GetCount()) << "the three control addresses";
}
} // namespace TrendChart410Tests
