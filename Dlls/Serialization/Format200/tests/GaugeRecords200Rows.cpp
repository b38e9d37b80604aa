// The harness rows of the format-2.00 meter, pie chart, potentiometer and bar graph: one a layout branch
// (comment padding, segments or none, limits as constants or addresses, bars or none), each loaded from
// its layout table's bytes, its size by the layout's formula, refused when cut short, and checked for
// the editor fields its branch decides.
#include <gtest/gtest.h>

#include <vector>

#include "Format200/Records/CBarGraphFileRecord.h"
#include "Format200/Records/CMeterFileRecord.h"
#include "Format200/Records/CPieChartFileRecord.h"
#include "Format200/Records/CPotentioMeterFileRecord.h"
#include "GaugeGoldens200.h"
#include "LoadRows200.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace
{
using namespace GaugeGoldens200;

// Builds the rows that drive one parameterised test over four record kinds. Rows() sets up
// variants of the golden structs, turns each into bytes with its builder, and pairs them with a
// length that the size functions work out separately from the comment, lists and entries, so
// builder and formula check each other. Each row also carries a type code and a check on the
// converted record. The fixture passes one row at a time to the harness.
uint32_t Length(const std::string& text)
{
    return static_cast<uint32_t>(text.size());
}

// Four bytes an item over both lists. The design number and the two counts belong to the fixed
// part of each formula, so empty lists add nothing.
uint32_t ListBytes(const Designs& designs)
{
    return 4 * static_cast<uint32_t>(designs.firstList.size() + designs.secondList.size());
}

// 24 + 61 + L - ((L + 1) mod 4) + 4 (d1 + d2)
uint32_t MeterSize(const Meter& meter)
{
    // The text starts at offset 33 and is padded, with its terminator, to a multiple of four.
    // "Gauge" gives 24 + 61 + 5 - 2 = 88, and one item in each list makes 96. An empty comment
    // subtracts 1, giving 84 before the lists.
    const uint32_t length = Length(meter.comment);
    return 24 + 61 + length - (length + 1) % 4 + ListBytes(meter.gauge.designs);
}

// 24 + 40 + (L - L mod 4) + 4 (d1 + d2) + 16 n
uint32_t PieChartSize(const PieChart& chart)
{
    // Text and terminator fill whole blocks of four, the first already counted in the 40. "Pie"
    // therefore adds nothing, while "Four" needs a second block and adds 4.
    const uint32_t length = Length(chart.comment);
    return 24 + 40 + length - length % 4 + ListBytes(chart.gauge.designs) +
           16 * static_cast<uint32_t>(chart.segments.size());
}

// 24 + 175 + L - ((L + 3) mod 4) + 4 (d1 + d2 + e1 + e2 + f1 + f2)
uint32_t PotentioMeterSize(const PotentioMeter& meter)
{
    // This comment starts at offset 35, so an empty one needs no filler: 24 + 175 + 0 - 3 = 196.
    // "Knob" gives 24 + 175 + 4 - 3 = 200.
    const uint32_t length = Length(meter.comment);
    uint32_t lists = ListBytes(meter.gauge.designs);
    // A layer holds its two lists directly, not in a Designs, so ListBytes cannot count them. Only
    // the lists are added here; the layers' fixed bytes are within the 175.
    for (const Layer& layer : meter.layers)
        lists += 4 * static_cast<uint32_t>(layer.firstList.size() + layer.secondList.size());
    return 24 + 175 + length - (length + 3) % 4 + lists;
}

// 24 + 92 + (L - L mod 4) + 4 (d1 + d2) + 32 N
uint32_t BarGraphSize(const BarGraph& graph)
{
    // "Bars" adds 4 to the fixed 116; one list item and two bars then give 120 + 4 + 64 = 188.
    const uint32_t length = Length(graph.comment);
    return 24 + 92 + length - length % 4 + ListBytes(graph.gauge.designs) +
           32 * static_cast<uint32_t>(graph.bars.size());
}

std::vector<RecordKindRow> Rows()
{
    const Meter meter;
    Meter emptyComment;
    emptyComment.comment = "";
    // Code 10 is the unsigned data type. The range bytes stay as in the default meter, so only the
    // type changes how they read.
    emptyComment.typeByte = 0x0A;
    const PieChart chart;
    PieChart noSegments;
    noSegments.segments.clear();
    // Four characters is the shortest comment that pushes the terminator into a new block, so this
    // row covers that step as well as the empty segment list.
    noSegments.comment = "Four";
    const PotentioMeter knob;
    const BarGraph graph;
    const BarGraph addressLimits = AddressLimitsGraph();
    BarGraph noBars;
    noBars.bars.clear();
    using ser200::CBarGraphFileRecord;
    using ser200::CMeterFileRecord;
    using ser200::CPieChartFileRecord;
    using ser200::CPotentioMeterFileRecord;
    // The checks capture nothing, so they can run after the goldens above have gone out of scope.
    return {
        CheckedLoadRow200<CMeterFileRecord, MeterRecord>("Meter_SignedRange", 519, MeterBytes(meter),
                                                         MeterSize(meter),
                                                         [](MeterRecord& back)
                                                         {
                                                             // The stored bits are 0xFFFFFFFF, read as signed
                                                             // under code 3.
                                                             EXPECT_EQ(-1.0, back.ScaleMinimum());
                                                             EXPECT_EQ(1000.0, back.ScaleMaximum());
                                                         }),
        CheckedLoadRow200<CMeterFileRecord, MeterRecord>("Meter_EmptyCommentUnsignedRange", 519,
                                                         MeterBytes(emptyComment), MeterSize(emptyComment),
                                                         [](MeterRecord& back)
                                                         {
                                                             EXPECT_EQ(CString(), back.m_Comment);
                                                             // The same four bytes as in the row above, now read
                                                             // as unsigned.
                                                             EXPECT_EQ(4294967295.0, back.ScaleMinimum());
                                                         }),
        CheckedLoadRow200<CPieChartFileRecord, PieChartRecord>(
            "PieChart_TwoSegments", 518, PieChartBytes(chart), PieChartSize(chart),
            [](PieChartRecord& back) { EXPECT_EQ(2, back.m_Sectors.GetSize()); }),
        CheckedLoadRow200<CPieChartFileRecord, PieChartRecord>(
            "PieChart_NoSegments", 518, PieChartBytes(noSegments), PieChartSize(noSegments),
            [](PieChartRecord& back) { EXPECT_EQ(0, back.m_Sectors.GetSize()); }),
        CheckedLoadRow200<CPotentioMeterFileRecord, PotentioMeterRecord>(
            "PotentioMeter_ThreeLayers", 506, PotentioMeterBytes(knob), PotentioMeterSize(knob),
            [](PotentioMeterRecord& back)
            {
                EXPECT_EQ(33u, back.FirstDesignNumber());
                EXPECT_EQ(4294967295.0, back.UpperLimit());
            }),
        CheckedLoadRow200<CBarGraphFileRecord, BarGraphRecord>(
            "BarGraph_ConstantLimits", 516, BarGraphBytes(graph), BarGraphSize(graph),
            [](BarGraphRecord& back)
            {
                EXPECT_EQ(2, back.m_Bars.GetSize());
                EXPECT_EQ(500.0, BarGraphEditorFields::UpperLimit(back));
            }),
        CheckedLoadRow200<CBarGraphFileRecord, BarGraphRecord>(
            "BarGraph_LimitsFromAddresses", 516, BarGraphBytes(addressLimits), BarGraphSize(addressLimits),
            [](BarGraphRecord& back)
            {
                EXPECT_EQ(1u, BarGraphEditorFields::LimitsFromAddresses(back));
                // The row holds no expected handles, so it asks that both are set and that they
                // differ; reading one stored address into both limits would fail.
                EXPECT_NE(0u, BarGraphEditorFields::LowerLimitAddress(back));
                EXPECT_NE(BarGraphEditorFields::LowerLimitAddress(back),
                          BarGraphEditorFields::UpperLimitAddress(back));
            }),
        CheckedLoadRow200<CBarGraphFileRecord, BarGraphRecord>(
            "BarGraph_NoBars", 516, BarGraphBytes(noBars), BarGraphSize(noBars),
            [](BarGraphRecord& back) { EXPECT_EQ(0, back.m_Bars.GetSize()); }),
    };
}
} // namespace

class GaugeRecords200Rows : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    // GoogleTest builds a new fixture for each test, so every row starts with its own services.
    RecordKindServices m_services;
};

TEST_P(GaugeRecords200Rows, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Format200, GaugeRecords200Rows, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
