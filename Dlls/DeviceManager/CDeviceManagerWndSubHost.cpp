// The sub-host devices of the extended host communication: their own definition file, registry and
// labels, and the twins of the address messages that work on them.
#include "CDeviceManagerWnd.h"

#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceFilter.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "SlotTable.h"

namespace
{
DeviceAddress* Record(LPARAM value)
{
    return reinterpret_cast<DeviceAddress*>(value);
}

// The sub-host address filter: as the main one, but kind 11 needs nothing beyond its device.
bool PassesSubHostFilter(int32_t kind, const CDevice& device, const DeviceAddress& address,
                         const CString& symbol)
{
    if (kind == 11)
        return DeviceFilter::PassesDevice(kind, device, symbol);
    return DeviceFilter::PassesAddress(kind, device, address, symbol);
}
} // namespace

// Gives null both for a null record and for an unknown device number. A caller that gets a device
// may therefore use the record without a null check of its own.
CDevice* CDeviceManagerWnd::SubHostDevice(LPARAM record) const
{
    const DeviceAddress* address = Record(record);
    return address ? m_SubHostDevices.Find(address->m_DeviceNumber) : nullptr;
}

// lParam is the path of the definition file. The old devices go even when it is null, which leaves
// the table empty, and the answer is 1 in either case. Registered sub-host addresses are not
// touched; OnSubHostClear resets those.
LRESULT CDeviceManagerWnd::OnSubHostOpen(WPARAM, LPARAM lParam)
{
    // The devices of an earlier driver go now: nothing else holds them.
    m_SubHostDevices.RemoveAll();
    if (const auto* path = reinterpret_cast<const CString*>(lParam))
    {
        // Read also fills a table of display rules, which is discarded here; only the devices are
        // kept.
        DisplayRuleTable unused;
        DeviceDefinitionFile::Read(*path, -1, *m_series.formatCodes, m_SubHostDevices, unused);
        // All devices just read get kind -1, replacing whatever kind reading gave them.
        m_SubHostDevices.ForEach(
            [](CDevice& device)
            {
                device.m_Kind = -1;
                return true;
            });
    }
    return 1;
}

// Devices and registry go together, since a registered address refers to its device by number.
LRESULT CDeviceManagerWnd::OnSubHostClear(WPARAM, LPARAM)
{
    m_SubHostDevices.RemoveAll();
    m_SubHostRegistry.Restart();
    return 1;
}

// Sets the radix in which SubHostText writes station numbers and OnSubHostValidate reads them.
// Registered addresses hold plain numbers, so only their text changes.
LRESULT CDeviceManagerWnd::OnSetSubHostRadix(WPARAM, LPARAM lParam)
{
    m_settings.m_SubHostMode = static_cast<int32_t>(lParam);
    return 1;
}

// The twin of OnRegisterAddress, but without device mapping, a range check or the need for an open
// scope: any address that is not found is added. The answer is 1 for a known address, 2 for a new
// one and 0 for a null parameter.
LRESULT CDeviceManagerWnd::OnSubHostRegisterAddress(WPARAM wParam, LPARAM lParam)
{
    auto* address = reinterpret_cast<DeviceAddress*>(wParam);
    auto* handle = reinterpret_cast<AddressHandle*>(lParam);
    if (address == nullptr || handle == nullptr)
        return 0;
    // If the device is unknown the unit stays -1, so the bit number is kept and the address is
    // registered all the same.
    int32_t unit = -1;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_GET_DEVICE_UNIT, address->m_DeviceNumber,
                   reinterpret_cast<LPARAM>(&unit)) != 0 &&
        unit == DEVICE_UNIT_BIT)
        address->m_BitNumber = 0;
    // The bit number has to be settled before this search. The fixed 1 stands where the main
    // registry passes the project's station mode.
    const AddressHandle found = m_SubHostRegistry.FindSame(*address, 1, m_scopes[DM_SCOPE_STATION_RENUMBER]);
    if (found != 0)
    {
        *handle = found;
        AddressHandle alias = 0;
        if (ScopeOpen(DM_SCOPE_DEVICE_REPLACEMENT) && m_AddressAliases.Lookup(found, alias))
            *handle = alias;
        // The marks are changed on the entry that was found, even when the caller was given an
        // alias. A plain registration clears both marks, a provisional one leaves them.
        DeviceAddress* stored = m_SubHostRegistry.Find(found);
        const uint32_t marks = DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark;
        if ((stored->m_Flags & marks) != 0 && (address->m_Flags & DeviceAddress::kProvisionalMark) == 0)
            stored->m_Flags &= ~marks;
        return 1;
    }
    *handle = m_SubHostRegistry.Add(*address);
    return 2;
}

