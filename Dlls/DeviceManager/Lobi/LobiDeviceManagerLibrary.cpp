// The entry point of "Lobi\LobiDeviceManager.dll": the device manager with the Lobi series' table, its
// service window in SLOT_DEVICE_MANAGER while it is loaded, the library in the resource chain.
#include "CDeviceManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "DeviceManagerSeriesTable.h"

namespace
{
CComponentWnd* NewLobiDeviceManagerWnd(HINSTANCE)
{
    return new CDeviceManagerWnd(LobiDeviceManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewLobiDeviceManagerWnd, ComponentLibraryEntry::JoinResourceChain)
