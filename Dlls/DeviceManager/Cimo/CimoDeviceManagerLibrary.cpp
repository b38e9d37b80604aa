// The entry point of "Cimo\CimoDeviceManager.dll": the device manager with the Cimo series' table, its
// service window in SLOT_DEVICE_MANAGER while it is loaded, the library in the resource chain.
#include "CDeviceManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "DeviceManagerSeriesTable.h"

namespace
{
CComponentWnd* NewCimoDeviceManagerWnd(HINSTANCE)
{
    return new CDeviceManagerWnd(CimoDeviceManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewCimoDeviceManagerWnd, ComponentLibraryEntry::JoinResourceChain)
