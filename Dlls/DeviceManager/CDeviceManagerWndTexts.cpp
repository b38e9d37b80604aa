// Address texts: parsing and validation with the address filter and the device check, the area lookup,
// the link areas, and the formatters.
#include "CDeviceManagerWnd.h"

#include <cctype>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DeviceFilter.h"
#include "MessageParam.h"
#include "Records/Monitor/AddressNode.h"
#include "SlotTable.h"

namespace
{
// The number behind the last "." of a text, "]" removed; -1 when it is no decimal integer.
int64_t TrailingNumber(const CString& text)
{
    const int dot = text.ReverseFind('.');
    if (dot < 0)
        return -1;
    CString number = text.Mid(dot + 1);
    number.Remove(']');
    const int start = number.GetLength() > 0 && number[0] == '-' ? 1 : 0;
    if (number.GetLength() <= start || number.GetLength() > 10)
        return -1;
    for (int i = start; i < number.GetLength(); ++i)
    {
        if (!isdigit(static_cast<unsigned char>(number[i])))
            return -1;
    }
    return _atoi64(number);
}
} // namespace

// Parsing and validation

LRESULT CDeviceManagerWnd::OnGetAreaInfo(WPARAM wParam, LPARAM lParam)
{
    const auto* text = reinterpret_cast<const CString*>(wParam);
    if (text == nullptr)
        return -1;
    const int area = m_parser.FindArea(*text);
    if (area < 0)
        return -1;
    if (auto* out = ParamAs<uint8_t>(lParam))
        *out = static_cast<uint8_t>(area);
    return 1;
}

int CDeviceManagerWnd::CheckAddressDevice(const DeviceAddress* address)
{
    const CDevice* device = address ? m_Devices.Find(address->m_DeviceNumber) : nullptr;
    if (device == nullptr)
        return 0;
    int32_t tagKindInConversion = -1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_VALUES, 0,
               reinterpret_cast<LPARAM>(&tagKindInConversion));
    // Outside a conversion (-1) the conversion's operation is not asked for.
    if (tagKindInConversion != -1 && address->m_AddressKind != device->m_Kind &&
        device->m_Kind != DEVICE_KIND_PANEL)
    {
        const int32_t operation = ConversionOperation();
        if (operation >= 47 && operation <= 49)
            return 0;
    }
    return device->CheckRange(*address);
}

LRESULT CDeviceManagerWnd::OnCheckAddressDevice(WPARAM, LPARAM lParam)
{
    return CheckAddressDevice(ParamAs<DeviceAddress>(lParam));
}

bool CDeviceManagerWnd::InDeviceRange(const DeviceAddress& address) const
{
    const CDevice* device = m_Devices.Find(address.m_DeviceNumber);
    return device != nullptr && device->CheckRange(address) == 1;
}

int CDeviceManagerWnd::AddressFilter(int32_t usage, const DeviceAddress& address) const
{
    const CDevice* device = m_Devices.Find(address.m_DeviceNumber);
    return device != nullptr && DeviceFilter::PassesAddress(usage, *device, address, m_filterSymbol) ? 1 : 0;
}

int CDeviceManagerWnd::FilterAndCheck(AddressTextRequest& request)
{
    if (AddressFilter(request.m_Usage, request.m_Address) != 1)
        return 0;
    return CheckAddressDevice(&request.m_Address) == 1 ? 1 : 0;
}

bool CDeviceManagerWnd::TakeTaggedAddress(AddressTextRequest& request, bool ignoreCase)
{
    if (request.m_AddressText.IsEmpty())
        return false;
    for (POSITION at = m_TagNames.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        CString name;
        m_TagNames.GetNextAssoc(at, handle, name);
        const bool equal = ignoreCase ? name.CompareNoCase(request.m_AddressText) == 0
                                      : name.Compare(request.m_AddressText) == 0;
        const DeviceAddress* registered = equal ? m_registry.Find(handle) : nullptr;
        if (registered == nullptr)
            continue;
        request.m_Address.CopyFrom(*registered);
        return FormatAddress(request.m_Address, request.m_AddressText, false) != 0;
    }
    return false;
}

