/*
 * Works out one coordinate of a text anchor per call, and converts numbers in place to and from
 * packed decimal, four bits a digit. The functions share no state.
 */
#include "Records/InputsAndDisplays/CalendarRecordHelpers.h"

#include <cmath>

namespace
{
constexpr uint32_t kLargestEightDigits = 99999999;
}

int16_t AlignTextX(int horizontalCode, const RECT& area)
{
    switch (horizontalCode)
    {
    case 0:
        return static_cast<int16_t>(area.left + 1);
    case 1:
        return static_cast<int16_t>((area.left + area.right) / 2);
    case 2:
        return static_cast<int16_t>(area.right - 1);
    default:
        return 0;
    }
}

int16_t AlignTextY(int verticalCode, const RECT& area)
{
    switch (verticalCode)
    {
    case 1:
        return static_cast<int16_t>((area.top + area.bottom) / 2);
    case 3:
        return static_cast<int16_t>(area.top + 1);
    case 4:
        return static_cast<int16_t>(area.bottom - 1);
    default:
        return 0;
    }
}

void BcdToBinary(uint32_t* value)
{
    uint32_t result = 0;
    // 0x1234 gives 4 + 30 + 200 + 1000 = 1234; zero skips the loop and stays zero.
    for (uint32_t rest = *value, k = 0; rest != 0; rest >>= 4, ++k)
        result += static_cast<uint32_t>((rest & 0xF) * std::pow(10.0, k));
    *value = result;
}

void BinaryToBcd(uint32_t* value)
{
    // Eight digits of four bits fill the 32 bits, so a ninth would not fit.
    if (*value > kLargestEightDigits)
    {
        *value = 0;
        return;
    }
    uint32_t result = 0;
    // 59 gives 9 + 5 * 16, which is 0x59.
    for (uint32_t rest = *value, k = 0; rest != 0; rest /= 10, ++k)
        result += static_cast<uint32_t>((rest % 10) * std::pow(16.0, k));
    *value = result;
}
