// The stored bytes of the format-2.00 part records, field by field from the layout tables of their
// kinds (ExpectedBytes), never from a reader: the 24-byte part header, the timer, the trend chart and
// the selector switch, each from the few values a test varies.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ExpectedBytes;

namespace PartGoldens200
{
struct Address
{
    uint8_t device = 0;
    uint16_t station = 255;
    uint32_t number = 0;
};

// An address as stored (device, a zero byte, station, number), and the 24-byte part header.
void AddressBytes(ExpectedBytes& bytes, const Address& address);
void PartHeader(ExpectedBytes& bytes, const Address& address, uint8_t commandModeFlag, uint16_t count = 0);

struct Timer
{
    std::string comment = "Timer";
    uint8_t commandModeFlag = 0;
    uint16_t count = 0;           // the header's count
    uint16_t firstBlockCount = 0; // the first timer block's value at offset 2
    Address address = {5, 255, 100};
    int16_t firstValue = 7;
    uint16_t secondValue = 300;
};
std::string TimerBytes(const Timer& timer);

struct TrendChannel
{
    uint8_t number;
    uint8_t colour;
    uint8_t lineCode;
    uint8_t markCode;
};

struct TrendChart
{
    std::string comment = "Trend";
    uint8_t mode = 0;
    uint8_t lineStyle = 1;
    uint8_t colour = 3;
    Address single = {7, 255, 70};
    uint16_t rangeValue = 120;
    uint8_t rangeByte = 9;
    uint32_t lower = 10;
    uint32_t upper = 0xFFFFFFF0u;
    uint8_t threeAddresses = 1;
    std::array<Address, 3> addresses = {{{1, 255, 11}, {2, 255, 22}, {3, 255, 33}}};
    std::vector<TrendChannel> channels = {{1, 4, 3, 2}, {2, 5, 9, 4}};
    uint16_t width = 200;
    uint16_t height = 100;
    uint16_t designNumber = 12;
    std::vector<uint32_t> firstList = {0x01000203u};
    std::vector<uint32_t> secondList = {};
    int channelCountStored = -1; // -1: the channels' own count
};
std::string TrendChartBytes(const TrendChart& chart);

// A state block: its offsets from the anchor, its design number and its two lists.
struct SelectorState
{
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    int16_t left = 0;
    uint16_t designNumber = 0;
    std::vector<uint32_t> firstList = {};
    std::vector<uint32_t> secondList = {};
};

struct SelectorSwitch
{
    std::string comment = "Switch";
    uint32_t mode = 0;
    int16_t width = 40;
    int16_t height = 30;
    uint16_t designNumber = 21;
    std::vector<uint32_t> firstList = {0x05000102u};
    std::vector<uint32_t> secondList = {};
    // the state blocks the mode stores, in stored order
    std::vector<SelectorState> states = {};
    std::array<std::string, 3> labels = {"Left", "Mid", "Right"};
    std::array<uint8_t, 3> labelColours = {4, 5, 6};
    std::array<uint32_t, 3> addressValues = {0, 0x0100, 0};
    std::array<Address, 3> addresses = {{{1, 255, 41}, {1, 255, 42}, {1, 255, 43}}};
    bool storesThirdAddress = false;
    uint8_t finalColour = 9;
};
std::string SelectorSwitchBytes(const SelectorSwitch& selector);
struct Button
{
    int16_t width = 10;
    int16_t height = 8;
    uint8_t flags = 0;
    uint8_t flagByte = 1;
    Address address = {4, 255, 80};
    int16_t firstNumber = 5;
    int16_t secondNumber = 6;
    uint8_t designMode = 1;
    uint8_t displayMode = 1;
    std::vector<uint32_t> firstList = {0x11002233u};
    std::vector<uint32_t> secondList = {};
    uint8_t firstColour = 2;
    uint8_t secondColour = 3;
    uint8_t fontType = 1;
    uint8_t fontCode = 1;
    uint8_t textStyle = 1;
    uint8_t horizontalScale = 1;
    uint8_t verticalScale = 1;
    std::string firstText = "Off";
    std::string secondText = "On!!";
};
// The button head every button kind starts with; the kinds add their tails behind it.
std::string ButtonBytes(const Button& button);
} // namespace PartGoldens200
