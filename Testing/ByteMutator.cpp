#include "ByteMutator.h"

std::string ByteMutator::Mutate(const std::string& good)
{
    std::string bytes = good;
    int changes = 1 + static_cast<int>(Next(3));
    for (int change = 0; change < changes && !bytes.empty(); ++change)
        Apply(bytes);
    return bytes;
}

uint32_t ByteMutator::Next(uint32_t bound)
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state % bound;
}

void ByteMutator::Apply(std::string& bytes)
{
    static const uint32_t kBoundaries[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    static const uint32_t kLengths[] = {0xFFFFFFFFu, 0xFFFFFFFEu, 0x7FFFFFFFu,
                                        0x80000000u, 0x0000FFFFu, 0x00010000u};
    auto size = static_cast<uint32_t>(bytes.size());
    uint32_t at = Next(size);
    switch (Next(6))
    {
    case 0:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << Next(8)));
        break;
    case 1:
        bytes[at] = static_cast<char>(kBoundaries[Next(6)]);
        break;
    case 2:
        for (uint32_t i = 0, value = kLengths[Next(6)]; i < 4 && at + i < size; ++i, value >>= 8)
            bytes[at + i] = static_cast<char>(value & 0xFF);
        break;
    case 3:
        bytes.resize(at);
        break;
    case 4:
        bytes.insert(at, bytes.substr(at, 1 + Next(64)));
        break;
    default:
        bytes.erase(at, 1 + Next(64));
        break;
    }
}
