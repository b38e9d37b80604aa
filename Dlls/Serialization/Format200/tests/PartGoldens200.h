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

// The stored number of an address on a device that counts in decimal or octal: its digits, each a
// hexadecimal digit of the number (D60 is stored as 0x60), as the device manager numbers such a device's
// addresses. 0x3C would be no address of a decimal device, which refuses it.
constexpr uint32_t DeviceDigits(uint32_t number)
{
    return number < 10 ? number : DeviceDigits(number / 10) * 16 + number % 10;
}
static_assert(DeviceDigits(300) == 0x300 && DeviceDigits(60) == 0x60 && DeviceDigits(7) == 7, "DeviceDigits");

// A golden's address as it stands, or its number as the device given counts it: the shape in which a
// generated project's controller of that one word device takes every address the goldens name. The
// stored station-and-bit value stays the golden's (255, the whole word) for a word field; a bit field
// takes bit 0 of its word. Moved, the parts also hold the values the older editor's pages take (a
// generated project's parts, not the goldens' edge cases).
struct OnDevice
{
    bool moved = false;
    uint8_t device = 0;
    // The alarm list's screen numbers, one an alarm bit: the first entry's first three bits and the
    // second entry's first, and every other bit's (the goldens': numbers of no screen, -1 in the others).
    std::array<int16_t, 3> alarmScreens = {8, 2, 30};
    int16_t noAlarmScreen = -1;
    // The picture display's pictures: the first one's size is the converted part's.
    std::vector<int16_t> displayedPictures = {3, 300, 7};
    // The fixed-value flags and bytes of the calendar without a design, an alarm that its fixed values
    // time (the goldens': none).
    uint8_t clockAlarmFlags = 0;
    std::array<uint8_t, 7> clockAlarmBytes = {};
    Address operator()(const Address& address) const
    {
        return moved ? Address{device, address.station, DeviceDigits(address.number)} : address;
    }
    Address Bit(const Address& address) const
    {
        return moved ? Address{device, 0, DeviceDigits(address.number)} : address;
    }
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
// Two channels of their own colours, lines and marks (out of line: the optimiser's uninitialised-use
// check misreads a default member list of aggregates).
std::vector<TrendChannel> TwoTrendChannels();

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
    std::vector<TrendChannel> channels = TwoTrendChannels();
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

// A state block as stored (also a potentiometer's second and third layer): 32 bytes, its lists and a
// 24-byte reserved tail.
void StateBlockBytes(ExpectedBytes& bytes, const SelectorState& state);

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
    int16_t switchX = 0; // the header's two values at offsets 12 and 14
    int16_t switchY = 0;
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

// The 24-byte part header every command starts with.
std::string CommandHeaderBytes(const Address& address, uint8_t commandModeFlag = 0);

// The 8-byte kind block every button and command tail starts with, and the comment after it.
struct KindBlock
{
    std::string comment = "Act";
    uint8_t storedType = 51;
    int16_t count = 0;
    uint32_t flagValue = 0;
};

// The bit button's, key button's and bit command's tail.
struct ActionTail
{
    KindBlock kind;
    uint8_t actionFlags = 0; // bit 4 tells the screen document a bit operation
    uint8_t keyMark = 0;     // byte 2 of the action block: 1 tells the screen document a key button
    int32_t code = 0;        // the action code, or the key code
    Address bit = {6, 255, 60};
    std::array<uint8_t, 4> option = {};
};
std::string ActionTailBytes(const ActionTail& tail);

// The screen button's and screen command's tail: the block of the stored type (50 target; 70 x, y,
// target; 71 target), or none for another type.
struct ScreenTail
{
    KindBlock kind = {"Go", 50, 0, 0};
    int16_t target = 1;
    int16_t x = 0;
    int16_t y = 0;
};
std::string ScreenTailBytes(const ScreenTail& tail);

// The word button's and word command's tail; the kind block's stored type is the function. Function 51
// stores typeByte and constant; 52 the copy mode, the source and the target; 56 and 57 typeByte, the
// operation code, the source, the operand (an address, or the constant in its first four bytes) and
// the target. Another function stores nothing after the comment.
struct WordTail
{
    KindBlock kind = {"Word", 51, 0, 0};
    uint8_t typeByte = 1;
    uint32_t constant = 0;
    uint8_t copyMode = 1;
    uint8_t operation = 1;
    Address source = {3, 255, 30};
    Address operandAddress = {4, 255, 40};
    bool operandIsAddress = false;
    Address target = {5, 255, 50};
};
std::string WordTailBytes(const WordTail& tail);
} // namespace PartGoldens200
