// What the online monitors ask of the registered addresses: the addresses used on a screen (and the
// further usage kinds shown with it), and the station numbers in use.
#include "CDeviceManagerWnd.h"

#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Records/Monitor/ValueMapRecord.h"

namespace
{
constexpr uint32_t kUnusedMarks = DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark;

// The first usage kind of the map (in map order) that the request asks for.
bool UsedUnderRequestedKind(const UsageMap& usages, const UsedAddressesRequest& request)
{
    for (POSITION at = usages.GetStartPosition(); at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        usages.GetNextAssoc(at, kind, list);
        uint32_t ignored = 0;
        if (kind == request.m_UsageKind || request.m_FurtherKinds.Lookup(kind, ignored))
            return true;
    }
    return false;
}

// The monitors key a controller tag's bit by its place in the word's lower half.
uint8_t MonitorBitByte(const DeviceAddress& address)
{
    uint8_t bit = static_cast<uint8_t>(address.m_BitNumber);
    if (address.m_AddressKind == 3 && bit >= 16 && bit <= 31)
        bit = static_cast<uint8_t>(bit - 16);
    return bit;
}
} // namespace

LRESULT CDeviceManagerWnd::OnListUsedAddresses(WPARAM wParam, LPARAM lParam)
{
    const auto* request = reinterpret_cast<const UsedAddressesRequest*>(wParam);
    auto* monitor = reinterpret_cast<ValueMapRecord*>(lParam);
    if (request == nullptr || monitor == nullptr)
        return 0;
    monitor->RemoveAll();
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        const UsageMap* usages = m_AddressReferences.Find(handle);
        if ((address->m_Flags & kUnusedMarks) != 0 || usages == nullptr ||
            !UsedUnderRequestedKind(*usages, *request))
            continue;
        auto* entry = new MonitorValueRecord;
        entry->m_DeviceNumber = address->m_DeviceNumber;
        entry->m_AddressNumber = address->m_AddressNumber;
        entry->m_BitNumber = static_cast<uint16_t>(address->m_BitNumber);
        entry->m_StationNumber = address->m_StationNumber;
        m_TagComments.Lookup(handle, entry->m_Comment);
        FormatAddress(*address, entry->m_AddressText, true);
        AddressNode key;
        key.m_DeviceNumber = address->m_DeviceNumber;
        key.m_BitNumber = MonitorBitByte(*address);
        key.m_AddressNumber = address->m_AddressNumber;
        key.m_StationNumber = address->m_StationNumber;
        key.m_Comment = entry->m_Comment;
        if (const CDevice* device = m_Devices.Find(address->m_DeviceNumber))
            key.m_Unit = static_cast<int32_t>(device->m_Unit);
        monitor->SetAt(key, entry);
    }
    return 1;
}

LRESULT CDeviceManagerWnd::OnCollectStations(WPARAM wParam, LPARAM)
{
    auto* monitor = reinterpret_cast<ValueMapRecord*>(wParam);
    if (monitor == nullptr)
        return 0;
    LRESULT added = 0;
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        const uint32_t device = address->m_DeviceNumber;
        if ((device >= 112 && device < 128) || device >= 240 || (address->m_Flags & DeviceAddress::kUnusedMark) != 0)
            continue;
        AddressNode key;
        key.m_StationNumber = address->m_StationNumber;
        MonitorValueRecord* known = nullptr;
        if (monitor->m_Values.Lookup(key, known))
            continue;
        auto* entry = new MonitorValueRecord;
        entry->m_StationNumber = address->m_StationNumber;
        monitor->SetAt(key, entry);
        added = 1;
    }
    return added;
}
