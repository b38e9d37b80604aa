// The stored bytes of the format-2.00 meter, pie chart, potentiometer and bar graph, field by field from
// their layout tables (ExpectedBytes), never from a reader, each from the values a test varies; and the
// goldens of every layout branch as stored parts for a generated screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Goldens260.h"
#include "InputGoldens200.h"

namespace GaugeGoldens200
{
using InputGoldens200::Designs;
using InputGoldens200::Limit;
using PartGoldens200::Address;

// The 16-byte gauge block (width, height, design number, both counts) and its two lists.
struct Gauge
{
    int16_t width = 80;
    int16_t height = 60;
    Designs designs = {14, {0x01000203u}, {0x04000506u}};
};

struct Meter
{
    std::string comment = "Gauge";
    uint8_t firstColour = 2;
    uint8_t mode = 2;
    uint8_t typeByte = 0x03; // data type code 3, a signed word
    uint8_t secondColour = 4;
    uint32_t firstRange = 0xFFFFFFFFu;
    uint32_t secondRange = 1000;
    Address address = {5, 255, 150};
    // the text area's left, top, right and bottom (not read by format 2.00)
    std::array<int16_t, 4> textArea = {};
    uint8_t thirdColour = 6;
    Gauge gauge;
};
std::string MeterBytes(const Meter& meter);

struct Segment
{
    Address address;
    uint8_t firstColour = 0;
    uint8_t secondColour = 0;
    uint8_t pattern = 0;
};

// Two segments of their own addresses, colours and patterns. (A list built here rather than in the
// member's braces, which GCC 12's optimiser takes for uninitialised and warns of.)
std::vector<Segment> TwoSegments();

struct PieChart
{
    std::string comment = "Pie";
    uint8_t mode = 2;
    uint8_t typeByte = 0x0A; // data type code 10
    Gauge gauge = {70, 70, {16, {0x07000809u}, {}}};
    std::vector<Segment> segments = TwoSegments();
    int segmentCountStored = -1; // -1: the segments' own count
};
std::string PieChartBytes(const PieChart& chart);

// A second or third layer: its place relative to the anchor, its design number and lists, stored as a
// selector switch's state block.
using Layer = PartGoldens200::SelectorState;

struct PotentioMeter
{
    std::string comment = "Knob";
    uint32_t flagValue = 1;
    int16_t knobNumber = 33;
    uint8_t switchValue = 1;
    uint8_t typeByte = 0x0A; // data type code 10, an unsigned 32-bit word
    uint8_t partColour = 7;
    uint32_t firstRange = 0xFFFFFFFFu;
    uint32_t secondRange = 5;
    Address address = {6, 255, 160};
    // the block after the address: 4 bytes not read, then a point format 2.20 checks against the screen
    int16_t blockX = 0;
    int16_t blockY = 0;
    Gauge gauge = {50, 40, {17, {0x0A000B0Cu}, {}}};
    uint8_t secondColour = 8;
    std::array<Layer, 2> layers = {
        {{-4, 60, 45, -6, 18, {0x0D000E0Fu}, {}}, {2, 30, 20, 3, 19, {}, {0x01020304u}}}};
};
std::string PotentioMeterBytes(const PotentioMeter& meter);

struct Bar
{
    Address address;
    std::array<uint8_t, 4> colours =
        {}; // the first to fourth colour numbers, at bar block bytes 4, 5, 12, 13
    uint8_t pattern = 0;
};

// Two bars of their own addresses, colours and patterns (built apart, as the segments).
std::vector<Bar> TwoBars();

struct BarGraph
{
    std::string comment = "Bars";
    uint32_t flagValue = 1;
    uint8_t firstColour = 3;
    uint8_t direction = 2;
    uint8_t typeByte = 0x0A; // data type code 10
    uint32_t thirdValue = 0xFFFFFFFFu;
    uint32_t secondValue = 10;
    uint32_t firstValue = 5;
    uint8_t scaleFlags = 0x03;
    Limit secondLimit = {500};
    Limit firstLimit = {0xFFFFFFF6u};
    Address address = {7, 255, 170};
    Gauge gauge = {100, 50, {15, {0x01000203u}, {}}};
    std::vector<Bar> bars = TwoBars();
    int barCountStored = -1; // -1: the bars' own count
};
std::string BarGraphBytes(const BarGraph& graph);
// The graph with both limits turned on and taken from addresses: D180 (8, 255, 180) and D181.
BarGraph AddressLimitsGraph();
} // namespace GaugeGoldens200

namespace golden200
{
// A golden of each of these kinds and of each branch that changes its layout: a meter, a pie chart with
// two segments and one with none, a potentiometer, a bar graph with constant limits, one with limits
// from addresses and one without bars; each a data part of category 2 under its stored type.
std::vector<golden260::StoredPart> GaugesAndBarGraphs(const PartGoldens200::OnDevice& on = {});
} // namespace golden200
