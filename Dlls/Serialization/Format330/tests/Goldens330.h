// The format-3.30 goldens several tests share, field by field from the layout tables of the project
// and logging-settings files, never from the code under test: the binary project file of the settings the
// project-file tests design, and the logging-settings file of the settings the logging tests design.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "LoggingDesignNumbers.h"

namespace golden330
{
// A station entry of the project file: its 8-character text, level, value and 16-byte text.
struct Station
{
    std::string text;
    uint8_t level;
    uint16_t value;
    std::string secondText;
};

// The project script block and its trigger: switched off (flag word 0, the fresh image's zeros) or
// script 12 on a value condition of 2.7, kept as its whole part times ten.
enum class Script
{
    Off,
    OnValue27
};

// Project "Line" of version 3.30 with a value in every field whose conversion the tables give, the
// stations given, the model byte given.
std::string ExpectedImage(const std::vector<Station>& stations, Script script, uint8_t model = 21);

// The logging list's own address D300 with its flags; entry 1 in use sampling by a trigger bit D100
// from D101 with its first (D102), second (D103) and fourth extra addresses and the further flag, two
// items (type 0 number 5, type 4 marked number 6); entry 2 in use at a fixed period of 250 from D101;
// the other entries out of use, one default item each; an alarm log of `groups` groups with one
// address each (D500 for the first), the first alarm address D400, the values 1, 2, 3 and 20, the
// first group's bits valued 100 to 115; the addresses' numbers those given, by their places.
std::string LoggingSettingsFile(uint8_t groups, const LoggingDesignNumbers& numbers = LoggingDesignNumbers());
} // namespace golden330
