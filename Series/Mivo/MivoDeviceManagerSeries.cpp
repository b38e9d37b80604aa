/*
 * Builds Mivo's device manager table on first use, with Lobi's routes.
 */
#include "OlderDeviceManagerSeries.h"

const DeviceManagerSeriesTable& MivoDeviceManagerSeries()
{
    static const DeviceManagerSeriesTable table = OlderDeviceManagerTable("Mivo", kLobiDeviceManagerRoutes);
    return table;
}