// Copies the registered address into the caller's record. For an unknown handle the record becomes
// device 0, address 0, no bit and station 0, so a caller that ignores the answer 0 does not go on
// with an old address.
LRESULT CDeviceManagerWnd::OnSubHostGetAddress(WPARAM wParam, LPARAM lParam)
{
    DeviceAddress* out = Record(lParam);
    if (out == nullptr)
        return 0;
    if (const DeviceAddress* stored = m_SubHostRegistry.Find(static_cast<AddressHandle>(wParam)))
    {
        out->CopyFrom(*stored);
        return 1;
    }
    out->m_DeviceNumber = 0;
    out->m_AddressNumber = 0;
    out->m_BitNumber = DeviceAddress::kWholeWord;
    out->m_StationNumber = 0;
    return 0;
}

// On failure the output is left alone, which is why OnSubHostRegisterAddress starts its unit at
// -1.
LRESULT CDeviceManagerWnd::OnSubHostGetDeviceUnit(WPARAM wParam, LPARAM lParam)
{
    const CDevice* device = m_SubHostDevices.Find(static_cast<uint32_t>(wParam));
    auto* out = reinterpret_cast<int32_t*>(lParam);
    if (device == nullptr || out == nullptr)
        return 0;
    *out = device->m_Unit;
    return 1;
}

// The result of the range check is passed on as it is; OnSubHostValidate accepts only 1. A null
// record or unknown device gives 0.
LRESULT CDeviceManagerWnd::OnSubHostCheckAddress(WPARAM, LPARAM lParam)
{
    const CDevice* device = SubHostDevice(lParam);
    return device ? device->CheckRange(*Record(lParam)) : 0;
}

// As in the main message, wParam takes the result and lParam is the device number, but the limit
// here is the device's highest address rather than its last step address.
LRESULT CDeviceManagerWnd::OnSubHostGetAddressLimit(WPARAM wParam, LPARAM lParam)
{
    auto* out = reinterpret_cast<uint32_t*>(wParam);
    const CDevice* device = m_SubHostDevices.Find(static_cast<uint32_t>(lParam));
    if (device == nullptr || out == nullptr)
        return 0;
    *out = device->HighestAddress();
    return 1;
}

