/*
 * Builds the Cimo device manager table once, from the older series' shared builder and the Cimo
 * routes.
 */
#include "OlderDeviceManagerSeries.h"

const DeviceManagerSeriesTable& CimoDeviceManagerSeries()
{
    static const DeviceManagerSeriesTable table = OlderDeviceManagerTable("Cimo", kCimoDeviceManagerRoutes);
    return table;
}
