// The format-2.00 meter, pie chart, potentiometer and bar graph read from their layout tables' bytes
// and converted: every field of each golden, the stored value rule by data type, the comments padded
// from the record's start, the code maps, the layers and their rectangles, the cross references, and
// the records the read refuses.
#include <gtest/gtest.h>

#include <cstring>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "GaugeGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/StoredValueRule.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace GaugeRecords200Test
{
using namespace GaugeGoldens200;

constexpr int32_t kMeter = 519, kPieChart = 518, kPotentioMeter = 506, kBarGraph = 516;

constexpr uint32_t Rgb(uint32_t colourNumber)
{
    return colourNumber * 0x010101u;
}

uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string AllButTheLastByte(const std::string& bytes)
{
    return bytes.substr(0, bytes.size() - 1);
}

class GaugeRecords200 : public PartRecords200Fixture
{
protected:
    void ExpectDesign(size_t i, UINT message, uint16_t number, uint8_t firstCount, uint8_t secondCount)
    {
        ASSERT_GT(m_designRequests.size(), i);
        const CByteTripleArrays& design = m_designRequests[i].design;
        EXPECT_EQ(m_designRequests[i].message, message) << i;
        EXPECT_EQ(design.m_FirstValue, number) << i;
        EXPECT_EQ(design.m_FirstCount, firstCount) << i;
        EXPECT_EQ(design.m_SecondCount, secondCount) << i;
        EXPECT_EQ(design.m_FirstItems.GetSize(), firstCount) << i;
        EXPECT_EQ(design.m_SecondItems.GetSize(), secondCount) << i;
    }
    uint32_t RecordSize(int32_t typeCode, const std::string& bytes)
    {
        auto record = Load(typeCode, bytes);
        return record ? record->GetRecordSize() : 0;
    }
};

// The rule every stored 32-bit value follows: unsigned for data type 2, a float for 6, else signed.
TEST(StoredValueRule, TheDataTypeSaysHowTheBitsRead)
{
    struct Row
    {
        int dataType;
        uint32_t bits;
        double value;
    };
    for (const Row& row :
         {Row{2, 0xFFFFFFFFu, 4294967295.0}, Row{1, 0xFFFFFFFFu, -1.0}, Row{3, 0x80000000u, -2147483648.0},
          Row{0, 0xFFFFFFFFu, -1.0}, Row{6, FloatBits(-2.5f), -2.5}, Row{7, 0xFFFFFFFEu, -2.0}})
        EXPECT_EQ(StoredValueRule::ToEditor(row.bits, row.dataType), row.value) << row.dataType;
    const std::array<uint8_t, 8> field = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4};
    EXPECT_EQ(StoredValueRule::ToEditor(field, 2), 4294967295.0); // only the first four bytes
}

