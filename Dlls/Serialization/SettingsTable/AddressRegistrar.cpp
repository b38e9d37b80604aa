#include "SettingsTable/AddressRegistrar.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

namespace
{
constexpr LRESULT kNewlyRegistered = 2;
}

CString AddressRegistrar::AddressText(uint32_t handle)
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}

uint32_t AddressRegistrar::TextToAddress(const CString& text, int useCode)
{
    AddressTextRequest request;
    request.m_Usage = useCode;
    request.m_AddressText = text;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return 0;
    request.m_AddressText = text;
    uint32_t handle = 0;
    const LRESULT answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER,
                                      reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
    if (answer == 0)
        return 0;
    if (answer == kNewlyRegistered)
        m_registered.Add(handle);
    return handle;
}

LRESULT AddressRegistrar::RegisterText(int useCode, const CString& text, uint32_t& handle)
{
    AddressTextRequest request;
    request.m_Usage = useCode;
    request.m_AddressText = text;
    handle = 0;
    const LRESULT answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER,
                                      reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
    if (answer == kNewlyRegistered)
    {
        m_registered.Add(handle);
        return 1;
    }
    if (answer == 0)
        handle = 0;
    return answer;
}

void AddressRegistrar::ReleaseAll()
{
    for (int i = 0; i < m_registered.GetSize(); ++i)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_RELEASE_ADDRESS, m_registered[i], 0);
    m_registered.RemoveAll();
}

void AddressRegistrar::Adopt(const CDWordArray& handles)
{
    for (int i = 0; i < handles.GetSize(); ++i)
        m_registered.Add(handles[i]);
}
