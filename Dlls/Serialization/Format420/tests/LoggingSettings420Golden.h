// The Seva format-4.20 logging-settings file of a few designed settings, built field by field from
// the layout's tables, never by the code under test: the 4.10 file with the outputs' records and
// file-name pairs, the sections' lengths counting them, each alarm channel's unit followed by its
// address.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace golden420
{
// The designed settings: the first entry in use (period 60 s of source D100, file names "LOGA" and
// "B", the period option, the fifth and sixth address switches on D101 and D102, title "Log", one
// column "A"); with `logged`, the operation log on in its first mode with its first file name "OP"
// and the alarm log's first file name "AL"; the alarm channels of one address each. No caption file
// (every caption empty).
struct LoggingShape
{
    bool entry = true;
    bool logged = false;
    uint8_t channels = 2;
    // The general block's fourth value, the log samples allocated (the layout's default is 8944).
    uint16_t sampleCount = 0;
    // An address's device, bit byte (255 a whole word) and number.
    struct Place
    {
        uint8_t device;
        uint8_t bit;
        uint32_t number;
    };
    // Where an address the designed settings name on device 1 (the entry's D100, D101 and D102) stands
    // instead, by its number; missing: device 1, a whole word.
    std::map<uint32_t, Place> otherDevices;
    // The alarm channels' one address each, in channel order; missing: the default address (none).
    std::vector<Place> channelAddresses;
    std::string project = "PRJ";
    std::string version = "0.0000"; // the project's version as the headers write it
    // the user-interface text of a number (the file names' suffix, the column texts); empty: "text N"
    std::function<std::string(uint32_t number)> uiText;
};

std::string LoggingSettingsFile(const LoggingShape& shape = LoggingShape());
// The numbers of the user-interface texts the file takes.
std::vector<uint32_t> LoggingUiTextNumbers();
} // namespace golden420
