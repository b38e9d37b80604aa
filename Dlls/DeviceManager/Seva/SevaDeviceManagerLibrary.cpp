// The entry point of "Seva\SevaDeviceManager.dll": the device manager with the Seva series' table, its
// service window in SLOT_DEVICE_MANAGER while it is loaded, the library in the resource chain.
#include "CDeviceManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "SevaDeviceManagerSeries.h"

namespace
{
CComponentWnd* NewSevaDeviceManagerWnd(HINSTANCE)
{
    return new CDeviceManagerWnd(SevaDeviceManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewSevaDeviceManagerWnd, ComponentLibraryEntry::JoinResourceChain)
