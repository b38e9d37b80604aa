// The device manager's address registry: registration with find-same, reading, stepping checks and
// release of registered addresses.
#include "CDeviceManagerWnd.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

namespace
{
// Compares address, bit and station but not the device, because both records come from steps on
// one device. OnCanStepAddress uses it to notice a step that reports success without moving.
bool SameSpot(const DeviceAddress& first, const DeviceAddress& second)
{
    return first.m_AddressNumber == second.m_AddressNumber && first.m_BitNumber == second.m_BitNumber &&
           first.m_StationNumber == second.m_StationNumber;
}
} // namespace

// Answers 1 when an equal address was already registered and 2 when a new one was added; the
// handle is set in both cases. The caller's record may be changed, since its bit number is zeroed
// for a bit device.
int CDeviceManagerWnd::RegisterOrFind(DeviceAddress& address, AddressHandle& handle, bool byStation)
{
    const CDevice* device = m_Devices.Find(address.m_DeviceNumber);
    // The bit number is cleared before the search and before Add, so both work with the same
    // normalised record. Addresses of kind 2 or 3 keep their bit number even on a bit device.
    if (address.m_AddressKind != 2 && address.m_AddressKind != 3 && device != nullptr &&
        device->IsBitDevice())
        address.m_BitNumber = 0;
    constexpr int32_t kStationsCount = 1;
    constexpr int32_t kOwnStationOnly = 0;
    // With byStation the search gets the fixed values 1 and 0; otherwise it gets the project's
    // station mode and the current state of the renumbering scope.
    const AddressHandle found =
        byStation ? m_registry.FindSame(address, kStationsCount, kOwnStationOnly)
                  : m_registry.FindSame(address, m_settings.m_StationMode, m_scopes[DM_SCOPE_STATION_RENUMBER]);
    if (found != 0)
    {
        handle = found;
        DeviceAddress* registered = m_registry.Find(found);
        const uint32_t marks = DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark;
        // A registration without the provisional mark confirms the stored address, so both marks
        // go. A provisional one leaves them: a stored provisional address met again during reading
        // stays provisional until a plain registration finds it.
        if ((registered->m_Flags & marks) != 0 && (address.m_Flags & DeviceAddress::kProvisionalMark) == 0)
            registered->m_Flags &= ~marks;
        return 1;
    }
    handle = m_registry.Add(address);
    return 2;
}

// The protocols of the series table map some device numbers, in registrations and take-overs alike.
// The project's protocol is asked only for a device number the table maps: a screen load registers
// every address of every part.
void CDeviceManagerWnd::MapControllerDevice(DeviceAddress& address) const
{
    // The first entry whose source number matches wins, since the loop stops as soon as a mapping
    // is set.
    const DeviceNumberMapping* mapping = nullptr;
    for (int32_t i = 0; i < m_series.mappingCount && mapping == nullptr; ++i)
        if (address.m_DeviceNumber == m_series.mappings[i].from)
            mapping = &m_series.mappings[i];
    if (mapping == nullptr)
        return;
    const ProjectFacts facts = FetchProjectFacts();
    // The serial protocol name counts only with interface code 0 or 1, while the Ethernet name is
    // compared whatever the code. Compare is case-sensitive, so the names must match exactly.
    const bool serialMapped = (facts.m_CommInterfaceCode == 0 || facts.m_CommInterfaceCode == 1) &&
                              facts.m_ProtocolName.Compare(m_series.mappedSerialProtocol) == 0;
    if (serialMapped || facts.m_ProtocolName.Compare(m_series.mappedEthernetProtocol) == 0)
        address.m_DeviceNumber = mapping->to;
}

// wParam is the caller's record, which is changed in place: its device may be mapped, its bit
// cleared and its provisional mark set. lParam receives the handle. The answer is 1 for a known
// address, 2 for a new one, 0 for a null parameter or when no scope permits adding, and otherwise
// whatever the device check gave.
LRESULT CDeviceManagerWnd::OnRegisterAddress(WPARAM wParam, LPARAM lParam)
{
    auto* address = reinterpret_cast<DeviceAddress*>(wParam);
    auto* handle = ParamAs<AddressHandle>(lParam);
    if (address == nullptr || handle == nullptr)
        return 0;
    MapControllerDevice(*address);
    int32_t unit = -1;
    if (SendOwn(WM_DM_GET_DEVICE_UNIT, address->m_DeviceNumber, reinterpret_cast<LPARAM>(&unit)) != 0 &&
        unit == DEVICE_UNIT_BIT && address->m_AddressKind != 2 && address->m_AddressKind != 3)
        address->m_BitNumber = 0;
    // The search comes before the scope test, so a known address is answered at any time and only
    // a new one depends on an open scope.
    const AddressHandle found =
        m_registry.FindSame(*address, m_settings.m_StationMode, m_scopes[DM_SCOPE_STATION_RENUMBER]);
    if (found != 0)
    {
        *handle = found;
        // While merged handles are being replaced, a found handle that has an alias is answered
        // with its survivor, so the caller does not pick up a handle on its way out.
        AddressHandle alias = 0;
        if (ScopeOpen(DM_SCOPE_DEVICE_REPLACEMENT) && m_AddressAliases.Lookup(found, alias))
            *handle = alias;
        return 1;
    }
    *handle = 0;
    // Outside reading, screen import and project copy nothing is added: the caller gets handle 0
    // and answer 0.
    if (!ScopeOpen(DM_SCOPE_READING) && !ScopeOpen(DM_SCOPE_SCREEN_IMPORT) &&
        !ScopeOpen(DM_SCOPE_PROJECT_COPY))
        return 0;
    // Any answer but 1 goes back unchanged, with the handle still 0 and nothing registered.
    const LRESULT fits = SendOwn(WM_DM_CHECK_ADDRESS_DEVICE, 0, reinterpret_cast<LPARAM>(address));
    if (fits != 1)
        return fits;
    // The mark has to be set before RegisterOrFind, which stores the record with it and also reads
    // it to decide whether an existing entry keeps its marks.
    if (ScopeOpen(DM_SCOPE_READING))
        address->m_Flags |= DeviceAddress::kProvisionalMark;
    AddressHandle registered = 0;
    const int answer = RegisterOrFind(*address, registered);
    *handle = registered;
    return answer;
}