int CDeviceManagerWnd::ValidateDeviceAddressFirst(AddressTextRequest& request, const CString& typed,
                                                  int32_t* flag)
{
    int answer = 1;
    if (!request.m_AddressText.IsEmpty() && TakeTaggedAddress(request, true))
        answer = 1;
    if (answer == 1)
    {
        answer = m_parser.Parse(request);
        if (answer == 0 || answer == DM_BAD_STATION_SHAPE)
        {
            request.m_AddressText = typed;
            const int search = m_series.controllerTags ? m_tags->SearchControllerTag(request) : 0;
            if (search == 1)
            {
                request.m_TextKind = DM_TEXT_CONTROLLER_TAG;
                if (flag)
                    *flag = 1;
                const int filtered = AddressFilter(request.m_Usage, request.m_Address);
                if (filtered != 0)
                    return filtered;
            }
            else if (search != 0)
                return search;
            const int roc = m_series.rocTags ? LookUpRocTag(request) : 0;
            // A text that is no tag either keeps the parser's answer, so a misshapen station part
            // is reported as such.
            if (roc == 0)
                return answer;
            if (roc != 1)
                return roc;
            if (flag)
                *flag = 0;
            request.m_TextKind = DM_TEXT_ROC_TAG;
            return FilterAndCheck(request);
        }
        request.m_TextKind = DM_TEXT_DEVICE_ADDRESS;
        request.m_Address.m_AddressKind = 0;
    }
    if (answer == 1)
        answer = FilterAndCheck(request);
    return answer;
}

// A word address with a trailing index, or a text ending in '.', is no address of the newest build.
bool CDeviceManagerWnd::IsRefusedBeforeParse(const AddressTextRequest& request) const
{
    CString stripped = request.m_AddressText;
    while (stripped.GetLength() >= 2 && stripped[0] == '[' && stripped[stripped.GetLength() - 1] == ']')
        stripped = stripped.Mid(1, stripped.GetLength() - 2);
    const int64_t trailing = TrailingNumber(stripped);
    const bool wordUsage = request.m_Usage == 1 || request.m_Usage == 2 || request.m_Usage == 6;
    if ((request.m_TextKind == 0 || request.m_TextKind == 2) && wordUsage && trailing != -1)
        return true;
    return !stripped.IsEmpty() && stripped[stripped.GetLength() - 1] == '.';
}

int CDeviceManagerWnd::ValidateAddress(AddressTextRequest& request, int32_t* flag)
{
    if (m_series.refusesTextsBeforeParse && IsRefusedBeforeParse(request))
        return 0;
    const CString typed = request.m_AddressText;
    if (request.m_TextKind == DM_TEXT_CONTROLLER_TAG)
    {
        const int search = m_tags->SearchControllerTag(request);
        if (search == 1)
        {
            if (flag)
                *flag = 1;
            return AddressFilter(request.m_Usage, request.m_Address);
        }
        if (search != 0)
            return search;
        TakeTaggedAddress(request, false);
        const int answer = m_parser.Parse(request);
        if (answer != 1)
            return answer;
        if (flag)
            *flag = 0;
        request.m_TextKind = DM_TEXT_DEVICE_ADDRESS;
        return FilterAndCheck(request);
    }
    if (request.m_TextKind == DM_TEXT_ROC_TAG)
    {
        int answer = LookUpRocTag(request);
        if (answer == 0)
        {
            TakeTaggedAddress(request, false);
            answer = m_parser.Parse(request) == 1 ? 1 : 0;
            request.m_TextKind = DM_TEXT_DEVICE_ADDRESS;
        }
        return answer == 1 ? FilterAndCheck(request) : answer;
    }
    return ValidateDeviceAddressFirst(request, typed, flag);
}

LRESULT CDeviceManagerWnd::OnValidateAddress(WPARAM wParam, LPARAM lParam)
{
    auto* request = ParamAs<AddressTextRequest>(lParam);
    if (request == nullptr)
        return 0;
    return ValidateAddress(*request, reinterpret_cast<int32_t*>(wParam));
}

LRESULT CDeviceManagerWnd::OnParseAddressText(WPARAM wParam, LPARAM lParam)
{
    auto* request = ParamAs<AddressTextRequest>(lParam);
    const auto* text = reinterpret_cast<const CString*>(wParam);
    if (request == nullptr || text == nullptr)
        return 0;
    request->m_Usage = 0;
    request->m_AddressText = *text;
    return ValidateAddress(*request, nullptr);
}

