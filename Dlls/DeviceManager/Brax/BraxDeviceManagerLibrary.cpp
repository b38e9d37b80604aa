// The entry point of "Brax\BraxDeviceManager.dll": the device manager with the Brax series' table, its
// service window in SLOT_DEVICE_MANAGER while it is loaded, the library in the resource chain.
#include "CDeviceManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "DeviceManagerSeriesTable.h"

namespace
{
CComponentWnd* NewBraxDeviceManagerWnd(HINSTANCE)
{
    return new CDeviceManagerWnd(BraxDeviceManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewBraxDeviceManagerWnd, ComponentLibraryEntry::JoinResourceChain)