// An unknown handle answers 0 and resets the four fields that name the address, so the caller is
// not left with an earlier one; its other fields stay as they were.
LRESULT CDeviceManagerWnd::OnGetAddress(WPARAM wParam, LPARAM lParam)
{
    auto* out = ParamAs<DeviceAddress>(lParam);
    if (out == nullptr)
        return 0;
    if (const DeviceAddress* registered = m_registry.Find(static_cast<AddressHandle>(wParam)))
    {
        out->CopyFrom(*registered);
        return 1;
    }
    out->m_DeviceNumber = 0;
    out->m_AddressNumber = 0;
    out->m_BitNumber = DeviceAddress::kWholeWord;
    out->m_StationNumber = 0;
    return 0;
}

LRESULT CDeviceManagerWnd::OnGetAddressText(WPARAM wParam, LPARAM lParam)
{
    DeviceAddress* registered = m_registry.Find(static_cast<AddressHandle>(wParam));
    auto* text = ParamAs<CString>(lParam);
    if (registered == nullptr || text == nullptr)
        return 0;
    // The kind is refreshed in the registered record itself, not in a copy, so later readers of
    // this handle see it too. If the device is missing, the stored kind is used.
    if (const CDevice* device = m_Devices.Find(registered->m_DeviceNumber))
        registered->m_AddressKind = device->m_Kind;
    return FormatAddress(*registered, *text, true);
}

// wParam is a signed count whose sign gives the direction: -2 tries PreviousAddress twice. The
// steps run on a copy, so the registered address never moves. The first failed step ends the loop
// with 0, and a count of 0 answers 1.
LRESULT CDeviceManagerWnd::OnCanStepAddress(WPARAM wParam, LPARAM lParam)
{
    const DeviceAddress* registered = m_registry.Find(static_cast<AddressHandle>(lParam));
    CDevice* device = registered ? m_Devices.Find(registered->m_DeviceNumber) : nullptr;
    if (device == nullptr)
        return 0;
    const int32_t count = static_cast<int32_t>(wParam);
    DeviceAddress probe(*registered);
    LRESULT answer = 1;
    if (device->m_Kind == DEVICE_KIND_LOGIX_TAG)
        return answer;
    // Widening before the negation matters for the lowest 32-bit count: -2147483648 has no
    // positive 32-bit counterpart.
    const int64_t steps = count < 0 ? -int64_t(count) : count;
    for (int64_t i = 0; i < steps && answer == 1; ++i)
    {
        const DeviceAddress before(probe);
        const bool stepped = count > 0 ? device->NextAddress(probe) : device->PreviousAddress(probe);
        answer = (stepped && !SameSpot(probe, before)) ? 1 : 0;
    }
    return answer;
}

// An unknown handle answers 0. An address without uses is removed at once with answer 1; one with
// uses goes only if the screen-object library agrees, and then the library's answer is returned.
LRESULT CDeviceManagerWnd::OnReleaseAddress(WPARAM wParam, LPARAM)
{
    const AddressHandle handle = static_cast<AddressHandle>(wParam);
    if (m_registry.Find(handle) == nullptr)
        return 0;
    LRESULT answer = 1;
    if (m_AddressReferences.HasUses(handle))
    {
        // The library is asked before anything is dropped, so a refusal leaves the uses, the
        // registry entry and the tag texts intact.
        answer = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_ADDRESS_HANDLE, handle, 0);
        if (answer == 0)
            return 0;
        m_AddressReferences.Drop(handle);
    }
    // The screen-object library may have released the handle through this window meanwhile.
    m_registry.Remove(handle);
    // Tag comments and names sit in maps of their own keyed by handle, so they have to be removed
    // along with the registry entry.
    m_TagComments.RemoveKey(handle);
    m_TagNames.RemoveKey(handle);
    return answer;
}
