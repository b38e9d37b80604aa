// The logging-settings file of format 4.10 as its layout table gives it, field by field, never by the
// code under test, with the address, value and text item steps of its layout.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ExpectedBytes.h"

namespace golden410
{
// An address reference out of use, and one in use at device 1 of the number.
ExpectedBytes& Empty(ExpectedBytes& bytes);
ExpectedBytes& Ref(ExpectedBytes& bytes, uint32_t number);
// A 16-bit constant in its 8-byte value.
ExpectedBytes& Value16(ExpectedBytes& bytes, uint16_t value);
// The bytes of a text item: its 4-byte head and the text padded to four.
uint32_t ItemSize(const std::string& text);
// What the file's header and column texts take from the installation, and how an address of device 1
// is stored. The defaults are the tests' surroundings: no label file (every caption empty), the
// string double's "text N" column texts, the address texts "D<number>", word addresses with bit 255.
struct LoggingTexts
{
    std::string project = "PRJ";
    // the label file's caption of a section's key; empty when none
    std::function<std::string(const std::string& section, const std::string& key)> caption;
    std::vector<std::string> alarmColumns; // user-interface texts 40059 to 40068; empty: "text N"
    std::map<uint32_t, std::string> addressTexts; // by address number; missing: "D<number>"
    uint8_t wordBit = 255;                        // the bit byte of a word address
};

// Entry 2 in use: fixed period 3600 s, source D100, first optional address D101, title "Log", items
// "A" (type 0) and "Temp" (type 4, shown); every other entry out of use; operation log off; an alarm
// log of `groups` groups with one address each (D102 for all), or with one a channel; no channels
// of the channel block. The headers name the project.
std::string LoggingSettingsFile(uint8_t groups = 0, bool perChannel = false,
                                const std::string& project = "PRJ");
// The same file of these alarm groups and texts.
struct LoggingFile
{
    uint8_t groups = 0;
    bool perChannel = false;
    LoggingTexts texts;
};
std::string LoggingSettingsFile(const LoggingFile& file);
// The address numbers of device 1 whose texts the headers hold.
std::vector<uint32_t> HeaderAddresses(const LoggingFile& file);
} // namespace golden410
