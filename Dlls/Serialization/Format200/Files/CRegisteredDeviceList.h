// The device list of a format-2.00 project, "Devices.dat" in its folder: an archived map from a key
// text to registered devices, turned into one address record of the device list per device, in the
// map's order. The worker of one request; it owns the devices it read.
#pragma once
#include <windows.h>

#include "CMapStringToOb.h"
#include "CString.h"

class DeviceFileRecord;

namespace ser200
{
class KPRegisteredDevice;

class CRegisteredDeviceList
{
public:
    CRegisteredDeviceList() = default;
    ~CRegisteredDeviceList();
    CRegisteredDeviceList(const CRegisteredDeviceList&) = delete;
    CRegisteredDeviceList& operator=(const CRegisteredDeviceList&) = delete;

    // 1 with one record appended per stored device; 0 with nothing appended when the project manager
    // gives no folder, the file is missing or is a folder, or the file is damaged (it cannot be opened,
    // its archive cannot be read, or a value is no registered device: the user is told, with its path,
    // and FoundDamagedFile answers true); any other answer of the folder request is passed on, nothing
    // read.
    LRESULT ReadDevicesDat(DeviceFileRecord& list);
    // Whether the last read found a "Devices.dat" it refused, which no other file may stand in for.
    bool FoundDamagedFile() const { return m_foundDamagedFile; }
    // Appends one address record per device read, in the map's order.
    void FillDeviceEntries(DeviceFileRecord& list) const;

    // The address number as the device manager takes it: unchanged for a hexadecimal device (radix
    // 16), else its decimal digits read as hexadecimal digits (12 becomes 0x12); unchanged when the
    // device manager does not answer for the device.
    static uint32_t AddressNumberFor(uint8_t device, uint32_t stored);

private:
    bool LoadFile(const CString& path);
    void DeleteDevices();

    CMapStringToOb m_devices{10};
    bool m_foundDamagedFile = false;
};
} // namespace ser200
