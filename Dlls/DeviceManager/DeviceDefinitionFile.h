// Reads a protocol's device-type definition file: the controller devices of "PLCDEVICE", the panel's
// devices of "PDDEVICE" (both numbered from key "1" until the first missing key), the "HOSTIF" flag
// and the display rules of the device types. A line of fewer than 18 fields is skipped.
#pragma once

#include <map>
#include <string>

#include "CString.h"
#include "DeviceTable.h"
#include "DisplayRule.h"

using DisplayRuleTable = std::map<std::string, DisplayRule>;

struct DeviceDefinitionResult
{
    int32_t m_DeviceCount = 0; // devices read, controller and panel
    int32_t m_PermitNoSpace = 0;
};

class DeviceDefinitionFile
{
public:
    // controllerKind is the kind the controller devices get (0, or 2 and 3 under a tag protocol).
    static DeviceDefinitionResult Read(LPCSTR path, int32_t controllerKind, DeviceTable& devices,
                                       DisplayRuleTable& rules);
};
