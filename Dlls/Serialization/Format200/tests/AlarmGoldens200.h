// The stored bytes of the format-2.00 alarm list display and alarm log, field by field from their layout
// tables (ExpectedBytes), never from a reader, each from the values a test varies; and the two kinds as
// parts of a screen for the generated project.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Format260/tests/Goldens260.h"
#include "InputGoldens200.h"
#include "PartGoldens200.h"

namespace AlarmGoldens200
{
using InputGoldens200::Designs;
using PartGoldens200::Address;

struct AlarmEntry
{
    uint16_t firstMask = 0;
    uint16_t secondMask = 0;
    Address address = {};
    std::array<int16_t, 16> values = {};
};

struct AlarmListDisplay
{
    std::string comment = "Alarms";
    uint16_t count = 3;
    uint32_t flagValue = 1;
    int16_t designNumber = -2;
    uint8_t listSwitch = 1;
    uint8_t colours[3] = {3, 4, 5};
    uint8_t textStyle = 1;
    uint8_t horizontalScale = 2;
    uint8_t verticalScale = 3;
    Address listAddress = {5, 255, 100};
    uint16_t rowSetting = 7;
    uint8_t firstOption = 1;
    uint8_t secondOption = 1;
    uint8_t modeCode = 2;
    uint8_t thirdOption = 1;
    uint8_t entryMode = 1;
    uint8_t fourthOption = 2;
    std::vector<AlarmEntry> entries = {
        {0x0005, 0x8001, {6, 255, 200}, {-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {0xFFFF, 0x0000, {7, 255, 300}, {100, -200}},
    };
    int16_t width = 120;
    int16_t height = 80;
    Designs designs = {9, {0x01000203u}, {0x04000506u, 0x07000809u}};
    uint8_t valueCode = 2;
    uint8_t valueSwitch = 1;
    int16_t firstValue = -30;
    int16_t secondValue = 40;
};
std::string AlarmListDisplayBytes(const AlarmListDisplay& display);

struct ColumnGroup
{
    uint8_t value = 1;
    uint8_t flags = 0;
    std::string text;
};

struct AlarmLog
{
    std::string comment = "Log";
    uint16_t count = 4;
    uint32_t flagValue = 1;
    int16_t designNumber = 6;
    uint8_t logSwitch = 1;
    uint8_t colours[6] = {1, 20, 24, 28, 247, 9};
    uint8_t fontCode = 3;
    uint8_t textStyle = 2;
    uint8_t horizontalScale = 4;
    uint8_t verticalScale = 8;
    uint16_t rowSetting = 12;
    uint8_t rowMode = 1;
    uint8_t optionFlags = 0x04;
    uint16_t firstPosition = 300;
    uint16_t secondPosition = 200;
    // bytes a later format's longer log block holds after the 56 (none in format 2.00)
    std::string logTail;
    std::array<ColumnGroup, 6> groups = {{{2, 0x19, "Date"},
                                          {3, 0x00, "Time"},
                                          {4, 0x02, "Message"},
                                          {5, 0x23, "State"},
                                          {6, 0x01, "Fifth text"},
                                          {7, 0x01, "Sixth"}}};
    int16_t width = 200;
    int16_t height = 100;
    Designs designs = {11, {0x01000203u, 0x0A000B0Cu}, {}};
};
std::string AlarmLogBytes(const AlarmLog& log);
} // namespace AlarmGoldens200

namespace golden200
{
// The alarm list display and the alarm log of the defaults above as parts of a screen: category 2, their
// stored types 29 and 31, the index entry at the record's first byte. The list's entry values are the
// screens its alarms open (OnDevice's alarm screens).
std::vector<golden260::StoredPart> AlarmParts(const PartGoldens200::OnDevice& on = {});
} // namespace golden200