LRESULT CDeviceManagerWnd::OnSubHostNextAddress(WPARAM, LPARAM lParam)
{
    CDevice* device = SubHostDevice(lParam);
    return device && device->NextAddress(*Record(lParam)) ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnSubHostPreviousAddress(WPARAM, LPARAM lParam)
{
    CDevice* device = SubHostDevice(lParam);
    return device && device->PreviousAddress(*Record(lParam)) ? 1 : 0;
}

// The device lookup also guards against a null record, so it has to stand before the dereference.
// At station 255 the answer is still 1 although the number does not move.
LRESULT CDeviceManagerWnd::OnSubHostNextStation(WPARAM, LPARAM lParam)
{
    return SubHostDevice(lParam) && StepStationOnce(*Record(lParam), true) ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnSubHostPreviousStation(WPARAM, LPARAM lParam)
{
    return SubHostDevice(lParam) && StepStationOnce(*Record(lParam), false) ? 1 : 0;
}

// Only the presence of the device is checked; the result is 1 for any known device, whether or not
// the bit number changed.
LRESULT CDeviceManagerWnd::OnSubHostNextBit(WPARAM, LPARAM lParam)
{
    if (SubHostDevice(lParam) == nullptr)
        return 0;
    CAddressFormat::NextBit(*Record(lParam));
    return 1;
}

LRESULT CDeviceManagerWnd::OnSubHostPreviousBit(WPARAM, LPARAM lParam)
{
    if (SubHostDevice(lParam) == nullptr)
        return 0;
    CAddressFormat::PreviousBit(*Record(lParam));
    return 1;
}

// Builds station, colon, symbol, optional space and the address in at least four hexadecimal
// digits, then a separator and the decimal bit if there is one. Station text "1", symbol "D",
// address 26 and bit 5 with separator mode 1 and no space give "1:D001A-5".
CString CDeviceManagerWnd::SubHostText(const DeviceAddress& address, const CDevice& device)
{
    // The settings have to be refreshed before they are copied, or the text would use the previous
    // radix, spacing and separator.
    RefreshUserSettings();
    // The sub-host radix goes into a copy, so the main devices keep their own station radix in the
    // shared settings.
    AddressSettings subHost = m_settings;
    subHost.m_StationRadix = m_settings.m_SubHostMode;
    const CString station = AddressFormatter(subHost).StationText(address.m_StationNumber);
    const char* space = m_settings.m_SpaceAfterSymbol == 0 ? "" : " ";
    CString text;
    // A bit is written only when one is set and the device is not a bit device. Without a bit, a
    // stationless device loses the station and colon as well, giving "D001A". Format takes
    // variable arguments, hence the casts of the strings to plain pointers.
    if (address.m_BitNumber != DeviceAddress::kWholeWord && !device.IsBitDevice())
        text.Format("%s:%s%s%04X%c%d", static_cast<LPCSTR>(station), static_cast<LPCSTR>(device.m_Symbol),
                    space, address.m_AddressNumber, m_settings.m_BitSeparatorMode == 1 ? '-' : '.',
                    address.m_BitNumber);
    else if (IsStationlessDevice(address.m_DeviceNumber))
        text.Format("%s%s%04X", static_cast<LPCSTR>(device.m_Symbol), space, address.m_AddressNumber);
    else
        text.Format("%s:%s%s%04X", static_cast<LPCSTR>(station), static_cast<LPCSTR>(device.m_Symbol), space,
                    address.m_AddressNumber);
    return text;
}

// With a null parameter or an unknown device the answer is 0 and the caller's text is not changed.
LRESULT CDeviceManagerWnd::OnSubHostFormatAddress(WPARAM wParam, LPARAM lParam)
{
    const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
    auto* text = reinterpret_cast<CString*>(lParam);
    const CDevice* device = address ? m_SubHostDevices.Find(address->m_DeviceNumber) : nullptr;
    if (device == nullptr || text == nullptr)
        return 0;
    *text = SubHostText(*address, *device);
    return 1;
}

// Three stages have to pass in turn: parsing, the usage filter and the range check. A parser
// answer other than 1 is handed back as it is, while a failure in the later stages gives 0. The
// parser writes into the request's own address, so that may be filled in even when the answer is
// 0.
LRESULT CDeviceManagerWnd::OnSubHostValidate(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
    if (request == nullptr)
        return 0;
    // The parser gets the same radix substitution as SubHostText, so a station is read in the base
    // in which it is shown.
    AddressSettings subHost = m_settings;
    subHost.m_StationRadix = m_settings.m_SubHostMode;
    const AddressParser parser(m_SubHostDevices, subHost, [](CString&) { return false; });
    const int answer = parser.ParseSubHost(request->m_AddressText, request->m_Address);
    if (answer != 1)
        return answer;
    const CDevice* device = m_SubHostDevices.Find(request->m_Address.m_DeviceNumber);
    if (device == nullptr ||
        !PassesSubHostFilter(request->m_Usage, *device, request->m_Address, m_filterSymbol))
        return 0;
    return device->CheckRange(request->m_Address) == 1 ? 1 : 0;
}

// Fills the request with the devices that suit its usage, then with one entry for each usable
// handle. A null handle list is allowed and gives the devices only.
LRESULT CDeviceManagerWnd::OnSubHostFillBrowserRequest(WPARAM wParam, LPARAM lParam)
{
    const auto* handles = reinterpret_cast<const CDWordArray*>(wParam);
    auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    if (request == nullptr)
        return 0;
    m_SubHostDevices.ForEach(
        [&](CDevice& device)
        {
            if (DeviceFilter::PassesDevice(request->m_Usage, device, m_filterSymbol))
                InsertDeviceEntry(request->m_Devices, device, m_SubHostDevices);
            return true;
        });
    for (int i = 0; handles != nullptr && i < handles->GetSize(); ++i)
    {
        const AddressHandle handle = (*handles)[i];
        // A zero handle gets an empty entry, while an unknown or filtered one gets none. Positions
        // in the result can therefore differ from those in the handle list, and a real entry is
        // identified by its stored handle.
        if (handle == 0)
        {
            request->m_Addresses.Add(TakeOwnership(new BrowserAddressEntry));
            continue;
        }
        const DeviceAddress* address = m_SubHostRegistry.Find(handle);
        const CDevice* device = address ? m_SubHostDevices.Find(address->m_DeviceNumber) : nullptr;
        if (device == nullptr || !PassesSubHostFilter(request->m_Usage, *device, *address, m_filterSymbol))
            continue;
        auto* entry = new BrowserAddressEntry;
        entry->m_Handle = handle;
        entry->m_Unit = device->m_Unit;
        // The address is copied, so the entry does not depend on the registry's record after this
        // call.
        entry->m_Address.CopyFrom(*address);
        entry->m_AddressText = SubHostText(*address, *device);
        entry->m_DeviceText = device->m_Symbol;
        // A handle without a label leaves the entry's spare text as it was created.
        m_SubHostLabels.Lookup(handle, entry->m_SpareText);
        // The request takes over the entry here, so this method must not delete it.
        request->m_Addresses.Add(TakeOwnership(entry));
    }
    return 1;
}
