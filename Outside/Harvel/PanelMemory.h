// The word memory of the panel in memory: one 16-bit word with its availability per device, station
// and address. A word nobody set runs: it shows the address plus the number of cycles the panel ran,
// so that a monitor sees values change; a word that was set or written keeps its value.
#pragma once

#include <cstdint>
#include <map>

class PanelMemory
{
public:
    struct Word
    {
        uint16_t m_Value = 0;
        bool m_Valid = true;
    };

    // Operations
    void SetWord(uint8_t device, uint8_t station, uint32_t address, uint16_t value, bool valid = true);
    Word ReadWord(uint8_t device, uint8_t station, uint32_t address) const;
    // Bit 0 to 31 of the address (bits 16 to 31 lie in the next word).
    Word ReadBit(uint8_t device, uint8_t station, uint32_t address, int bit) const;
    void WriteBit(uint8_t device, uint8_t station, uint32_t address, int bit, bool on);
    // One cycle of the running panel.
    void Step() { ++m_Cycles; }
    void Clear();

private:
    static uint64_t KeyOf(uint8_t device, uint8_t station, uint32_t address);

    std::map<uint64_t, Word> m_Words;
    uint32_t m_Cycles = 0;
};
