/*
 * Sends an address text or a handle to the window in SLOT_DEVICE_MANAGER and returns what was
 * written back through the pointer in lParam.
 */
#include "RegisteredAddresses.h"

#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

uint32_t RegisteredAddress(const char* text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    // Remains 0 unless the receiver writes a handle.
    uint32_t handle = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(&handle));
    return handle;
}

std::string AddressTextOf(uint32_t handle)
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    // Copies the characters before the CString and its buffer go.
    return static_cast<LPCSTR>(text);
}
