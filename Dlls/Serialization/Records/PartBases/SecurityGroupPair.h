// The two security groups of a design-area part: two 32-bit words on a library screen, else one
// byte with group A in its low four bits and group B in its high four.
#pragma once

#include <array>
#include <cstdint>

inline void ReadSecurityGroupPair(bool library, const std::array<uint32_t, 2>& libraryGroups, uint8_t packed,
                                  uint32_t& first, uint32_t& second)
{
    first = library ? libraryGroups[0] : packed & 0x0Fu;
    second = library ? libraryGroups[1] : static_cast<uint32_t>(packed >> 4);
}

// A group that is not positive is stored as 0 in the packed byte.
inline void WriteSecurityGroupPair(bool library, std::array<uint32_t, 2>& libraryGroups, uint8_t& packed,
                                   uint32_t first, uint32_t second)
{
    if (library)
    {
        libraryGroups = {first, second};
        return;
    }
    const auto nibble = [](uint32_t value) { return static_cast<int32_t>(value) > 0 ? (value & 0x0Fu) : 0u; };
    packed = static_cast<uint8_t>(nibble(first) | (nibble(second) << 4));
}
