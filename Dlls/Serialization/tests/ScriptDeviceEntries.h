// A device entry of a script, as the script manager lists the addresses a script refers to and
// "Script.dat" keeps them: its address, the further value, the text and the kind.
#pragma once
#include <cstdint>

#include "Records/Monitor/DataBlockRecord.h"

inline NamedArrayRecord DeviceEntry(uint8_t station, uint8_t device, uint32_t address, uint8_t bit,
                                    uint32_t further, const char* text, uint32_t kind)
{
    NamedArrayRecord entry;
    entry.m_Address.m_Station = station;
    entry.m_Address.m_Device = device;
    entry.m_Address.m_Address = address;
    entry.m_Address.m_Bit = bit;
    entry.m_WordCount = further;
    entry.m_Name = text;
    entry.m_Kind = kind;
    return entry;
}
