// The device data of a project as the serializers read and write the device file: one owned
// AddressUseRecord per address.
#pragma once

#include "Records/Devices/AddressUseRecord.h"
#include "Records/OwnedPtrArray.h"

class DeviceFileRecord
{
public:
    DeviceFileRecord() = default;
    DeviceFileRecord(const DeviceFileRecord&) = delete;
    DeviceFileRecord& operator=(const DeviceFileRecord&) = delete;
    virtual ~DeviceFileRecord();

    // Frees every address record.
    void RemoveAll();

    OwnedPtrArray<AddressUseRecord> m_Addresses;
};
