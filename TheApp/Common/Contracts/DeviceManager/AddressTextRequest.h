// The request of the device manager's address parser and validator: what the caller needs the address
// for, which reading of the text to try first, the text, and the address the parser fills.
#pragma once

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"
#include "Records/Devices/DeviceAddress.h"

// How a text is read: a device address, a controller tag or a ROC tag.
constexpr int32_t DM_TEXT_DEVICE_ADDRESS = 0;
constexpr int32_t DM_TEXT_CONTROLLER_TAG = 2;
constexpr int32_t DM_TEXT_ROC_TAG = 3;

class AddressTextRequest
{
public:
    // construction
    AddressTextRequest() = default;
    AddressTextRequest(const AddressTextRequest& source) = default;
    AddressTextRequest& operator=(const AddressTextRequest& source) = default;
    virtual ~AddressTextRequest();

    // operations
    virtual AddressTextRequest& CopyFrom(const AddressTextRequest& source);

    // attributes
    int32_t m_Usage = 0;    // a device filter kind, 0 to 11
    int32_t m_TextKind = 0; // DM_TEXT_...: tried first; the validator writes back the one that held
    CString m_AddressText;
    DeviceAddress m_Address;
    int32_t m_SpareValue = 0;
    CStringArray m_SpareTexts;
};
