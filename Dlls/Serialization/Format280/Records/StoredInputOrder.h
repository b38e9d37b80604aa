// An input's place in the screen's input sequence as the 2.80 inputs store it: its low 8 bits in one
// byte, so that "none" (-1) is stored as 255 and read back as none, never as the number 255.
#pragma once
#include <cstdint>

namespace ser280
{
constexpr uint8_t kNoStoredInputOrder = 0xFF;

inline uint8_t StoredInputOrder(int32_t order)
{
    return static_cast<uint8_t>(order & 0xFF);
}

inline int32_t InputOrderOf(uint8_t stored)
{
    return stored == kNoStoredInputOrder ? -1 : stored;
}
} // namespace ser280
