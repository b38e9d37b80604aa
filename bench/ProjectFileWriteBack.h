// What a format-4.10 binary project file written back through the 4.10 serializer (or a Rask 4.50 one
// through the 4.50 serializer) may rightly differ in from the file it was read from, one row per rule, each
// with its reason and the bytes it gives: the file's own bytes with every row applied are the bytes the
// write-back must hold, byte for byte.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace ProjectFileWriteBack
{
struct Rule
{
    const char* name;
    const char* reason;
    bool conversionOnly; // a rule of the 4.70 file, which only a converted project's settings passed through
};

// The rules, in the order they are applied.
const std::vector<Rule>& Rules();

// What the rules take from the writer's surroundings.
struct Context
{
    std::string
        writtenVersion; // the format version the writer stamps (the project database's, e.g. "4.7000")
    std::string firstGroupName;   // user-interface text 7
    std::set<uint8_t> bitDevices; // the devices that count in bits
    bool seva450 = false;         // a 4.50 file of the Seva build, which reads and writes header byte 22
};

// The 4.10 file with the rules applied; the conversion-only rules when the settings passed through
// the 4.70 file. Empty when the file is too short for its user list.
std::string Expected(const std::string& file410, const Context& context, bool converted);

// The rules of a format-4.50 file of the designed bundle written back through the 4.50 serializer with the
// generated controller, in the order they are applied; none is the conversion's alone. The Seva build
// keeps header byte 22, which the Rask build writes 0.
std::vector<Rule> Rules450(bool seva = false);
// The 4.50 file with those rules applied; empty when the file is too short for them.
std::string Expected450(const std::string& file450, const Context& context);

// The differences between the expected and the written bytes, each with its offset; empty when none.
std::vector<std::string> Differences(const std::string& expected, const std::string& written);
} // namespace ProjectFileWriteBack
