/*
 * Requests sent to the device manager's slot are answered from two parallel lists, m_addresses and
 * m_texts, in which a handle is the index plus one and 0 means no address. The constructor routes
 * the window's messages to Answer, which looks addresses up, registers new ones and logs what was
 * asked. Tests seed the lists with Add and afterwards read the logs, directly or in sorted form.
 * Both lists must grow together, or a handle would pair an address with another one's text.
 */
#include "DeviceManagerDouble.h"

#include <algorithm>
#include <cctype>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

// The script keeps a pointer to this object, so it must not move while the window can be sent
// messages.
DeviceManagerDouble::DeviceManagerDouble(SlotTableProcess& process)
{
    m_window.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                       { return Answer(message, wParam, lParam); });
    process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_window.Handle());
}

// Appends without looking for a duplicate and returns the new size as the handle, so the first
// address gets 1. The address kind is left as a new DeviceAddress has it.
uint32_t DeviceManagerDouble::Add(uint8_t device, uint8_t station, uint32_t number, int16_t bit,
                                  const std::string& text)
{
    DeviceAddress address;
    address.m_DeviceNumber = device;
    address.m_StationNumber = station;
    address.m_AddressNumber = number;
    address.m_BitNumber = bit;
    m_addresses.push_back(address);
    m_texts.push_back(text);
    return static_cast<uint32_t>(m_addresses.size());
}

// Returns the first match in any case, or 0. An empty text is never found, since addresses
// registered without a text hold an empty one.
uint32_t DeviceManagerDouble::HandleOfText(const std::string& text) const
{
    for (size_t i = 0; i < m_texts.size(); ++i)
        if (!text.empty() && _stricmp(m_texts[i].c_str(), text.c_str()) == 0)
            return static_cast<uint32_t>(i + 1);
    return 0;
}

// All five fields must agree, so two addresses that differ only in their kind have separate
// handles.
uint32_t DeviceManagerDouble::HandleOfAddress(const DeviceAddress& address) const
{
    for (size_t i = 0; i < m_addresses.size(); ++i)
    {
        const DeviceAddress& known = m_addresses[i];
        if (known.m_DeviceNumber == address.m_DeviceNumber &&
            known.m_StationNumber == address.m_StationNumber &&
            known.m_AddressNumber == address.m_AddressNumber && known.m_BitNumber == address.m_BitNumber &&
            known.m_AddressKind == address.m_AddressKind)
            return static_cast<uint32_t>(i + 1);
    }
    return 0;
}

