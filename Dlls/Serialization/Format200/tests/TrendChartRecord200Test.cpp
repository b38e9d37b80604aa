// The format-2.00 trend chart read from its layout table's bytes and converted: the mode's addresses,
// the range, the channels and the design; counts above the record's room fail the read.
#include <gtest/gtest.h>

#include <cstring>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace TrendChartRecord200Test
{
using PartGoldens200::TrendChart;
using PartGoldens200::TrendChartBytes;

class TrendChartRecord200 : public PartRecords200Fixture
{
protected:
    // A failed load is not reported here: the chart comes back as constructed, and the caller's
    // comparisons show the failure.
    TrendChartRecord Converted(const TrendChart& stored, int16_t x = 0, int16_t y = 0)
    {
        TrendChartRecord chart;
        if (auto record = Load(517, TrendChartBytes(stored), x, y))
            record->ToEditorObject(chart);
        return chart;
    }
};

// The minimum is kept as raw bytes, not as a double; copying them avoids reading through a pointer
// of the wrong type or alignment.
double MinimumOf(const TrendChartRecord& chart)
{
    double value = 0;
    std::memcpy(&value, chart.m_ScaleMinimum.data(), sizeof value);
    return value;
}

TEST_F(TrendChartRecord200, ItsBlocksConvertIntoTheChart)
{
    TrendChartRecord chart = Converted(TrendChart(), 30, 40);
    EXPECT_EQ(chart.m_TypeCode, 517);
    EXPECT_EQ(chart.m_Comment, "Trend");
    EXPECT_EQ(chart.m_StartPoint, CPoint(30, 40));
    // The edges are inclusive: a chart 200 wide and 100 high ends 199 and 99 beyond its anchor, at
    // (229, 139).
    EXPECT_EQ(chart.m_EndPoint, CPoint(30 + 199, 40 + 99));
    EXPECT_EQ(chart.ChartKind(), 0u);
    EXPECT_EQ(chart.DataKind(), 4u) << "line style 1";
    EXPECT_EQ(chart.PartColour(), 3u * 0x010101u);
    EXPECT_EQ(chart.m_CountValues[0], 120);
    EXPECT_EQ(chart.m_CountValues[1], 9);
    EXPECT_DOUBLE_EQ(MinimumOf(chart), 10.0);
    // This is 0xFFFFFFF0; read as a signed number it would come out as -16.
    EXPECT_DOUBLE_EQ(chart.m_ScaleMaximum, 4294967280.0) << "an unsigned 32-bit value";
    ASSERT_EQ(chart.m_Pens.GetSize(), 2);
    EXPECT_EQ(chart.m_Pens[0].ChannelNumber(), 1u);
    EXPECT_EQ(chart.m_Pens[0].Color(), 4u * 0x010101u);
    // Codes are mapped, not copied: line code 3 becomes style 2 and line code 9 becomes 0.
    EXPECT_EQ(chart.m_Pens[0].LineStyle(), 2u) << "line code 3";
    EXPECT_EQ(chart.m_Pens[0].LineWidth(), 2u) << "mark code 2";
    EXPECT_EQ(chart.m_Pens[1].LineStyle(), 0u) << "line code 9";
    // The cast lets the comparison be made with -1 instead of 0xFFFFFFFF.
    EXPECT_EQ(static_cast<int32_t>(chart.m_Pens[1].LineWidth()), -1) << "mark code 4";
    ASSERT_EQ(m_designRequests.size(), 1u);
    EXPECT_EQ(m_designRequests[0].message, WM_REP_APPLY_DESIGN);
    const CByteTripleArrays& design = m_designRequests[0].design;
    EXPECT_EQ(design.m_FirstCount, 1);
    EXPECT_EQ(design.m_SecondCount, 0);
    EXPECT_EQ(design.m_FirstValue, 12);
    ASSERT_EQ(design.m_FirstItems.GetSize(), 1);
    // Byte b2 of the stored item is left out, so the third place takes b3.
    EXPECT_EQ(design.m_FirstItems[0].m_Bytes[0], 0x03); // item bytes b0, b1, b3
    EXPECT_EQ(design.m_FirstItems[0].m_Bytes[1], 0x02);
    EXPECT_EQ(design.m_FirstItems[0].m_Bytes[2], 0x01);
    EXPECT_EQ(chart.DesignKind(), 0);
}

// Modes 0 and 1 with the flag register the three addresses first, third, second into their places; mode
// 2 registers only the single address, whatever the flag says; without the flag nothing is registered.
TEST_F(TrendChartRecord200, TheModeDecidesWhichAddressesAreRegistered)
{
    // The registered list is in the order of registration, which is not the order of the places
    // the handles go to.
    struct Case
    {
        uint8_t mode;
        uint8_t flag;
        std::vector<uint32_t> registered;
    };
    for (const Case& row : {Case{0, 1, {11, 33, 22}}, Case{1, 1, {11, 33, 22}}, Case{1, 0, {}},
                            Case{2, 1, {70}}, Case{2, 0, {70}}})
    {
        // This also starts the handles at 1 again, which the handle checks below depend on.
        m_devices.m_addresses.clear();
        m_devices.m_texts.clear();
        TrendChart stored;
        stored.mode = row.mode;
        stored.threeAddresses = row.flag;
        TrendChartRecord chart = Converted(stored);
        EXPECT_EQ(RegisteredNumbers(), row.registered)
            << "mode " << int(row.mode) << " flag " << int(row.flag);
        EXPECT_EQ(chart.ChartKind(), row.mode);
        if (row.mode == 2)
        {
            // The single address is the sole one registered, so its handle is 1 with either flag.
            EXPECT_EQ(chart.MainAddressHandle(), 1u);
        }
        else if (row.flag == 1)
        {
            // The stored numbers 11, 33 and 22 get the handles 1, 2 and 3. As 33 belongs to the
            // third place and 22 to the second, place 2 holds handle 2 and place 1 holds handle 3.
            EXPECT_EQ(chart.ControlAddress(0), 1u); // first
            EXPECT_EQ(chart.ControlAddress(2), 2u); // third, registered second
            EXPECT_EQ(chart.ControlAddress(1), 3u);
        }
    }
}

TEST_F(TrendChartRecord200, ALineStyleOutsideTheMapKeepsTheEditorsValue)
{
    // A kind of -1 marks a style without an entry in the map; 2 and 0x0A both map to 0.
    for (const auto& [style, kind] : {std::pair<uint8_t, int>{1, 4}, {2, 0}, {3, 1}, {0x0A, 0}, {5, -1}})
    {
        TrendChart stored;
        stored.lineStyle = style;
        TrendChartRecord chart;
        // Converted fills a chart of its own, so the value of a newly constructed chart stands for
        // what an unmapped style leaves behind.
        const uint32_t before = chart.DataKind();
        chart = Converted(stored);
        EXPECT_EQ(chart.DataKind(), kind < 0 ? before : static_cast<uint32_t>(kind)) << int(style);
    }
}

TEST_F(TrendChartRecord200, ItsCrossReferencesAreTheSingleThenFirstThirdSecondAddress)
{
    // The default chart is of mode 0, whose conversion does not register 70; the cross references
    // list it all the same, ahead of the other three.
    auto record = Load(517, TrendChartBytes(TrendChart()));
    ASSERT_TRUE(record);
    CCrossRefRegistry registry;
    EXPECT_TRUE(record->AddCrossReferences(0, registry));
    ASSERT_EQ(registry.TagUses().size(), 4u);
    const uint32_t order[] = {70, 11, 33, 22};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(registry.TagUses()[i]->m_Address.m_AddressNumber, order[i]);
        EXPECT_EQ(registry.TagUses()[i]->m_Uses[0]->m_Text, "Trend");
    }
}