LRESULT CDeviceManagerWnd::OnParseAddressRecord(WPARAM wParam, LPARAM lParam)
{
    const auto* text = reinterpret_cast<const CString*>(wParam);
    auto* node = ParamAs<AddressNode>(lParam);
    if (text == nullptr || node == nullptr)
        return 0;
    AddressTextRequest request;
    request.m_AddressText = *text;
    const int answer = ValidateAddress(request, nullptr);
    if (answer != 1)
        return answer;
    DeviceAddress& address = request.m_Address;
    node->m_DeviceNumber = address.m_DeviceNumber;
    node->m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
    node->m_AddressNumber = address.m_AddressNumber;
    node->m_StationNumber = address.m_StationNumber;
    AddressHandle handle = 0;
    SendOwn(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                reinterpret_cast<LPARAM>(&handle));
    SendOwn(WM_DM_GET_ADDRESS_COMMENT, handle, reinterpret_cast<LPARAM>(&node->m_Comment));
    int32_t unit = node->m_Unit;
    if (SendOwn(WM_DM_GET_DEVICE_UNIT, address.m_DeviceNumber, reinterpret_cast<LPARAM>(&unit)) != 0)
        node->m_Unit = unit;
    return answer;
}

LRESULT CDeviceManagerWnd::OnCheckNumberText(WPARAM, LPARAM lParam)
{
    const auto* request = ParamAs<AddressTextRequest>(lParam);
    if (request == nullptr)
        return 0;
    CString digits = request->m_AddressText;
    digits.Remove('@');
    if (digits.IsEmpty() || digits.GetLength() > 2)
        return 0;
    for (int i = 0; i < digits.GetLength(); ++i)
    {
        if (!isdigit(static_cast<unsigned char>(digits[i])))
            return 0;
    }
    const int value = atoi(digits);
    return value >= 1 && value <= 16 ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnIsAddressInUse(WPARAM wParam, LPARAM lParam)
{
    auto* address = ParamAs<DeviceAddress>(lParam);
    if (address == nullptr)
        return 0;
    const CDevice* device = m_Devices.Find(address->m_DeviceNumber);
    if (device != nullptr && device->IsBitDevice())
        address->m_BitNumber = 0;
    const uint32_t marks = DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark;
    auto inUse = [&](AddressHandle handle, const DeviceAddress& entry)
    {
        return m_AddressReferences.HasUses(handle) &&
               ((entry.m_Flags & marks) == 0 || (address->m_Flags & DeviceAddress::kProvisionalMark) != 0);
    };
    if (m_settings.m_StationMode == 1 && wParam != 0)
    {
        auto withoutStation = [this](const DeviceAddress& of)
        {
            CString text;
            FormatAddress(of, text, false);
            return text.Mid(text.Find(':') + 1);
        };
        const CString wanted = withoutStation(*address);
        for (AddressHandle handle : m_registry.Matches(*address))
        {
            const DeviceAddress& entry = *m_registry.Find(handle);
            if (withoutStation(entry).Compare(wanted) == 0 && inUse(handle, entry))
                return 1;
        }
        return 0;
    }
    const AddressHandle found =
        m_registry.FindSame(*address, m_settings.m_StationMode, m_scopes[DM_SCOPE_STATION_RENUMBER]);
    return found != 0 && inUse(found, *m_registry.Find(found)) ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnParseAndRegister(WPARAM wParam, LPARAM lParam)
{
    auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
    auto* handle = ParamAs<AddressHandle>(lParam);
    if (request == nullptr || handle == nullptr)
        return 0;
    int answer = 0;
    if (request->m_Address.m_AddressKind == 3)
        answer = LookUpRocTag(*request);
    else if (request->m_Address.m_AddressKind == 2)
        answer = m_tags->SearchControllerTag(*request);
    else
        answer = m_parser.Parse(*request);
    if (answer == 0)
        return 0;
    // A refused text registers nothing and answers 0: a caller takes any other answer for a handle. So
    // does a device address its device's ranges refuse, which no page or file would have let through.
    const bool deviceAddress = request->m_Address.m_AddressKind != 2 && request->m_Address.m_AddressKind != 3;
    if (answer != 1 && deviceAddress)
        return answer < 0 ? 0 : answer;
    if (deviceAddress && !InDeviceRange(request->m_Address))
        return 0;
    answer = RegisterOrFind(request->m_Address, *handle);
    CString pending;
    if (answer == 2 && ScopeOpen(DM_SCOPE_DIALOG) &&
        m_PendingComments.Lookup(request->m_AddressText, pending))
        m_TagComments[*handle] = pending;
    AddressHandle alias = 0;
    if (answer == 1 && ScopeOpen(DM_SCOPE_DEVICE_REPLACEMENT) && m_AddressAliases.Lookup(*handle, alias))
    {
        if (const DeviceAddress* registered = m_registry.Find(alias))
        {
            *handle = alias;
            request->m_Address.CopyFrom(*registered);
            FormatAddress(request->m_Address, request->m_AddressText, true);
        }
    }
    return answer;
}

LRESULT CDeviceManagerWnd::OnTagAddressMode(WPARAM wParam, LPARAM lParam)
{
    if (auto* out = reinterpret_cast<uint8_t*>(wParam))
        *out = m_settings.m_TagAddressMode;
    else
        m_settings.m_TagAddressMode = lParam != 0 ? 1 : 0;
    return 1;
}

// Link areas

int CDeviceManagerWnd::LinkAreaDevice(LPCSTR symbol) const
{
    return m_parser.FindArea(symbol);
}

LRESULT CDeviceManagerWnd::OnSetLinkAreaSizes(WPARAM, LPARAM lParam)
{
    const auto* sizes = ParamAs<LinkAreaSizes>(lParam);
    if (sizes == nullptr)
        return 0;
    const uint16_t areaSizes[2] = {sizes->m_LinkSize, sizes->m_LinkRelaySize};
    const char* const symbols[2] = {"LK", "LKR"};
    for (int area = 0; area < 2; ++area)
    {
        const int number = LinkAreaDevice(symbols[area]);
        CDevice* device = number >= 0 ? m_Devices.Find(number) : nullptr;
        if (device == nullptr)
            continue;
        CString digits;
        digits.Format("%d", static_cast<int>(areaSizes[area]) - 1);
        const uint32_t end = areaSizes[area] == 0 ? 0 : CDevice::ParseHex(digits);
        for (DeviceRange& range : device->m_Ranges)
            range.m_End = end;
    }
    return 1;
}

LRESULT CDeviceManagerWnd::OnCheckLinkAreaAddresses(WPARAM, LPARAM)
{
    const int link = LinkAreaDevice("LK");
    const int relay = LinkAreaDevice("LKR");
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        if (address->m_DeviceNumber != link && address->m_DeviceNumber != relay)
            continue;
        const CDevice* device = m_Devices.Find(address->m_DeviceNumber);
        if (device == nullptr || !m_AddressReferences.HasUses(handle) ||
            (address->m_Flags & DeviceAddress::kUnusedMark) != 0)
            continue;
        if (device->CheckRange(*address) != 1)
            return 0;
    }
    return 1;
}

LRESULT CDeviceManagerWnd::OnCheckLinkAreaLimit(WPARAM wParam, LPARAM lParam)
{
    // A count of 0 or below leaves no address below it: any used address of the area is outside.
    const int count = static_cast<int>(lParam);
    CString digits;
    digits.Format("%d", count - 1);
    const uint32_t limit = CDevice::ParseHex(digits);
    const int relay = LinkAreaDevice("LKR");
    const int link = LinkAreaDevice("LK");
    const int wanted = wParam == 1 ? (relay < 0 ? 0 : relay) : wParam == 0 ? (link < 0 ? 0 : link) : -1;
    if (wanted < 0)
        return 1;
    // Only the device's addresses above the limit are looked at: the older builds' screen saves ask
    // this for every address they store, and a walk of every registered address each time grew with
    // the project.
    const bool outside = m_registry.AnyOfDeviceAbove(wanted, count <= 0 ? nullptr : &limit,
                                                     [this](AddressHandle handle)
                                                     { return m_AddressReferences.HasUses(handle); });
    return outside ? 0 : 1;
}
