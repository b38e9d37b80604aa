// The stored bytes of the format-2.00 numeric display, numeric input and character input, field by
// field from their layout tables (ExpectedBytes), never from a reader, each from the values a test
// varies.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PartGoldens200.h"

namespace InputGoldens200
{
using PartGoldens200::Address;

// A limit field: with the limits from addresses its address, else its first four bytes a constant.
struct Limit
{
    uint32_t constant = 0;
    Address address = {};
};

struct Font
{
    uint8_t type = 1;
    uint8_t code = 1;
    uint8_t textStyle = 0;
    uint8_t horizontalScale = 1;
    uint8_t verticalScale = 1;
};

// Made by a constructor rather than as an aggregate: the optimiser of GCC 12 takes an aggregate's
// empty list nested in another part's defaults for an uninitialised vector and warns.
struct Designs
{
    Designs(uint16_t designNumber = 0, std::vector<uint32_t> first = {}, std::vector<uint32_t> second = {})
        : number(designNumber), firstList(std::move(first)), secondList(std::move(second))
    {
    }

    uint16_t number;
    std::vector<uint32_t> firstList;
    std::vector<uint32_t> secondList;
};

struct NumDisplay
{
    std::string comment = "Value";
    uint32_t flagValue = 1;
    uint8_t textPosition = 1;
    Address address = {5, 255, 100};
    uint8_t typeByte = 0x12; // data type code 2 with the type flag
    uint8_t optionFlags = 0x04;
    uint8_t digitCount = 2;
    uint8_t secondDigitCount = 6;
    uint8_t firstColour = 3;
    Font font = {2, 1, 1, 2, 3};
    uint8_t limitFlags = 0x03;
    Limit secondLimit = {500};
    Limit firstLimit = {0xFFFFFFF6u}; // -10 as a signed word
    Address secondAddress = {6, 255, 200};
    int16_t width = 40;
    int16_t height = 20;
    Designs designs = {9, {0x01000203u}, {0x04000506u, 0x07000809u}};
    Address thirdAddress = {7, 255, 300};
    uint8_t partColour = 4;
    uint8_t secondColour = 5;
};
std::string NumDisplayBytes(const NumDisplay& display);

struct NumInput
{
    std::string comment = "Input";
    uint32_t flagValue = 1;
    int16_t width = 40;
    int16_t height = 20;
    uint8_t digitCount = 1;
    uint8_t secondDigitCount = 5;
    uint8_t typeByte = 0x0A; // data type code 10
    uint8_t optionFlags = 0x04;
    uint8_t firstColour = 3;
    uint8_t partColour = 4;
    uint8_t textPosition = 0;
    uint8_t thirdColour = 28;
    uint8_t firstSwitch = 1;
    uint8_t secondSwitch = 1;
    uint16_t settings[3] = {1000, 12, 34};
    Font font = {2, 1, 2, 4, 2};
    Address address = {5, 255, 110};
    Address secondAddress = {6, 255, 210};
    Designs designs = {8, {0x01000203u}, {}};
    uint8_t firstCode = 1;
    uint8_t secondCode = 2;
    uint8_t limitFlags = 0x03;
    Limit secondLimit = {90};
    Limit firstLimit = {10};
};
std::string NumInputBytes(const NumInput& input);

struct ChrInput
{
    std::string comment = "Text";
    uint32_t flagValue = 1;
    int16_t width = 40;
    int16_t height = 20;
    uint8_t firstCount = 16;
    uint8_t secondCount = 8;
    uint8_t firstColour = 3;
    uint8_t partColour = 4;
    uint8_t textPosition = 0;
    uint8_t inputSwitch = 1;
    uint16_t settings[3] = {1000, 12, 34};
    Font font = {2, 1, 0, 1, 1};
    Address address = {5, 255, 120};
    uint8_t thirdColour = 28;
    uint8_t option = 7;
    Designs designs = {6, {0x01000203u}, {0x04000506u, 0x07000809u}};
    uint8_t firstSwitch = 1;
    uint8_t secondSwitch = 3;
    uint8_t secondAddressUsed = 1;
    Address secondAddress = {6, 255, 220};
};
std::string ChrInputBytes(const ChrInput& input);
} // namespace InputGoldens200
