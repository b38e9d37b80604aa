// The entry point of "PLUGINS\Ferrolink.dll": loading the library puts the device-communication
// window into SLOT_DEVICE_COMM, freeing it takes the window out again and destroys it. The panels'
// folders lie under "PANEL\" of the program folder, the parent of the library's own folder.
#include <windows.h>

#include "CDeviceCommWnd.h"

static CDeviceCommWnd* g_deviceCommWindow = nullptr;

static CString PanelsRoot(HINSTANCE library)
{
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(library, path, MAX_PATH);
    CString plugins(path, static_cast<int>(length));
    plugins = plugins.Left(plugins.ReverseFind('\\'));
    return plugins.Left(plugins.ReverseFind('\\') + 1) + "PANEL\\";
}

extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        g_deviceCommWindow = new CDeviceCommWnd(PanelsRoot(library));
        g_deviceCommWindow->Initialize();
    }
    else if (reason == DLL_PROCESS_DETACH && g_deviceCommWindow != nullptr)
    {
        // At process end the windows go with the process; only a FreeLibrary takes the window down.
        if (reserved == nullptr)
        {
            g_deviceCommWindow->Unregister();
            g_deviceCommWindow->DestroyWindow();
            delete g_deviceCommWindow;
        }
        g_deviceCommWindow = nullptr;
    }
    return TRUE;
}
