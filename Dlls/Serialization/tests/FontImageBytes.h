// The closing block of a font download image built from its table for the font tests: 188 bytes 0xFF
// (180 and the unused word among the addresses, where the layout has one; 204 in format 2.60's), the addresses of the
// fonts from the highest down, the magic, the size and the XOR of every little-endian word before it.
#pragma once
#include <cstdint>
#include <string>

#include "ExpectedBytes.h"

namespace FontImageBytes
{
constexpr uint32_t kUnused = 0xFFFFFFFF;

inline uint32_t XorOfWords(const std::string& bytes)
{
    uint32_t check = 0;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        check ^= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 2])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 3])) << 24;
    return check;
}

// The image ending in its check word.
inline std::string Checked(ExpectedBytes& bytes)
{
    const std::string image = bytes.Bytes();
    return ExpectedBytes().Raw(image).U32(XorOfWords(image)).Bytes();
}

// Fourteen fonts, no unused word: the addresses of fonts 13 down to 0.
inline std::string WithClosingBlock(const std::string& fontsAndFiller, const uint32_t (&addresses)[14],
                                    size_t closingFill = 188)
{
    ExpectedBytes bytes;
    bytes.Raw(fontsAndFiller).Raw(std::string(closingFill, '\xFF'));
    for (uint32_t address : addresses)
        bytes.U32(address);
    bytes.U32(0x12345678).U32(static_cast<uint32_t>(fontsAndFiller.size()) + 256);
    return Checked(bytes);
}
} // namespace FontImageBytes
