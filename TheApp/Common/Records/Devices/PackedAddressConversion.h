// A device address in the 7-byte form that keys the address maps of screens and browser requests,
// and back; the bit byte keeps 255 for a whole word.
#pragma once

#include "Records/Devices/DeviceAddress.h"
#include "Records/Screens/PackedDeviceAddress.h"

inline PackedDeviceAddress PackAddress(const DeviceAddress& address)
{
    PackedDeviceAddress packed;
    packed.m_Device = address.m_DeviceNumber;
    packed.m_Station = address.m_StationNumber;
    packed.m_Bit = static_cast<uint8_t>(address.m_BitNumber);
    packed.m_Address = address.m_AddressNumber;
    return packed;
}

inline DeviceAddress UnpackAddress(const PackedDeviceAddress& packed)
{
    DeviceAddress address;
    address.m_DeviceNumber = packed.m_Device;
    address.m_StationNumber = packed.m_Station;
    address.m_BitNumber = packed.m_Bit;
    address.m_AddressNumber = packed.m_Address;
    return address;
}
