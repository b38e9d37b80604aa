// The device filter kinds (0 to 11) of device browser requests and address texts: which devices a
// request offers, and which addresses of them (a bit of a word device, or a whole word).
#pragma once

#include "CDevice.h"
#include "CString.h"

class DeviceFilter
{
public:
    // symbolText: the text that filter kind 11 compares symbols with.
    static bool PassesDevice(int32_t kind, const CDevice& device, const CString& symbolText);
    static bool PassesAddress(int32_t kind, const CDevice& device, const DeviceAddress& address,
                              const CString& symbolText);
};
