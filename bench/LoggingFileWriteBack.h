// What a format-4.10 logging-settings file written back through the 4.10 serializer may rightly
// differ in from the generated file it was read from, one row per rule, each with its reason. A rule
// changes one input of the file's layout (a text it takes, a byte of its addresses), never bytes at
// an offset, as a text of another length moves every later section: the generated file's layout with
// every rule applied gives the bytes the write-back must hold, byte for byte.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LoggingSettings410Golden.h"

namespace LoggingFileWriteBack
{
struct Rule
{
    const char* name;
    const char* reason;
    bool conversionOnly; // a rule of the 4.70 files, which only a converted project's settings passed through
};

// The rules, in the order they are applied.
const std::vector<Rule>& Rules();
// The rules of the logging numbers and of the alarm group code 2, which the settings' fields follow
// too.
const Rule& LoggingNumbersRule();
const Rule& GroupCodeRule();

// What the rules take from the writer's surroundings.
struct Context
{
    std::map<uint32_t, std::string> addressTexts; // the device manager's compact text of device 1's addresses
    std::set<uint8_t> bitDevices;                 // the devices that count in bits
};

// The generated file's layout with the rules applied; the conversion-only rules when the settings
// passed through the 4.70 files.
golden410::LoggingFile Expected(const golden410::LoggingFile& generated, const Context& context,
                                bool converted);
} // namespace LoggingFileWriteBack
