#include "OlderDeviceManagerSeries.h"

const DeviceManagerSeriesTable& TavoDeviceManagerSeries()
{
    static const DeviceManagerSeriesTable table = OlderDeviceManagerTable("Tavo", kBraxDeviceManagerRoutes);
    return table;
}
