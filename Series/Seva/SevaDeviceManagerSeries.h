// The Seva series' device manager table.
#pragma once
#include "DeviceManagerSeriesTable.h"

const DeviceManagerSeriesTable& SevaDeviceManagerSeries();
