// Reads the display rule of one "DEVICE DISPLAY" value of a device-type definition file.
#pragma once

#include "Records/Devices/DisplayRule.h"

// The rule of a display value, e.g. "[1,000,F,0,999,10[2,00,E,0,99,10:".
DisplayRule ReadDisplayRule(const CString& typeName, const CString& value);
