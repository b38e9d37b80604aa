// The sub-host device table of the extended host communication page, and its entries, under the
// names the page and the link register table use. It is the device manager's browser request as
// WM_DM_SUBHOST_FILL_BROWSER_REQUEST fills it: the request's usage is the table's kind word (which
// sub-host device types it takes), its spare value the bit-default word, m_Devices the device types
// in the device manager's order and m_Addresses one entry per stored handle (64 for the page).
//
// An entry (FourTextRecord) as the page and the link register table read it: m_DeviceText the device
// type's key text, m_AddressText the address text (empty for an empty row), m_Unit the data kind (the
// device flag of its device), m_Comment the row text, m_Handle the registered address handle (the
// entry's address mark), m_Address the address record and m_StateBits the flag word below.
#pragma once

#include <cstdint>

#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"

using SubHostDeviceTable = DeviceBrowserRequest;
using SubHostDeviceType = DeviceListEntry;
using FourTextRecord = BrowserAddressEntry;

// The flag word of an entry: bit 0 the address was set (on the page or from a file), bit 1 the row
// was cleared and holds no address text.
constexpr uint32_t SUBHOST_ENTRY_SET = 1u << 0;
constexpr uint32_t SUBHOST_ENTRY_CLEARED = 1u << 1;
