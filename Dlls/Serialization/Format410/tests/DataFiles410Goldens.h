// The data files of format 4.10 as their layout tables give them, field by field, never by the code
// under test.
#pragma once
#include <string>

namespace golden410
{
// The recipe file of one block in use with its first block address (device 1, address 10) and its
// first item, a hexadecimal Bin16(+/-) "Fill" of three values at device 1, station 1, address 20, bit 4:
// the head, one block offset, the block's fixed 88 bytes, then the entries (20 bytes and the name
// padded to four).
std::string RecipeFile();
// The script code file of no script: its table size alone.
std::string EmptyScriptCodeFile();
} // namespace golden410
