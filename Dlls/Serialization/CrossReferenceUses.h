// What a record hands the cross-reference registry for one use: a device address (tag), a picture,
// message or script number, or a security group, each with the name of the part that uses it.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/Devices/DeviceAddress.h"

struct TagUseRef
{
    uint8_t m_DeviceNumber = 0;
    uint8_t m_StationNumber = 0;
    int16_t m_BitNumber = 255; // 255: the whole word
    uint32_t m_AddressNumber = 0;
    CString m_PartName;
};

// The key of a device address's uses.
inline TagUseRef TagUseOf(const DeviceAddress& address)
{
    TagUseRef key;
    key.m_DeviceNumber = address.m_DeviceNumber;
    key.m_StationNumber = address.m_StationNumber;
    key.m_BitNumber = address.m_BitNumber;
    key.m_AddressNumber = address.m_AddressNumber;
    return key;
}

struct NumberUseRef
{
    int16_t m_Number = 0;
    CString m_PartName;
};

struct SecurityUseRef
{
    int16_t m_GroupNumber = 0;
    CString m_GroupName;
    CString m_PartName;
};

// A group number a part names that the 16-bit group entries cannot hold, with the part's name.
struct RefusedSecurityGroup
{
    int32_t m_GroupNumber = 0;
    CString m_PartName;
};
