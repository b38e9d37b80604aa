/*
 * Stores only words that were set or written, in a map; other words are computed on reading.
 */
#include "PanelMemory.h"

void PanelMemory::SetWord(uint8_t device, uint8_t station, uint32_t address, uint16_t value, bool valid)
{
    m_Words[KeyOf(device, station, address)] = Word{value, valid};
}

PanelMemory::Word PanelMemory::ReadWord(uint8_t device, uint8_t station, uint32_t address) const
{
    auto found = m_Words.find(KeyOf(device, station, address));
    if (found != m_Words.end())
        return found->second;
    // Address 100 after 5 cycles reads 105; the cast wraps past 65535 to 0.
    return Word{static_cast<uint16_t>(address + m_Cycles), true};
}

PanelMemory::Word PanelMemory::ReadBit(uint8_t device, uint8_t station, uint32_t address, int bit) const
{
    Word word = ReadWord(device, station, address + static_cast<uint32_t>(bit / 16));
    word.m_Value = static_cast<uint16_t>(word.m_Value >> (bit % 16) & 1u);
    return word;
}

void PanelMemory::WriteBit(uint8_t device, uint8_t station, uint32_t address, int bit, bool on)
{
    const uint32_t wordAddress = address + static_cast<uint32_t>(bit / 16);
    Word word = ReadWord(device, station, wordAddress);
    const auto mask = static_cast<uint16_t>(1u << (bit % 16));
    // The other 15 bits are stored as just read, so writing one bit of a running word stops the
    // whole word at its current value.
    word.m_Value = static_cast<uint16_t>(on ? word.m_Value | mask : word.m_Value & ~mask);
    SetWord(device, station, wordAddress, word.m_Value, word.m_Valid);
}

void PanelMemory::Clear()
{
    m_Words.clear();
    m_Cycles = 0;
}

uint64_t PanelMemory::KeyOf(uint8_t device, uint8_t station, uint32_t address)
{
    // Device, station and address take separate bits, so different words cannot share a key.
    return static_cast<uint64_t>(device) << 40 | static_cast<uint64_t>(station) << 32 | address;
}
