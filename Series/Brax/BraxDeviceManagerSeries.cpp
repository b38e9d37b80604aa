/*
 * Builds the Brax device manager table once, from the older series' shared builder and the Brax
 * routes.
 */
#include "OlderDeviceManagerSeries.h"

const DeviceManagerSeriesTable& BraxDeviceManagerSeries()
{
    static const DeviceManagerSeriesTable table = OlderDeviceManagerTable("Brax", kBraxDeviceManagerRoutes);
    return table;
}
