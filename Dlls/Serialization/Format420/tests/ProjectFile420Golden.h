// The format-4.20 binary project file as its layout table gives it: the 4.10 image of the settings the
// project-file tests design (Format410/tests/ProjectFile410Golden.h), with the 4.20 differences laid
// over it: the body length 600 + 28 n, the version 4.20, the option bytes at 68 and 70, bit 6 of byte
// 115, the station block's eight bytes at 132 and the trailing section at the end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ProjectFile410Golden.h"

namespace golden420
{
// The values of format 4.20 the tests design besides the 4.10 ones.
struct Values420
{
    uint8_t byte68 = 1;
    uint8_t byte70 = 0x34;
    bool bit115b6 = true;
    uint8_t bits132 = 0x02;
    int16_t word134 = 5;
    int16_t word136 = -6;
    int16_t word138 = 7;
    int8_t trailingCount = 2;
};

// The trailing section as the Seva build writes it (its length of the count, then the count's zero
// entries), or as the Rask build keeps it: the 8 bytes of the worker, length 8, with no entries.
enum class Trailing
{
    Counted,
    WholeBlock,
};

std::string ExpectedImage(const std::vector<golden410::User>& stored, uint8_t model, const Values420& values,
                          Trailing trailing = Trailing::Counted);
} // namespace golden420
