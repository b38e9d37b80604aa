// Writes a device address as the user sees it: the device's name (its symbol, or a tag text), the
// address number zero-padded to the device's digit count, the bit with two digits after "." or "-",
// and in station mode the station in front; and the compact form of lists ("DR 100-5").
#pragma once

#include "AddressSettings.h"
#include "CDevice.h"
#include "CString.h"

class AddressFormatter
{
public:
    explicit AddressFormatter(const AddressSettings& settings);

    // The address with the name N of its device; stationForm chooses what station mode writes for a
    // tag device (kinds 2 and 3): "S:N" (true) or N alone (false).
    CString Format(const DeviceAddress& address, const CDevice& device, const CString& name,
                   bool tagStationForm) const;
    CString FormatCompact(const DeviceAddress& address, const CDevice& device) const;
    CString StationText(uint8_t station) const;

private:
    CString WordOrBit(const DeviceAddress& address, const CDevice& device, const CString& name) const;
    static bool ShowsBit(const DeviceAddress& address, const CDevice& device);

    const AddressSettings& m_settings;
};
