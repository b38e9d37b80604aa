/*
 * Builds the stored bytes of part types 21, 20, 23 and 14 and bundles them as goldens. Each writer
 * starts with Head, appends its fields in layout order, and shares GaugeBytes for the gauge block
 * and its lists, so the order of the calls is the layout itself. GaugesAndBarGraphs takes the
 * default values, passes their addresses through the caller's mapping, and only then turns them
 * into bytes. The type it names beside each string must be the one the writer gave to Head.
 */
#include "GaugeGoldens200.h"

#include "ExpectedBytes.h"

namespace GaugeGoldens200
{
namespace
{
const Address kDataPartAddress = {122, 0, 0};

// Takes 26 bytes in all, which the offsets passed to RecordText depend on: the meter's comment
// starts at 26 + 6 + 1 = 33 and the potentiometer's at 26 + 2 + 4 + 2 + 1 = 35.
void Head(ExpectedBytes& bytes, uint8_t storedType)
{
    PartGoldens200::PartHeader(bytes, kDataPartAddress, 0);
    bytes.U8(0).U8(storedType);
}

// A comment padded to a multiple of four counted from the record's first byte, where it starts at offset.
void RecordText(ExpectedBytes& bytes, const std::string& text, size_t offset)
{
    // Gauge at offset 33 ends at 33 + 5 + 1 = 39 and gets one byte of padding; Knob at 35 ends at
    // 40 and gets none. The outer remainder is what turns a padding of 4 into 0.
    const size_t used = offset + text.size() + 1;
    bytes.Raw(text).U8(0).Field("", (4 - used % 4) % 4);
}

void Lists(ExpectedBytes& bytes, const std::vector<uint32_t>& first, const std::vector<uint32_t>& second)
{
    for (const auto* list : {&first, &second})
        for (const uint32_t item : *list)
            bytes.U32(item);
}

void GaugeBytes(ExpectedBytes& bytes, const Gauge& gauge)
{
    const Designs& designs = gauge.designs;
    bytes.U8(0).Field("", 3).I16(gauge.width).I16(gauge.height).U16(designs.number).U32(0);
    // The counts come from the lists, so the two agree, but each is a single byte: a list of 256
    // items would be stored with count 0.
    bytes.U8(static_cast<uint8_t>(designs.firstList.size()))
        .U8(static_cast<uint8_t>(designs.secondList.size()));
    Lists(bytes, designs.firstList, designs.secondList);
}

void LimitBytes(ExpectedBytes& bytes, const Limit& limit, bool fromAddress)
{
    if (fromAddress)
        PartGoldens200::AddressBytes(bytes, limit.address);
    else
        bytes.U32(limit.constant).U32(0);
}

// A negative number means the list's real count. Zero or more is stored as given, which lets a
// test announce more or fewer entries than follow.
uint8_t StoredCount(int stored, size_t actual)
{
    return static_cast<uint8_t>(stored >= 0 ? stored : static_cast<int>(actual));
}
} // namespace

std::string MeterBytes(const Meter& meter)
{
    ExpectedBytes bytes;
    Head(bytes, 21);
    bytes.Field("", 6).U8(meter.firstColour);
    RecordText(bytes, meter.comment, 33);
    bytes.U8(meter.mode).U8(meter.typeByte).U8(meter.secondColour).U8(0);
    bytes.U32(meter.firstRange).U32(meter.secondRange);
    PartGoldens200::AddressBytes(bytes, meter.address);
    for (const int16_t side : meter.textArea)
        bytes.I16(side);
    bytes.U8(meter.thirdColour).Field("", 3);
    GaugeBytes(bytes, meter.gauge);
    return bytes.Bytes();
}

std::vector<Segment> TwoSegments()
{
    return {{{1, 255, 11}, 3, 4, 2}, {{2, 255, 22}, 5, 6, 9}};
}

std::vector<Bar> TwoBars()
{
    return {{{1, 255, 31}, {2, 3, 4, 5}, 2}, {{2, 255, 32}, {6, 7, 8, 9}, 9}};
}

std::string PieChartBytes(const PieChart& chart)
{
    ExpectedBytes bytes;
    Head(bytes, 20);
    bytes.Field("", 6).PaddedText(chart.comment);
    bytes.U8(StoredCount(chart.segmentCountStored, chart.segments.size())).U8(chart.mode).U8(chart.typeByte);
    bytes.Field("", 9);
    GaugeBytes(bytes, chart.gauge);
    for (const Segment& segment : chart.segments)
    {
        PartGoldens200::AddressBytes(bytes, segment.address);
        bytes.U8(segment.firstColour).U8(segment.secondColour).U8(segment.pattern).Field("", 5);
    }
    return bytes.Bytes();
}

std::string PotentioMeterBytes(const PotentioMeter& meter)
{
    ExpectedBytes bytes;
    Head(bytes, 23);
    bytes.U16(0).U32(meter.flagValue).I16(meter.knobNumber).U8(0);
    RecordText(bytes, meter.comment, 35);
    bytes.U8(meter.switchValue).U8(meter.typeByte).U8(meter.partColour).U8(0);
    bytes.U32(meter.firstRange).U32(meter.secondRange);
    PartGoldens200::AddressBytes(bytes, meter.address);
    bytes.Field("", 4).I16(meter.blockX).I16(meter.blockY);
    GaugeBytes(bytes, meter.gauge);
    bytes.U8(meter.secondColour).Field("", 3);
    for (const Layer& layer : meter.layers)
        PartGoldens200::StateBlockBytes(bytes, layer);
    return bytes.Bytes();
}

std::string BarGraphBytes(const BarGraph& graph)
{
    ExpectedBytes bytes;
    Head(bytes, 14);
    bytes.U16(0).U32(graph.flagValue).U8(graph.firstColour).Field("", 3);
    bytes.PaddedText(graph.comment);
    bytes.U8(StoredCount(graph.barCountStored, graph.bars.size()))
        .U8(graph.direction)
        .U8(graph.typeByte)
        .U8(0);
    bytes.U32(graph.thirdValue).U32(0).U32(graph.secondValue).U32(0).U32(graph.firstValue).U32(0);
    bytes.U8(graph.scaleFlags).Field("", 3);
    // One bit decides for both limits: flags 0x03 store constants, 0x07 addresses. The second
    // limit is written before the first.
    const bool fromAddresses = (graph.scaleFlags & 0x04) != 0;
    LimitBytes(bytes, graph.secondLimit, fromAddresses);
    LimitBytes(bytes, graph.firstLimit, fromAddresses);
    PartGoldens200::AddressBytes(bytes, graph.address);
    bytes.Field("", 4);
    GaugeBytes(bytes, graph.gauge);
    for (const Bar& bar : graph.bars)
    {
        bytes.Field("", 4);
        PartGoldens200::AddressBytes(bytes, bar.address);
        bytes.Field("", 4).U8(bar.colours[0]).U8(bar.colours[1]).U8(0).U8(bar.pattern).Field("", 4);
        bytes.U8(bar.colours[2]).U8(bar.colours[3]).Field("", 6);
    }
    return bytes.Bytes();
}

BarGraph AddressLimitsGraph()
{
    BarGraph graph;
    graph.scaleFlags = 0x07;
    graph.firstLimit.address = {8, 255, 180};
    graph.secondLimit.address = {8, 255, 181};
    return graph;
}
} // namespace GaugeGoldens200

