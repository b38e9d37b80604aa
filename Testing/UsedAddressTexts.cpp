/*
 * Sends the device manager a request for one usage kind together with an empty value map, then
 * walks the filled map and collects the entries' address texts.
 */
#include "UsedAddressTexts.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "SlotTable.h"

std::set<std::string> UsedAddressTexts(uint32_t usageKind)
{
    UsedAddressesRequest request;
    request.m_UsageKind = usageKind;
    ValueMapRecord used;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(&used));
    // The set sorts the texts and merges equal ones, so map order cannot upset a comparison.
    std::set<std::string> texts;
    for (POSITION at = used.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* entry = nullptr;
        used.m_Values.GetNextAssoc(at, key, entry);
        texts.insert(static_cast<LPCSTR>(entry->m_AddressText));
    }
    return texts;
}
