// One line of a device list that the device manager fills from a device: its display text
// ("Symbol: Name"), symbol, number, unit, first address, step, format number and extra text.
#pragma once

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class DeviceListEntry
{
public:
    // construction
    DeviceListEntry() = default;
    DeviceListEntry(const DeviceListEntry& source) = default;
    DeviceListEntry& operator=(const DeviceListEntry& source) = default;
    virtual ~DeviceListEntry();

    // operations
    virtual DeviceListEntry& CopyFrom(const DeviceListEntry& source);

    // attributes
    CString m_DisplayText;
    CString m_Symbol;
    uint8_t m_DeviceNumber = 0;
    int32_t m_Unit = -1;
    int32_t m_FirstRangeStart = 0;
    int32_t m_Step = 0;
    int32_t m_FormatNumber = -1;
    CString m_ExtraText;
};

#pragma pack(pop)

static_assert(sizeof(DeviceListEntry) == 4 + 3 * sizeof(CString) + 1 + 16, "DeviceListEntry layout");