namespace golden200
{
std::vector<golden260::StoredPart> GaugesAndBarGraphs(const PartGoldens200::OnDevice& on)
{
    using namespace GaugeGoldens200;
    Meter meter;
    meter.address = on(meter.address);
    PieChart pie;
    for (Segment& segment : pie.segments)
        segment.address = on(segment.address);
    // Copied after the addresses are mapped, so the variant differs from the pie chart above only
    // in its segments.
    PieChart noSegments = pie;
    noSegments.segments.clear();
    PotentioMeter knob;
    knob.address = on(knob.address);
    BarGraph constantLimits;
    BarGraph addressLimits = AddressLimitsGraph();
    for (BarGraph* graph : {&constantLimits, &addressLimits})
    {
        graph->address = on(graph->address);
        if (on.moved)
            graph->firstValue = graph->secondValue; // the base value within the minimum and maximum
        for (Bar& bar : graph->bars)
            bar.address = on(bar.address);
    }
    addressLimits.firstLimit.address = on(addressLimits.firstLimit.address);
    addressLimits.secondLimit.address = on(addressLimits.secondLimit.address);
    // The default 0xFFFFFFF6 is -10 only as a signed number; as an unsigned one it is 4294967286,
    // far above the upper limit of 500.
    if (on.moved)
        constantLimits.firstLimit = {10}; // the lower limit below the upper one, of the unsigned type
    // Copied last, so it keeps the mapped address and the changed values.
    BarGraph noBars = constantLimits;
    noBars.bars.clear();
    constexpr uint8_t kDataPart = 2;
    return {{MeterBytes(meter), kDataPart, 21},
            {PieChartBytes(pie), kDataPart, 20},
            {PieChartBytes(noSegments), kDataPart, 20},
            {PotentioMeterBytes(knob), kDataPart, 23},
            {BarGraphBytes(constantLimits), kDataPart, 14},
            {BarGraphBytes(addressLimits), kDataPart, 14},
            {BarGraphBytes(noBars), kDataPart, 14}};
}
} // namespace golden200
