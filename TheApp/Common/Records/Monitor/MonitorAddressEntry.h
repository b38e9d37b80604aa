// One address an online monitor watches: where it is, its text and comment, and the value the
// monitor shows. The four caller words and the two caller flags belong to the monitor; the device
// manager leaves them at their defaults.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class MonitorAddressEntry
{
public:
    // construction
    MonitorAddressEntry() = default;
    MonitorAddressEntry(const MonitorAddressEntry& source) = default;
    MonitorAddressEntry& operator=(const MonitorAddressEntry& source) = default;
    virtual ~MonitorAddressEntry();

    // operations
    virtual MonitorAddressEntry& CopyFrom(const MonitorAddressEntry& source);

    // attributes
    uint8_t m_DeviceNumber = 0;
    uint32_t m_AddressNumber = 0;
    uint16_t m_BitNumber = 255;
    uint8_t m_StationNumber = 0;
    std::array<uint32_t, 4> m_CallerWords = {};
    std::array<uint32_t, 2> m_CallerFlags = {1, 1};
    CString m_AddressText;
    CString m_Comment;
    int32_t m_Value = -1;
};

#pragma pack(pop)
