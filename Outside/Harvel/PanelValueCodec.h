// How the panel stores a value of a monitor data type (0 to 6) in its words: the first word is the low
// word of a 32-bit value; the BCD types keep four or eight decimal digits, a negative number with the
// sign nibble F in place of its top digit; the real type keeps the single-precision bit pattern.
#pragma once

#include <cstdint>

struct PanelWords
{
    uint16_t m_First = 0;
    uint16_t m_Second = 0;
    int m_Count = 1; // words the type takes
};

class PanelValueCodec
{
public:
    // The words of a value; false when the type is unknown or the value lies outside the type's range.
    static bool Encode(int dataType, double value, PanelWords& words);

private:
    static bool EncodeBcd(int64_t value, int digits, uint32_t& bcd);
};
