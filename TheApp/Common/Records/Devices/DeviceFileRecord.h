// The device data of a project as the serializers read and write the device file: one owned
// AddressUseRecord per address.
#pragma once

#include "CPtrArray.h"

class DeviceFileRecord
{
public:
    DeviceFileRecord() = default;
    DeviceFileRecord(const DeviceFileRecord&) = delete;
    DeviceFileRecord& operator=(const DeviceFileRecord&) = delete;
    virtual ~DeviceFileRecord();

    // Frees every address record.
    void RemoveAll();

    CPtrArray m_Addresses; // AddressUseRecord*
};
