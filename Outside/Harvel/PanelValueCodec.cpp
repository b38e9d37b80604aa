/*
 * Checks a value against its type's range, builds up to 32 bits from it and splits them into a low
 * and a high word.
 */
#include "PanelValueCodec.h"

#include <cmath>
#include <cstring>

namespace
{

struct PanelTypeRange
{
    double m_Lower;
    double m_Upper;
    int m_Words;
};

// Indexed by the data type.
constexpr PanelTypeRange kPanelTypeRanges[] = {
    {0, 65535, 1},
    {-32768, 32767, 1},
    {0, 4294967295.0, 2},
    {-2147483648.0, 2147483647.0, 2},
    {-999, 9999, 1},
    {-9999999, 99999999, 2},
    {-3.4e38, 3.4e38, 2},
};

} // namespace

bool PanelValueCodec::Encode(int dataType, double value, PanelWords& words)
{
    // NaN needs its own test, because both range comparisons below are false for it.
    if (dataType < 0 || dataType > 6 || std::isnan(value))
        return false;
    const PanelTypeRange& range = kPanelTypeRanges[dataType];
    if (value < range.m_Lower || value > range.m_Upper)
        return false;
    uint32_t bits = 0;
    if (dataType == 6)
    {
        const auto real = static_cast<float>(value);
        std::memcpy(&bits, &real, sizeof bits);
    }
    else if (dataType == 4 || dataType == 5)
    {
        if (!EncodeBcd(static_cast<int64_t>(value), dataType == 4 ? 4 : 8, bits))
            return false;
    }
    else
        bits = static_cast<uint32_t>(static_cast<int64_t>(value));
    // Negative integers are in two's complement: -2 as type 1 gives a first word of 0xFFFE, and
    // the count of 1 leaves the second word unused.
    words.m_First = static_cast<uint16_t>(bits & 0xFFFFu);
    words.m_Second = static_cast<uint16_t>(bits >> 16);
    words.m_Count = range.m_Words;
    return true;
}

bool PanelValueCodec::EncodeBcd(int64_t value, int digits, uint32_t& bcd)
{
    const bool negative = value < 0;
    uint64_t magnitude = static_cast<uint64_t>(negative ? -value : value);
    // A negative number gives up its top digit to the sign: with four digits, -123 becomes 0xF123
    // and 1234 becomes 0x1234.
    const int valueDigits = negative ? digits - 1 : digits;
    bcd = 0;
    for (int digit = 0; digit < valueDigits; ++digit, magnitude /= 10)
        bcd |= static_cast<uint32_t>(magnitude % 10) << (4 * digit);
    if (magnitude != 0)
        return false;
    if (negative)
        bcd |= 0xFu << (4 * (digits - 1));
    return true;
}
