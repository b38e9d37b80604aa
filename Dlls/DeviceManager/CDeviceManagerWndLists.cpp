// Lists of the registered addresses for the device browser and the print-out: browser entries of all
// addresses in station, device and address order, of the addresses used under one usage kind, and
// the tag texts of an address's registered twins.
#include "CDeviceManagerWnd.h"

#include <tuple>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/FollowingAddressesRequest.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Monitor/MonitorValueRecord.h"

namespace
{
constexpr uint32_t kUnusedMarks = DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark;

// A new entry goes in front of the first entry with a greater key: equal keys keep their arrival.
void InsertSorted(CPtrArray& entries, BrowserAddressEntry* entry, bool byStation)
{
    auto key = [byStation](const BrowserAddressEntry& of)
    {
        return std::make_tuple(byStation ? of.m_Address.m_StationNumber : 0, of.m_Address.m_DeviceNumber,
                               of.m_Address.m_AddressNumber);
    };
    int at = 0;
    while (at < entries.GetSize() && !(key(*entry) < key(*static_cast<BrowserAddressEntry*>(entries[at]))))
        ++at;
    entries.InsertAt(at, entry);
}
} // namespace

BrowserAddressEntry* CDeviceManagerWnd::NewBrowserEntry(AddressHandle handle, const DeviceAddress& address)
{
    auto* entry = new BrowserAddressEntry;
    if (const CDevice* device = m_Devices.Find(address.m_DeviceNumber))
    {
        entry->m_Unit = device->m_Unit;
        entry->m_DeviceText = device->m_Symbol;
        entry->m_DisplayText = device->DisplayText();
    }
    entry->m_Handle = handle;
    entry->m_Address.CopyFrom(address);
    FormatAddress(address, entry->m_AddressText, true);
    m_TagComments.Lookup(handle, entry->m_Comment);
    m_TagNames.Lookup(handle, entry->m_TagName);
    return entry;
}

LRESULT CDeviceManagerWnd::OnListAllAddresses(WPARAM, LPARAM lParam)
{
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    if (entries == nullptr)
        return 0;
    CPtrArray others;
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        if ((address->m_Flags & kUnusedMarks) != 0)
            continue;
        BrowserAddressEntry* entry = NewBrowserEntry(handle, *address);
        if (IsStationDevice(address->m_DeviceNumber))
            InsertSorted(*entries, entry, true);
        else
            InsertSorted(others, entry, false);
    }
    entries->Append(others);
    return 1;
}

LRESULT CDeviceManagerWnd::OnListAddressTexts(WPARAM wParam, LPARAM lParam)
{
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    if (entries == nullptr)
        return 0;
    const uint32_t usageKind = static_cast<uint32_t>(wParam);
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        const UsageMap* usages = m_AddressReferences.Find(handle);
        CObjectGroupList* list = nullptr;
        if ((address->m_Flags & kUnusedMarks) != 0 || usages == nullptr || !usages->Lookup(usageKind, list) ||
            m_Devices.Find(address->m_DeviceNumber) == nullptr)
            continue;
        BrowserAddressEntry* entry = NewBrowserEntry(handle, *address);
        if (usageKind >= AddressReferences::kFirstScreenKey)
        {
            // A leading empty text, then the names of the uses in case-insensitive order.
            entry->m_ReferenceTexts.Add(CString());
            for (int i = 0; i < list->GetItemCount(); ++i)
            {
                CObjectGroupItem use;
                list->GetAt(i, use);
                const CString name = UseName(usageKind, use);
                int at = 1;
                while (at < entry->m_ReferenceTexts.GetSize() &&
                       entry->m_ReferenceTexts[at].CompareNoCase(name) <= 0)
                    ++at;
                entry->m_ReferenceTexts.InsertAt(at, name);
            }
        }
        entries->Add(entry);
    }
    return 1;
}

LRESULT CDeviceManagerWnd::OnFillEntryTagTexts(WPARAM wParam, LPARAM)
{
    auto* entry = reinterpret_cast<BrowserAddressEntry*>(wParam);
    if (entry == nullptr)
        return 1;
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        if (address->m_DeviceNumber != entry->m_Address.m_DeviceNumber ||
            address->m_AddressNumber != entry->m_Address.m_AddressNumber ||
            address->m_BitNumber != entry->m_Address.m_BitNumber)
            continue;
        CString name;
        CString comment;
        m_TagNames.Lookup(handle, name);
        m_TagComments.Lookup(handle, comment);
        if (!name.IsEmpty() || !comment.IsEmpty())
        {
            entry->m_TagName = name;
            entry->m_Comment = comment;
        }
    }
    return 1;
}

// The monitor entries of the addresses (or bits) after a start address; a step that does not move
// lists nothing and the walk goes on.
LRESULT CDeviceManagerWnd::OnListFollowingAddresses(WPARAM wParam, LPARAM lParam)
{
    auto* request = reinterpret_cast<FollowingAddressesRequest*>(lParam);
    if (request == nullptr)
        return 0;
    DeviceAddress stepped(request->m_Start);
    LRESULT answer = 0;
    for (int32_t i = 0; i < request->m_Count; ++i)
    {
        answer = request->m_StepAddresses != 0
                     ? SendOwn(WM_DM_STEP_ADDRESS, wParam, reinterpret_cast<LPARAM>(&stepped))
                     : SendOwn(WM_DM_NEXT_BIT, 0, reinterpret_cast<LPARAM>(&stepped));
        if (answer != 1)
            continue;
        auto* entry = new MonitorValueRecord;
        entry->m_DeviceNumber = stepped.m_DeviceNumber;
        entry->m_AddressNumber = stepped.m_AddressNumber;
        entry->m_BitNumber = static_cast<uint16_t>(stepped.m_BitNumber);
        entry->m_StationNumber = stepped.m_StationNumber;
        entry->m_Value = request->m_Value;
        FormatAddress(stepped, entry->m_AddressText, true);
        request->m_Entries.Add(TakeOwnership(entry));
    }
    return answer;
}
