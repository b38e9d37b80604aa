// The data files of format 4.10 as their layout tables give them, field by field, never by the code
// under test.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace golden410
{
// The recipe file of one block in use with its first block address (device 1, address 10) and its
// first item, a hexadecimal Bin16(+/-) "Fill" of three values at device 1, station 1, address 20, bit 4:
// the head, one block offset, the block's fixed 88 bytes, then the entries (20 bytes and the name
// padded to four).
std::string RecipeFile();
// The script code file of no script: its table size alone.
std::string EmptyScriptCodeFile();

// A script of the code file: its number, name, data type and the code the file keeps for that type,
// its compiled code and its source text.
struct ScriptGolden
{
    uint32_t number;
    const char* name;
    uint32_t dataType;
    uint16_t storedCode;
    std::string code;
    const char* text;
    std::string addresses = std::string(); // the used addresses' 8-byte records, in the file's order
};
// One entry of the entry table, without used tag references.
std::string ScriptEntry(const ScriptGolden& script);
// The code file of the scripts, given in number order: the table size, one number and offset a
// script (16 bits of the number), then the entries.
std::string ScriptCodeFile(const std::vector<ScriptGolden>& scripts);
} // namespace golden410