// Twenty channels and twenty items a list fit; one more of either fails the read.
TEST_F(TrendChartRecord200, CountsAboveTheRecordsRoomFailTheRead)
{
    // Everything is filled to its limit at once and has to load. The copies below then exceed one
    // limit each, so a failure points to that limit.
    TrendChart full;
    full.channels.assign(20, {1, 1, 2, 1});
    full.firstList.assign(20, 0x01010101u);
    full.secondList.assign(20, 0x02020202u);
    EXPECT_TRUE(Load(517, TrendChartBytes(full)));
    TrendChart channels = full;
    channels.channels.push_back({1, 1, 2, 1});
    EXPECT_TRUE(LoadFails(517, TrendChartBytes(channels)));
    TrendChart lists = full;
    lists.secondList.push_back(0);
    EXPECT_TRUE(LoadFails(517, TrendChartBytes(lists)));
    TrendChart counted = TrendChart();
    // The stored count is set apart from the channels really written: it says 21 while two follow.
    counted.channelCountStored = 21; // above the room, bytes enough behind it
    counted.channels.assign(2, {1, 1, 2, 1});
    // The zero bytes keep the data from running out. Without them a short read could fail the load
    // and the check of the count would go untested.
    EXPECT_TRUE(LoadFails(517, TrendChartBytes(counted) + std::string(1200, '\0')));
}
} // namespace TrendChartRecord200Test
