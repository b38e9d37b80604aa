// The request record of the device browser: an address text request (its usage is the device filter
// kind) followed by who asks, the host, the devices and addresses to show, and what the browser
// decided. The lists' entries are owned by the request.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "CMap.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Screens/PackedDeviceAddress.h"

// Who asks for the browser's content.
constexpr int32_t DM_BROWSER_WHOLE_PROJECT = 34;
constexpr int32_t DM_BROWSER_ADDRESS_FIELD = 35;
constexpr int32_t DM_BROWSER_SINGLE_SCOPE_8 = 36;
constexpr int32_t DM_BROWSER_COPY_BACK = 136;
constexpr int32_t DM_BROWSER_ALL_SELECTED = 180; // the whole project, every row selected

class DeviceBrowserRequest : public AddressTextRequest
{
public:
    // construction
    DeviceBrowserRequest() = default;
    DeviceBrowserRequest(const DeviceBrowserRequest&) = delete;
    DeviceBrowserRequest& operator=(const DeviceBrowserRequest&) = delete;
    ~DeviceBrowserRequest() override;

    // operations
    // The whole record: the device and address lists copied deeply, the replacements as they are.
    DeviceBrowserRequest& CopyFrom(const DeviceBrowserRequest& source);
    // Deletes the device and address entries and empties the replacements.
    void ClearContent();

    // attributes
    int32_t m_Context = DM_BROWSER_ADDRESS_FIELD;
    int32_t m_HostNumber = 0;
    int32_t m_ReferenceFilterMode = 0;
    OwnedPtrArray<DeviceListEntry> m_Devices;
    OwnedPtrArray<BrowserAddressEntry> m_Addresses;
    CString m_ChosenComment;
    CString m_ReferenceFilterText;
    // The address replacements, old to new: the pairs in the order made and the same pairs by the old
    // address.
    std::vector<std::pair<PackedDeviceAddress, PackedDeviceAddress>> m_Replacements;
    CMap<PackedDeviceAddress, const PackedDeviceAddress&, PackedDeviceAddress, const PackedDeviceAddress&>
        m_ReplacementMap;
    int32_t m_Notation = -1;
    int32_t m_StationMode = 0;
    int32_t m_StationRadix = 16;
    int32_t m_CallerKind = 0;
    // 1: the browser's usage list shows only the chosen device (kept in the browser's settings).
    int32_t m_ShowSelectedDevice = 0;
};
