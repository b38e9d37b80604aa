// The device manager of the older series (Brax and Tavo; Lobi, Mivo and Cimo with their own numbers for
// the take-over mode and the device-data counter): no controller or ROC tags, the 24 older format codes,
// the link-area check at 1158 and 117 requests answered.
#pragma once
#include "DeviceManagerSeriesTable.h"

// The older build's table under the series' name and numbering.
DeviceManagerSeriesTable OlderDeviceManagerTable(const char* name, const MessageRoutes& routes);

extern const MessageRoutes kBraxDeviceManagerRoutes; // Brax and Tavo
extern const MessageRoutes kLobiDeviceManagerRoutes; // Lobi and Mivo
extern const MessageRoutes kCimoDeviceManagerRoutes;
