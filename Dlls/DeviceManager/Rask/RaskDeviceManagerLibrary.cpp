// The entry point of "Rask\RaskDeviceManager.dll": the device manager with the Rask series' table, its
// service window in SLOT_DEVICE_MANAGER while it is loaded, the library in the resource chain.
#include "CDeviceManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "DeviceManagerSeriesTable.h"

namespace
{
CComponentWnd* NewRaskDeviceManagerWnd(HINSTANCE)
{
    return new CDeviceManagerWnd(RaskDeviceManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewRaskDeviceManagerWnd, ComponentLibraryEntry::JoinResourceChain)