TEST_F(GaugeRecords200, AMeterConvertsEveryField)
{
    const uint32_t address = KnownAddress(5, 255, 150, "D150");
    auto meter = Convert<MeterRecord>(kMeter, MeterBytes({}));
    EXPECT_EQ(meter.m_TypeCode, kMeter);
    EXPECT_EQ(meter.m_Comment, "Gauge");
    EXPECT_EQ(meter.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(meter.m_EndPoint, CPoint(89, 109));
    EXPECT_EQ(NumericEditorFields::PlateColour(meter), Rgb(4)); // the second colour replaces the first
    EXPECT_EQ(meter.MeterKind(), 1u);
    EXPECT_EQ(meter.DataKind(), 1u); // code 3
    EXPECT_EQ(meter.ScaleMinimum(), -1.0);
    EXPECT_EQ(meter.ScaleMaximum(), 1000.0);
    EXPECT_EQ(meter.m_ReferenceHandle, address);
    EXPECT_EQ(meter.SecondPartColour(), Rgb(6));
    ASSERT_EQ(m_designRequests.size(), 1u);
    ExpectDesign(0, WM_REP_APPLY_DESIGN, 14, 1, 1);
}

// The data type code chooses the rule's row: four bytes of 255 are -1 signed and 4294967295 for data
// type 2; a float for code 13; a code outside the map leaves the editor's type.
TEST_F(GaugeRecords200, TheMeterRangeReadsByItsDataType)
{
    struct Row
    {
        uint8_t code;
        uint32_t bits;
        uint32_t dataType;
        double minimum;
    };
    for (const Row& row :
         {Row{10, 0xFFFFFFFFu, 2, 4294967295.0}, Row{3, 0xFFFFFFFFu, 1, -1.0}, Row{11, 0xFFFFFFFFu, 3, -1.0},
          Row{13, FloatBits(0.25f), 6, 0.25}, Row{7, 0xFFFFFFFFu, 3, -1.0}})
    {
        Meter stored;
        stored.typeByte = row.code;
        stored.firstRange = row.bits;
        MeterRecord preset;
        preset.DataKind() = 3;
        auto meter = Convert<MeterRecord>(kMeter, MeterBytes(stored), preset);
        EXPECT_EQ(meter.DataKind(), row.dataType) << int(row.code);
        EXPECT_EQ(meter.ScaleMinimum(), row.minimum) << int(row.code);
    }
}

// Modes 1 to 3 give 0 to 2; another mode leaves the editor's.
TEST_F(GaugeRecords200, TheMeterModeMapsOneToThree)
{
    for (const auto& [stored, editor] : {std::pair<uint8_t, uint32_t>{1, 0}, {3, 2}, {0, 7}, {4, 7}})
    {
        Meter meter;
        meter.mode = stored;
        MeterRecord preset;
        preset.MeterKind() = 7;
        EXPECT_EQ(Convert<MeterRecord>(kMeter, MeterBytes(meter), preset).MeterKind(), editor) << int(stored);
    }
}

// The meter's comment starts at 33 and the potentiometer's at 35; each is padded to a multiple of four
// from the record's start, so an empty comment puts both value blocks at offset 36.
TEST_F(GaugeRecords200, GaugeCommentsArePaddedFromTheRecordStart)
{
    for (const std::string comment : {"", "a", "ab", "abc", "abcd", "abcdefg"})
    {
        const uint32_t length = static_cast<uint32_t>(comment.size());
        Meter meter;
        meter.comment = comment;
        meter.gauge.designs = {};
        EXPECT_EQ(RecordSize(kMeter, MeterBytes(meter)), 24 + 61 + length - (length + 1) % 4) << comment;
        PotentioMeter knob;
        knob.comment = comment;
        knob.gauge.designs = {};
        knob.layers = {};
        EXPECT_EQ(RecordSize(kPotentioMeter, PotentioMeterBytes(knob)), 24 + 175 + length - (length + 3) % 4)
            << comment;
        EXPECT_EQ(Convert<MeterRecord>(kMeter, MeterBytes(meter)).m_Comment, comment.c_str());
    }
    Meter empty;
    empty.comment = "";
    EXPECT_EQ(MeterBytes(empty)[36], 2); // the mode: the terminator and two filler bytes before it
}

TEST_F(GaugeRecords200, APieChartConvertsEveryField)
{
    const uint32_t first = KnownAddress(1, 255, 11, "D11");
    const uint32_t second = KnownAddress(2, 255, 22, "D22");
    auto chart = Convert<PieChartRecord>(kPieChart, PieChartBytes({}));
    EXPECT_EQ(chart.m_TypeCode, kPieChart);
    EXPECT_EQ(chart.m_Comment, "Pie");
    EXPECT_EQ(chart.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(chart.m_EndPoint, CPoint(79, 119));
    EXPECT_EQ(chart.PieKind(), 1u);
    EXPECT_EQ(chart.DataKind(), 2u); // code 10
    EXPECT_EQ(NumericEditorFields::DesignType(chart), 0);
    ExpectDesign(0, WM_REP_APPLY_DESIGN, 16, 1, 0);
    ASSERT_EQ(chart.m_Sectors.GetSize(), 2);
    const std::array<uint32_t, 4> expected[] = {{first, Rgb(3), Rgb(4), 3}, {second, Rgb(5), Rgb(6), 7}};
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(chart.m_Sectors[i].m_Values, expected[i]) << i;
}

// The pie chart knows four data types; the pattern goes through the style table (7 is not in it).
TEST_F(GaugeRecords200, ThePieChartMapsItsDataTypesAndPatterns)
{
    for (const auto& [code, dataType] :
         {std::pair<uint8_t, uint32_t>{1, 4}, {2, 0}, {9, 5}, {10, 2}, {3, 6}, {11, 6}, {13, 6}})
    {
        PieChart stored;
        stored.typeByte = code;
        PieChartRecord preset;
        preset.DataKind() = 6;
        EXPECT_EQ(Convert<PieChartRecord>(kPieChart, PieChartBytes(stored), preset).DataKind(), dataType)
            << int(code);
    }
    for (const auto& [pattern, editor] :
         {std::pair<uint8_t, uint32_t>{2, 3}, {4, 5}, {5, 1}, {7, 1}, {8, 6}, {13, 11}, {14, 1}, {0, 1}})
    {
        PieChart stored;
        stored.segments = {{{1, 255, 11}, 0, 0, pattern}};
        auto chart = Convert<PieChartRecord>(kPieChart, PieChartBytes(stored));
        ASSERT_EQ(chart.m_Sectors.GetSize(), 1);
        EXPECT_EQ(chart.m_Sectors[0].m_Values[3], editor) << int(pattern);
    }
}

TEST_F(GaugeRecords200, APieChartWithoutSegmentsHasAnEmptyList)
{
    PieChart stored;
    stored.comment = "";
    stored.segments.clear();
    stored.gauge.designs = {3, {1, 2}, {3}};
    EXPECT_EQ(RecordSize(kPieChart, PieChartBytes(stored)), 64u + 4 * 3);
    PieChartRecord preset;
    preset.m_Sectors.Add(PieSectorEntry());
    EXPECT_EQ(Convert<PieChartRecord>(kPieChart, PieChartBytes(stored), preset).m_Sectors.GetSize(), 0);
}

TEST_F(GaugeRecords200, APotentioMeterConvertsEveryField)
{
    const uint32_t address = KnownAddress(6, 255, 160, "D160");
    auto meter = Convert<PotentioMeterRecord>(kPotentioMeter, PotentioMeterBytes({}));
    EXPECT_EQ(meter.m_TypeCode, kPotentioMeter);
    EXPECT_EQ(meter.m_Comment, "Knob");
    EXPECT_EQ(meter.m_CommentFlag, 1u);
    EXPECT_EQ(meter.FirstDesignNumber(), 33u);
    EXPECT_EQ(meter.SecondDesignNumber(), 33u);
    EXPECT_EQ(meter.DesignKind(), 0);
    // the union of (10,50)-(59,89) with the layers (4,46)-(70,95) and (13,52)-(40,70)
    EXPECT_EQ(meter.m_StartPoint, CPoint(4, 46));
    EXPECT_EQ(meter.m_EndPoint, CPoint(70, 95));
    EXPECT_EQ(meter.PartColour(), Rgb(7));
    EXPECT_EQ(meter.OptionFlagA(), 1);
    EXPECT_EQ(meter.DataType(), 2); // code 10
    EXPECT_EQ(meter.UpperLimit(), 4294967295.0);
    EXPECT_EQ(meter.LowerLimit(), 5.0);
    EXPECT_EQ(meter.AddressHandle(), address);
    EXPECT_EQ(meter.SecondColour(), Rgb(8));
    ASSERT_EQ(m_designRequests.size(), 3u);
    ExpectDesign(0, WM_REP_APPLY_LAYER_DESIGN, 17, 1, 0);
    ExpectDesign(1, WM_REP_SET_ITEM_A1_ATTRIBUTES, 18, 1, 0);
    ExpectDesign(2, WM_REP_SET_ITEM_A0_ATTRIBUTES, 19, 0, 1);
}

// Once the editor object exists, one rectangle a layer goes to the representation manager.
TEST_F(GaugeRecords200, APotentioMeterSendsItsLayerRectanglesOnceCreated)
{
    auto record = Load(kPotentioMeter, PotentioMeterBytes({}), 10, 50);
    ASSERT_TRUE(record);
    PotentioMeterRecord meter;
    record->ToEditorObject(meter);
    m_designRequests.clear();
    EXPECT_EQ(As<CPartFileRecord>(record).RegisterDesignRects(meter), TRUE);
    ASSERT_EQ(m_designRequests.size(), 1u);
    EXPECT_EQ(m_designRequests[0].message, WM_REP_BUILD_LAYOUT_FROM_RECTS);
    EXPECT_EQ(m_designRequests[0].rects,
              (std::vector<int32_t>{17, 10, 50, 59, 89, 18, 4, 46, 70, 95, 19, 13, 52, 40, 70}));
}

// A switch other than 0 or 1 leaves the editor's; the first layer's right and bottom are never below 0.
TEST_F(GaugeRecords200, APotentioMeterKeepsItsSwitchAndCorner)
{
    PotentioMeter stored;
    stored.switchValue = 2;
    stored.gauge.width = 10;
    stored.layers = {{{0, -50, 0, -60}, {0, -50, 0, -60}}};
    PotentioMeterRecord preset;
    preset.OptionFlagA() = 5;
    auto record = Load(kPotentioMeter, PotentioMeterBytes(stored), -20, 50);
    ASSERT_TRUE(record);
    record->ToEditorObject(preset);
    EXPECT_EQ(preset.OptionFlagA(), 5);
    EXPECT_EQ(preset.m_StartPoint.x, -80);
    EXPECT_EQ(preset.m_EndPoint.x, 0); // the first layer's right at -11 is taken as 0
}

TEST_F(GaugeRecords200, ABarGraphConvertsEveryField)
{
    using namespace BarGraphEditorFields;
    const uint32_t graph = KnownAddress(7, 255, 170, "D170");
    const uint32_t first = KnownAddress(1, 255, 31, "D31");
    const uint32_t second = KnownAddress(2, 255, 32, "D32");
    auto bar = Convert<BarGraphRecord>(kBarGraph, BarGraphBytes({}));
    EXPECT_EQ(bar.m_TypeCode, kBarGraph);
    EXPECT_EQ(bar.m_Comment, "Bars");
    EXPECT_EQ(CommentCheck(bar), 1u);
    EXPECT_EQ(bar.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(bar.m_EndPoint, CPoint(109, 99));
    EXPECT_EQ(Colour1(bar), Rgb(3));
    EXPECT_EQ(Direction(bar), 1u);
    EXPECT_EQ(DataType(bar), 2u);
    EXPECT_EQ(RangeConstant(bar, kBase), 5.0);
    EXPECT_EQ(RangeConstant(bar, kMinimum), 10.0);
    EXPECT_EQ(RangeConstant(bar, kMaximum), 4294967295.0);
    EXPECT_EQ(LowerLimitEnabled(bar), 1u);
    EXPECT_EQ(UpperLimitEnabled(bar), 1u);
    EXPECT_EQ(LimitsFromAddresses(bar), 0u);
    EXPECT_EQ(ExtraAddressEnabled(bar), 0u);
    EXPECT_EQ(GraphOptionA(bar), 0u);
    EXPECT_EQ(LowerLimit(bar), 4294967286.0); // the first limit field, unsigned for data type 2
    EXPECT_EQ(UpperLimit(bar), 500.0);
    EXPECT_EQ(ExtraAddress(bar), graph);
    EXPECT_EQ(NumericEditorFields::DesignType(bar), 0);
    ExpectDesign(0, WM_REP_APPLY_DESIGN, 15, 1, 0);
    ASSERT_EQ(bar.m_Bars.GetSize(), 2);
    EXPECT_EQ(bar.BarCount(), 2u) << "the bars in use";
    // the item's colours are the first, third, second and fourth colour numbers
    const uint32_t expected[2][6] = {{first, Rgb(2), Rgb(4), Rgb(3), Rgb(5), 3},
                                     {second, Rgb(6), Rgb(8), Rgb(7), Rgb(9), 7}};
    for (int i = 0; i < 2; ++i)
    {
        BarGraphBarEntry item = bar.m_Bars[i];
        EXPECT_EQ(BarAddress(item), expected[i][0]) << i;
        for (int colour = 1; colour <= 4; ++colour)
            EXPECT_EQ(BarColour(item, colour), expected[i][colour]) << i << " " << colour;
        EXPECT_EQ(BarPattern(item), expected[i][5]) << i;
    }
}

// The scale values follow the rule by the converted data type; code 13 is not a bar graph's type.
TEST_F(GaugeRecords200, TheBarGraphScaleValuesReadByTheirDataType)
{
    using namespace BarGraphEditorFields;
    struct Row
    {
        uint8_t code;
        uint32_t dataType;
        double third;
    };
    for (const Row& row : {Row{10, 2, 4294967295.0}, Row{3, 1, -1.0}, Row{1, 4, -1.0}, Row{11, 3, -1.0},
                           Row{13, 0, -1.0}, Row{2, 0, -1.0}})
    {
        BarGraph stored;
        stored.typeByte = row.code;
        BarGraphRecord preset;
        DataType(preset) = 0;
        auto bar = Convert<BarGraphRecord>(kBarGraph, BarGraphBytes(stored), preset);
        EXPECT_EQ(DataType(bar), row.dataType) << int(row.code);
        EXPECT_EQ(RangeConstant(bar, kMaximum), row.third) << int(row.code);
    }
}

// Bit 0 with bit 2 clear takes the constant of the first limit field; bit 2 takes both as addresses;
// bits 3 and 4 are two further switches; a limit that is off is not read.
TEST_F(GaugeRecords200, TheBarGraphScaleFlagsChooseItsLimits)
{
    using namespace BarGraphEditorFields;
    BarGraph constantFirst;
    constantFirst.typeByte = 0x03;
    constantFirst.scaleFlags = 0x19;
    auto first = Convert<BarGraphRecord>(kBarGraph, BarGraphBytes(constantFirst));
    EXPECT_EQ(LowerLimit(first), -10.0);
    EXPECT_EQ(UpperLimitEnabled(first), 0u);
    EXPECT_EQ(UpperLimit(first), 0.0);
    EXPECT_EQ(ExtraAddressEnabled(first), 1u);
    EXPECT_EQ(GraphOptionA(first), 1u);

    const uint32_t lower = KnownAddress(8, 255, 180, "D180");
    const uint32_t upper = KnownAddress(8, 255, 181, "D181");
    auto both = Convert<BarGraphRecord>(kBarGraph, BarGraphBytes(AddressLimitsGraph()));
    EXPECT_EQ(LimitsFromAddresses(both), 1u);
    EXPECT_EQ(LowerLimitAddress(both), lower);
    EXPECT_EQ(UpperLimitAddress(both), upper);
}

TEST_F(GaugeRecords200, ABarGraphWithoutBarsHasAnEmptyList)
{
    BarGraph stored;
    stored.bars.clear();
    stored.comment = "abcdef";
    stored.gauge = {100, 10, {1, {}, {}}};
    EXPECT_EQ(RecordSize(kBarGraph, BarGraphBytes(stored)), 24u + 92 + 4);
    BarGraphRecord preset;
    preset.m_Bars.Add(BarGraphBarEntry());
    preset.BarCount() = 1;
    auto bar = Convert<BarGraphRecord>(kBarGraph, BarGraphBytes(stored), preset);
    EXPECT_EQ(bar.m_Bars.GetSize(), 0);
    EXPECT_EQ(bar.BarCount(), 0u);
    auto atOrigin = Load(kBarGraph, BarGraphBytes(stored), 0, 0);
    ASSERT_TRUE(atOrigin);
    BarGraphRecord placed;
    atOrigin->ToEditorObject(placed);
    EXPECT_EQ(placed.m_EndPoint.x, 99); // a width of 100 at x 0
}

TEST_F(GaugeRecords200, EachKindAddsItsAddressesInStoredOrder)
{
    EXPECT_EQ(CrossReferenceNumbers(kMeter, MeterBytes({})), std::vector<uint32_t>{150});
    EXPECT_EQ(CrossReferenceNumbers(kPieChart, PieChartBytes({})), (std::vector<uint32_t>{11, 22}));
    EXPECT_EQ(CrossReferenceNumbers(kPotentioMeter, PotentioMeterBytes({})), std::vector<uint32_t>{160});
    EXPECT_EQ(CrossReferenceNumbers(kBarGraph, BarGraphBytes({})), (std::vector<uint32_t>{170, 31, 32}));
}

// Two records naming one address give the registry one entry with a use from each, under each comment.
TEST_F(GaugeRecords200, TwoRecordsNamingOneAddressShareItsEntry)
{
    Meter meter;
    meter.address = {1, 255, 31};
    auto first = Load(kMeter, MeterBytes(meter));
    auto second = Load(kBarGraph, BarGraphBytes({}));
    ASSERT_TRUE(first && second);
    CCrossRefRegistry registry;
    ASSERT_TRUE(first->AddCrossReferences(0, registry));
    ASSERT_TRUE(second->AddCrossReferences(0, registry));
    ASSERT_EQ(registry.TagUses().size(), 3u); // D31, D170 and D32
    EXPECT_EQ(registry.TagUses()[0]->m_Address.m_AddressNumber, 31u);
    ASSERT_EQ(registry.TagUses()[0]->m_Uses.size(), 2u);
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[0]->m_Text, "Gauge");
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[1]->m_Text, "Bars");
}

// Counts past their arrays, design lists past 20 and comments without their terminator refuse the
// record, so the screen load answers 0.
TEST_F(GaugeRecords200, RecordsBeyondTheirCapacityOrCutShortAreRefused)
{
    PieChart elevenSegments;
    elevenSegments.segments.assign(11, {{1, 255, 11}, 1, 1, 1});
    BarGraph elevenBars;
    elevenBars.bars.assign(11, {{1, 255, 31}, {}, 1});
    BarGraph countAboveBars;
    countAboveBars.barCountStored = 200;
    Meter longList;
    longList.gauge.designs.firstList.assign(21, 0x01000203u);
    PotentioMeter longLayerList;
    longLayerList.layers[1].secondList.assign(21, 0x01000203u);
    const std::string unterminated = MeterBytes({}).substr(0, 24 + 9) + "Gauge";
    const std::pair<int32_t, std::string> refused[] = {
        {kPieChart, PieChartBytes(elevenSegments)},
        {kBarGraph, BarGraphBytes(elevenBars)},
        {kBarGraph, BarGraphBytes(countAboveBars)},
        {kMeter, MeterBytes(longList)},
        {kPotentioMeter, PotentioMeterBytes(longLayerList)},
        {kMeter, unterminated},
        {kPieChart, AllButTheLastByte(PieChartBytes({}))},
        {kPotentioMeter, AllButTheLastByte(PotentioMeterBytes({}))},
        {kBarGraph, AllButTheLastByte(BarGraphBytes({}))},
    };
    for (const auto& [typeCode, bytes] : refused)
        EXPECT_TRUE(LoadFails(typeCode, bytes)) << typeCode << " of " << bytes.size() << " bytes";
}
} // namespace GaugeRecords200Test
