// The device manager's address requests for the record tests, in SLOT_DEVICE_MANAGER: handle n
// names the n-th address of m_addresses with its text; a text of "D" and digits is valid; devices 2
// and 3 have the address forms 2 and 3, devices from 128 on count in double words; an address
// registered again keeps its handle; a tag is found by its text in any case and answered in its own
// spelling; a known address is formatted as its text; released handles and opened sub-host files are
// listed. A sub-host text is valid when it names a known address in any case; only the devices of
// m_deviceFlags and m_subHostUnits have a unit, as main and as sub-host devices.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RecordingWindow.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTableProcess.h"

class DeviceManagerDouble
{
public:
    explicit DeviceManagerDouble(SlotTableProcess& process);

    uint32_t Add(uint8_t device, uint8_t station, uint32_t number, int16_t bit, const std::string& text = "");
    // Of the handles given, those registered anew since they were put in m_unregistered; and the
    // handles released. Both in ascending order.
    std::vector<uint32_t> RegisteredAnew(const std::vector<uint32_t>& handles) const;
    std::vector<uint32_t> ReleasedInOrder() const;

    RecordingWindow m_window;
    std::vector<DeviceAddress> m_addresses;
    std::vector<std::string> m_texts;
    std::vector<uint32_t> m_released;
    std::vector<std::string> m_subHostFiles; // the sub-host files opened, in order
    int32_t m_hostNumber = 0;                  // answered and set by the host-number requests
    std::map<uint8_t, int32_t> m_deviceFlags;  // the device flag (unit) of a main device
    std::map<uint8_t, int32_t> m_subHostUnits; // the unit of a sub-host device
    std::set<uint32_t> m_unregistered; // known addresses whose first registration is a new one
    std::set<uint32_t> m_refusedNumbers; // address numbers whose registration is refused
    // As the device manager: a new address is registered only while a reading scope is open.
    bool m_newOnlyWhileReading = false;
    int m_readingScopes = 0; // the reading scopes open now
    std::vector<int32_t> m_validatedUsages; // the address kind of each address text validated, in order

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    uint32_t HandleOfAddress(const DeviceAddress& address) const;

public:
    uint32_t HandleOfText(const std::string& text) const;
};
