// Where the symbol editor hands its picture over: one bitmap file in the user's temporary folder,
// which the picture manager picks up for the library the browser names.
#pragma once
#include <string>

namespace SymbolHandOver
{
// "<temporary folder>Zozever\Symbol.bmp".
std::string PicturePath();
// Writes a 32 x 32 symbol (a blue frame on white) as a 24-bit bitmap file, whole or not at all.
bool WriteSymbol(const std::string& path);
} // namespace SymbolHandOver
