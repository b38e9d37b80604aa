// The station numbers of every registered address: set or checked against the project's stations,
// cleared, and the duplicates that setting them makes merged into one address.
#include "CDeviceManagerWnd.h"

#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "SlotTable.h"

namespace
{
// One merge: the handle that goes away and the handle that takes over its uses and texts.
struct DroppedHandle
{
    AddressHandle dropped;
    AddressHandle survivor;
};
} // namespace

// With wParam 1 the stored stations are checked, and those outside the range become 0: for a range
// of 1 to 64, station 70 becomes 0 and 12 stays. With any other wParam the number at lParam is
// written to the addresses, low byte only, so 0x0102 gives station 2. lParam may be null only in
// the checking mode.
LRESULT CDeviceManagerWnd::OnSetAddressStations(WPARAM wParam, LPARAM lParam)
{
    const auto* station = reinterpret_cast<const uint16_t*>(lParam);
    if (wParam != 1 && station == nullptr)
        return 0;
    // These limits stand if neither slot supplies others. The core is asked only when the project
    // manager answers 0.
    uint16_t lowest = 0;
    uint16_t highest = 255;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&lowest),
                   reinterpret_cast<LPARAM>(&highest)) == 0)
        SendToSlot(SLOT_CORE, WM_CORE_GET_STATION_RANGE, reinterpret_cast<WPARAM>(&lowest),
                   reinterpret_cast<LPARAM>(&highest));
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        // The order of the tests matters: a stationless device gets station 0 in both modes, and
        // only then is an address with device number 0 passed over unchanged.
        if (IsStationlessDevice(address->m_DeviceNumber))
            address->m_StationNumber = 0;
        else if (address->m_DeviceNumber == 0)
            continue;
        else if (wParam != 1)
            address->m_StationNumber = static_cast<uint8_t>(*station & 0xFF);
        else if (address->m_StationNumber < lowest || address->m_StationNumber > highest)
            address->m_StationNumber = 0;
    }
    // Merging has to wait until the walk is done, because it compares the final station numbers.
    MergeEqualAddresses();
    return 1;
}

// Two addresses that now differ in nothing become one: the first the walk meets survives, and the
// uses, tag name and comment of the others move to it, so that no screen or setting keeps a handle
// that is gone; the project manager then replaces the dropped handles it holds.
void CDeviceManagerWnd::MergeEqualAddresses()
{
    // Pairs are only collected during the walk and removed afterwards, so the registry does not
    // change under its own position. If handles 5, 8 and 9 are equal and the walk meets 8 first,
    // the list becomes 5 to 8 and 9 to 8, and 5 and 9 are skipped when their turn comes.
    std::vector<DroppedHandle> dropped;
    CMap<AddressHandle, AddressHandle, AddressHandle, AddressHandle> marked;
    // The table size has to be set before the first entry goes in.
    marked.InitHashTable(AddressRegistry::kBuckets);
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        AddressHandle survivor = 0;
        if (marked.Lookup(handle, survivor))
            continue;
        for (AddressHandle other : m_registry.Matches(*address))
        {
            // Skips the address itself and handles already given to another survivor. The station
            // is compared here as well, so matches at different stations stay separate.
            if (other != handle && !marked.Lookup(other, survivor) &&
                m_registry.Find(other)->m_StationNumber == address->m_StationNumber)
            {
                marked[other] = handle;
                dropped.push_back({other, handle});
            }
        }
    }
    if (dropped.empty())
        return;
    DeviceReplacementNotice notice;
    for (const DroppedHandle& pair : dropped)
    {
        // The screen keys have to be read before MoveUses takes the uses away from the dropped
        // handle. Usage kinds below the first screen key do not go into the notice.
        if (UsageMap* usages = m_AddressReferences.Find(pair.dropped))
        {
            for (POSITION at = usages->GetStartPosition(); at;)
            {
                uint32_t kind = 0;
                CObjectGroupList* list = nullptr;
                usages->GetNextAssoc(at, kind, list);
                if (kind >= AddressReferences::kFirstScreenKey)
                    notice.m_ScreenKeys.Add(kind);
            }
        }
        m_AddressReferences.MoveUses(pair.dropped, pair.survivor);
        MoveTagText(m_TagNames, pair.dropped, pair.survivor);
        MoveTagText(m_TagComments, pair.dropped, pair.survivor);
        m_registry.Remove(pair.dropped);
        notice.m_Handles[pair.dropped] = pair.survivor;
    }
    // Registrations made while the project manager remaps answer the survivors.
    SendOwn(WM_DM_ENTER_SCOPE, DM_SCOPE_DEVICE_REPLACEMENT);
    // The aliases have to be in place before the project manager is called, and OnRegisterAddress
    // consults them only while the scope is open. The notice is a local object, so its pointer is
    // good only for the duration of that call.
    for (const DroppedHandle& pair : dropped)
        m_AddressAliases[pair.dropped] = pair.survivor;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REMAP_ADDRESS_HANDLES, 0, reinterpret_cast<LPARAM>(&notice));
    SendOwn(WM_DM_LEAVE_SCOPE, DM_SCOPE_DEVICE_REPLACEMENT);
    // Reached only when at least one address was merged; a pass without duplicates does not mark
    // the project as modified here.
    SetModified(1);
}

// The survivor's own text wins unless it is missing or empty, and the source entry goes in either
// case. Moving "Pump" onto an empty text gives "Pump"; moving it onto "Valve" leaves "Valve".
void CDeviceManagerWnd::MoveTagText(CMap<AddressHandle, AddressHandle, CString, const CString&>& texts,
                                    AddressHandle from, AddressHandle to)
{
    CString text;
    if (!texts.Lookup(from, text))
        return;
    texts.RemoveKey(from);
    CString kept;
    if (!texts.Lookup(to, kept) || kept.IsEmpty())
        texts[to] = text;
}

// GetNext hands out the registry's own records, so the stations are cleared in place. Only station
// devices are touched, and no merge follows: addresses that become equal here keep their separate
// handles.
LRESULT CDeviceManagerWnd::OnClearAddressStations(WPARAM, LPARAM)
{
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        if (IsStationDevice(address->m_DeviceNumber))
            address->m_StationNumber = 0;
    }
    return 1;
}
