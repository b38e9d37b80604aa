// The entry point of "PLUGINS\Ferrolink.dll": the device-communication window in SLOT_DEVICE_COMM
// while it is loaded. The panels' folders lie under "PANEL\" of the program folder, the parent of the
// library's own folder.
#include "CDeviceCommWnd.h"
#include "ComponentLibraryEntry.h"

static CString PanelsRoot(HINSTANCE library)
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(library, path, MAX_PATH);
    CString plugins(path, static_cast<int>(length));
    plugins = plugins.Left(plugins.ReverseFind('\\'));
    return plugins.Left(plugins.ReverseFind('\\') + 1) + "PANEL\\";
}

static CComponentWnd* NewDeviceCommWindow(HINSTANCE library)
{
    return new CDeviceCommWnd(PanelsRoot(library));
}

COMPONENT_LIBRARY_ENTRY(NewDeviceCommWindow)