LRESULT DeviceManagerDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handles run from 1 to the size of the list; the requests that index with wParam - 1 depend
    // on this check, which also turns away 0.
    const bool known = wParam > 0 && wParam <= m_addresses.size();
    switch (message)
    {
    case WM_DM_GET_ADDRESS:
        if (!known)
            return 0;
        reinterpret_cast<DeviceAddress*>(lParam)->CopyFrom(m_addresses[wParam - 1]);
        return 1;
    case WM_DM_GET_ADDRESS_TEXT:
        if (!known)
            return 0;
        *reinterpret_cast<CString*>(lParam) = m_texts[wParam - 1].c_str();
        return 1;
    // The unit comes from the device number of the address alone, not from m_deviceFlags: device
    // 127 gives 0, device 128 gives 1.
    case WM_DM_GET_ADDRESS_DEVICE_UNIT:
        if (!known)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = m_addresses[wParam - 1].m_DeviceNumber >= 128 ? 1 : 0;
        return 1;
    case WM_DM_SUBHOST_FORMAT_ADDRESS:
        if (const uint32_t handle = HandleOfAddress(*reinterpret_cast<DeviceAddress*>(wParam)))
        {
            *reinterpret_cast<CString*>(lParam) = m_texts[handle - 1].c_str();
            return 1;
        }
        return 0;
    case WM_DM_SUBHOST_VALIDATE:
    {
        auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
        // Entries without a text are skipped, as an empty request would otherwise match them. The
        // first match fills in the request's address.
        for (size_t i = 0; i < m_texts.size(); ++i)
            if (!m_texts[i].empty() && request->m_AddressText.CompareNoCase(m_texts[i].c_str()) == 0)
            {
                request->m_Address.CopyFrom(m_addresses[i]);
                return 1;
            }
        return 0;
    }
    case WM_DM_GET_DEVICE_UNIT:
    case WM_DM_SUBHOST_GET_DEVICE_UNIT:
    {
        // The message chooses the map, so one device number can have different units as a main and
        // as a sub-host device. A device not listed is answered 0 and lParam is left alone.
        const auto& flags = message == WM_DM_GET_DEVICE_UNIT ? m_deviceFlags : m_subHostUnits;
        const auto flag = flags.find(static_cast<uint8_t>(wParam));
        if (flag == flags.end())
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = flag->second;
        return 1;
    }
    case WM_DM_GET_DEVICE_ADDRESS_KIND:
        if (wParam != 2 && wParam != 3)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam);
        return 1;
    case WM_DM_REGISTER_ADDRESS:
        // The refusal comes before the lookup, so a refused number is turned away even when its
        // address is already known.
        if (m_refusedNumbers.count(reinterpret_cast<DeviceAddress*>(wParam)->m_AddressNumber) != 0)
            return 0;
        if (const uint32_t same = HandleOfAddress(*reinterpret_cast<DeviceAddress*>(wParam)))
        {
            *reinterpret_cast<uint32_t*>(lParam) = same;
            return 1;
        }
        // Known addresses have been answered above, so a closed reading scope holds back new ones
        // only.
        if (m_newOnlyWhileReading && m_readingScopes == 0)
            return 0;
        // The empty text keeps the two lists in step. The answer 2 marks a new address, 1 one that
        // was already there.
        m_addresses.push_back(*reinterpret_cast<DeviceAddress*>(wParam));
        m_texts.emplace_back();
        *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(m_addresses.size());
        return 2;
    case WM_DM_ENTER_SCOPE:
    case WM_DM_LEAVE_SCOPE:
        // Counted rather than flagged, so nested reading scopes stay open until the last is left;
        // other scopes are answered 1 without being counted.
        if (wParam == DM_SCOPE_READING)
            m_readingScopes += message == WM_DM_ENTER_SCOPE ? 1 : -1;
        return 1;
    case WM_DM_NEXT_ADDRESS:
        ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
        return 1;
    case WM_DM_FIND_TAG:
    {
        auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
        auto* handle = reinterpret_cast<uint32_t*>(lParam);
        if (request == nullptr || handle == nullptr)
            return 0;
        for (size_t i = 0; i < m_texts.size(); ++i)
            if (request->m_AddressText.CompareNoCase(m_texts[i].c_str()) == 0)
            {
                request->m_AddressText = m_texts[i].c_str();
                *handle = static_cast<uint32_t>(i + 1);
                return 1;
            }
        return 0;
    }
    case WM_DM_VALIDATE_ADDRESS:
    {
        const auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
        // Logged before the text is judged, so the usages of refused texts are listed too.
        m_validatedUsages.push_back(request->m_Usage);
        const CString& text = request->m_AddressText;
        return text.GetLength() > 1 && text[0] == 'D' ? 1 : 0;
    }
    case WM_DM_PARSE_AND_REGISTER:
    {
        const std::string text(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText);
        uint32_t handle = HandleOfText(text);
        // as the device manager, it refuses a new text that names no word ("D" and its number, a bit after it)
        if (handle == 0 && (text.size() < 2 || text[0] != 'D' || !isdigit(static_cast<unsigned char>(text[1]))))
            return 0;
        // The erase runs only for a known handle: the first registration takes it out of
        // m_unregistered and answers 2, the next one answers 1.
        const bool isNew = handle == 0 || m_unregistered.erase(handle) != 0;
        // The check above ensures a digit after the "D", which stoul needs. It reads up to the
        // first other character, so "D40.3" gives number 40 while the whole text is kept.
        if (handle == 0)
            handle = Add(1, 0, static_cast<uint32_t>(std::stoul(text.substr(1))), 255, text);
        *reinterpret_cast<uint32_t*>(lParam) = handle;
        return isNew ? 2 : 1;
    }
    case WM_DM_RELEASE_ADDRESS:
        // Only logged: the address stays in the lists, so the handles after it do not shift.
        m_released.push_back(static_cast<uint32_t>(wParam));
        return 1;
    case WM_DM_GET_HOST_NUMBER:
        *reinterpret_cast<int32_t*>(lParam) = m_hostNumber;
        return 1;
    case WM_DM_SET_HOST_NUMBER:
        // Here lParam is the number itself, while the get request above takes a pointer to write
        // to.
        m_hostNumber = static_cast<int32_t>(lParam);
        return 1;
    case WM_DM_SUBHOST_OPEN:
        m_subHostFiles.push_back(static_cast<LPCSTR>(*reinterpret_cast<const CString*>(lParam)));
        return 1;
    case WM_DM_FORMAT_ADDRESS_COMPACT:
        if (!known)
            return 0;
        *reinterpret_cast<CString*>(lParam) = m_texts[wParam - 1].c_str();
        return 1;
    default:
        return 0;
    }
}

// A handle counts as registered when it is no longer in m_unregistered: with only 2 left there,
// {3, 2} gives {3}. A handle that was never put there is returned as well.
std::vector<uint32_t> DeviceManagerDouble::RegisteredAnew(const std::vector<uint32_t>& handles) const
{
    std::vector<uint32_t> registered;
    for (uint32_t handle : handles)
        if (m_unregistered.count(handle) == 0)
            registered.push_back(handle);
    std::sort(registered.begin(), registered.end());
    return registered;
}

std::vector<uint32_t> DeviceManagerDouble::ReleasedInOrder() const
{
    // Sorts a copy, so m_released keeps the order of the releases; a handle released twice appears
    // twice.
    std::vector<uint32_t> released = m_released;
    std::sort(released.begin(), released.end());
    return released;
}
