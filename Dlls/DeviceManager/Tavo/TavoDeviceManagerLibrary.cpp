// The entry point of "Tavo\TavoDeviceManager.dll": the device manager with the Tavo series' table, its
// service window in SLOT_DEVICE_MANAGER while it is loaded, the library in the resource chain.
#include "CDeviceManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "DeviceManagerSeriesTable.h"

namespace
{
CComponentWnd* NewTavoDeviceManagerWnd(HINSTANCE)
{
    return new CDeviceManagerWnd(TavoDeviceManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewTavoDeviceManagerWnd, ComponentLibraryEntry::JoinResourceChain)
