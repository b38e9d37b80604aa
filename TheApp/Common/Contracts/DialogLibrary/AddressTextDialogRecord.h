// The record of the address text dialog (dialog code 117): the text shown at the start, the text
// accepted on OK, the device browser's last request and the result code, 25 once OK accepted a text.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"

constexpr int32_t ADDRESS_TEXT_ACCEPTED = 25;

struct AddressTextDialogRecord
{
    CString m_InitialAddressText;
    CString m_AddressText;
    AddressTextRequest m_AddressRequest;
    int32_t m_ResultCode = 0;
};
