// The project's address settings that the device manager reads when a project is opened and that
// shape every address text: stations, notation, the spacing and bit separator of the user settings.
#pragma once

#include <cstdint>

struct AddressSettings
{
    int32_t m_StationMode = 0; // 1: station devices carry "station:" (the parser takes any nonzero)
    int32_t m_StationRadix = 10;
    int32_t m_SubHostMode = 10;
    int32_t m_Notation = 0; // 1 display notation, 2 a misshapen text answers 0
    uint16_t m_StationMax = 0;
    uint16_t m_StationMin = 0;
    int32_t m_SpaceAfterSymbol = 1;
    int32_t m_BitSeparatorMode = 0; // 1 writes "-" before the bit, else "."
    int32_t m_PermitNoSpace = 0;
    uint8_t m_TagAddressMode = 0;
};

// Device numbers 112 to 127 and 240 to 255 never carry a station; 1 to 111 and 128 to 239 do when
// station mode is on; 0 is accepted either way.
inline bool IsStationlessDevice(uint32_t deviceNumber)
{
    return (deviceNumber >= 112 && deviceNumber <= 127) || deviceNumber >= 240;
}
inline bool IsStationDevice(uint32_t deviceNumber)
{
    return deviceNumber != 0 && !IsStationlessDevice(deviceNumber);
}
