// The codes the format-2.70 binary project file stores for the project settings, each in both
// directions: a stored code that names no setting loads as the map's "other" value (-1 or 0), so an
// unknown code never stops a load, and a setting the file has no code for saves as 0.
#pragma once
#include <cstdint>

namespace StoredCodes270
{
// 1 to 8: 1200 to 115200 baud.
int32_t LoadBaudRate(uint8_t code);
uint8_t SaveBaudRate(uint32_t rate);
// 0: 7 data bits, 1: 8.
int32_t LoadDataBits(uint8_t code);
uint8_t SaveDataBits(uint32_t bits);
// 0: none, 1: even (the settings' 2).
int32_t LoadParity(uint8_t code);
uint8_t SaveParity(uint32_t parity);
// 1 and 2 stop bits; loading also keeps 0. The serial link's mode 0 to 2 shares the map.
int32_t LoadStopBits(uint8_t code);
uint8_t SaveStopBits(uint32_t bits);
// A code 0 to 15 (saving keeps 1 to 15).
int32_t LoadCode15(uint8_t code);
uint8_t SaveCode15(uint32_t value);
// A code 1 to last, 0 none, both ways.
uint32_t CodeUpTo(uint32_t value, uint32_t last);
// Not 0 gives 1.
uint32_t NonZero(uint32_t value);
} // namespace StoredCodes270
