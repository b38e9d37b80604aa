// The stored bytes of the format-2.00 message display and message switch, field by field from their
// layout tables (ExpectedBytes), never from a reader, each from the values a test varies.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PartGoldens200.h"

namespace MessageGoldens200
{
using PartGoldens200::Address;

// The style block both kinds share (the display's without its four counting bytes).
struct MessageStyle
{
    uint8_t firstColour = 3;
    uint8_t secondColour = 4;
    uint8_t fontType = 2;
    uint8_t fontCode = 1;
    uint8_t textStyle = 2;
    uint8_t horizontalScale = 2;
    uint8_t verticalScale = 3;
    int16_t width = 60;
    int16_t height = 20;
    uint16_t designNumber = 5;
    std::vector<uint32_t> firstList = {0x01000203u};
    std::vector<uint32_t> secondList = {};
};

struct MessageSource
{
    Address address;
    uint8_t code;
};

struct MessageDisplay
{
    std::string comment = "Messages";
    uint32_t flagValue = 1;
    uint8_t textPosition = 1;
    MessageStyle style;
    std::vector<MessageSource> sources = {{{5, 255, 100}, 2}, {{5, 255, 101}, 1}};
    std::vector<std::string> texts = {"a\\b", "c", "d"};
    uint8_t controlFlags = 0x07;
    uint8_t thirdColour = 6;
    uint8_t fourthColour = 7;
    Address firstControl = {6, 255, 200};
    Address secondControl = {7, 255, 300};
    int sourceCountStored = -1; // -1: the sources' own count
};
std::string MessageDisplayBytes(const MessageDisplay& display);

struct SwitchState
{
    uint8_t firstColour;
    uint8_t secondColour;
    uint8_t flag;
    std::string text;
};

struct MessageSwitch
{
    std::string comment = "Switch";
    uint16_t count = 9; // at offset 26
    uint8_t textPosition = 0;
    uint8_t switchMode = 1;
    Address address = {5, 255, 110};
    MessageStyle style;
    std::vector<SwitchState> states = {{1, 2, 1, "Off"}, {8, 9, 3, "Running"}};
    int stateCountStored = -1; // -1: the states' own count
};
std::string MessageSwitchBytes(const MessageSwitch& messages);
} // namespace MessageGoldens200
