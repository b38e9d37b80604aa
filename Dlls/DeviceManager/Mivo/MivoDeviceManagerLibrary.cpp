// The entry point of "Mivo\MivoDeviceManager.dll": the device manager with the Mivo series' table, its
// service window in SLOT_DEVICE_MANAGER while it is loaded, the library in the resource chain.
#include "CDeviceManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "DeviceManagerSeriesTable.h"

namespace
{
CComponentWnd* NewMivoDeviceManagerWnd(HINSTANCE)
{
    return new CDeviceManagerWnd(MivoDeviceManagerSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewMivoDeviceManagerWnd, ComponentLibraryEntry::JoinResourceChain)
