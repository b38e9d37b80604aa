// Bits of the settings' flag words by number: n counts modulo 32. A 16-bit word has no bits 16 to 31:
// setting one changes nothing, testing one reads bit 15, the word being widened with its sign.
#pragma once

#include <cstdint>

inline void SetBit16(uint16_t& word, uint32_t n)
{
    n %= 32;
    if (n < 16)
        word = static_cast<uint16_t>(word | (1u << n));
}

inline int TestBit16(uint16_t word, uint32_t n)
{
    uint32_t widened = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(word)));
    return (widened >> (n % 32)) & 1u;
}

inline int TestBit(uint32_t word, uint32_t n)
{
    return (word >> (n % 32)) & 1u;
}

inline void SetBit(uint32_t& word, uint32_t n)
{
    word |= 1u << (n % 32);
}

inline void ClearBit(uint32_t& word, uint32_t n)
{
    word &= ~(1u << (n % 32));
}
