/*
 * Translates serial and option settings to and from their one-byte file codes, by table or by
 * range check, without keeping state. The pairs are not exact inverses: an unknown data-bits code
 * loads as -1, saves as 0 and then loads as 7.
 */
#include "Format270/Files/StoredCodes270.h"

#include <iterator>

namespace StoredCodes270
{
namespace
{
// The position is the stored code less one, so the order is part of the file format: 9600 at index
// 3 is code 4.
constexpr uint32_t kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
} // namespace

int32_t LoadBaudRate(uint8_t code)
{
    if (code < 1 || code > std::size(kBaudRates))
        return -1;
    return static_cast<int32_t>(kBaudRates[code - 1]);
}

uint8_t SaveBaudRate(uint32_t rate)
{
    for (size_t n = 0; n < std::size(kBaudRates); ++n)
        if (kBaudRates[n] == rate)
            return static_cast<uint8_t>(n + 1);
    return 0;
}

int32_t LoadDataBits(uint8_t code)
{
    return code == 0 ? 7 : code == 1 ? 8 : -1;
}

uint8_t SaveDataBits(uint32_t bits)
{
    return bits == 8 ? 1 : 0;
}

int32_t LoadParity(uint8_t code)
{
    return code == 0 ? 0 : code == 1 ? 2 : -1;
}

uint8_t SaveParity(uint32_t parity)
{
    return parity == 2 ? 1 : 0;
}

int32_t LoadStopBits(uint8_t code)
{
    return code <= 2 ? code : -1;
}

uint8_t SaveStopBits(uint32_t bits)
{
    return bits == 1 || bits == 2 ? static_cast<uint8_t>(bits) : 0;
}

int32_t LoadCode15(uint8_t code)
{
    return code <= 15 ? code : -1;
}

uint8_t SaveCode15(uint32_t value)
{
    return value >= 1 && value <= 15 ? static_cast<uint8_t>(value) : 0;
}

uint32_t CodeUpTo(uint32_t value, uint32_t last)
{
    // With last 5, a value of 5 stays 5 and 6 becomes 0.
    return value >= 1 && value <= last ? value : 0;
}

uint32_t NonZero(uint32_t value)
{
    return value != 0 ? 1 : 0;
}
} // namespace StoredCodes270
