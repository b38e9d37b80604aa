#include "OlderDeviceManagerSeries.h"

const DeviceManagerSeriesTable& LobiDeviceManagerSeries()
{
    static const DeviceManagerSeriesTable table = OlderDeviceManagerTable("Lobi", kLobiDeviceManagerRoutes);
    return table;
}
