// The entry point of "Seva\SevaDeviceManager.dll": loading it joins the library to the resource chain
// and puts the device manager's window into SLOT_DEVICE_MANAGER; freeing it frees the project's
// device tables and takes the window out of the slot table.
#include <windows.h>
#include <objbase.h>

#include "CDeviceManagerWnd.h"
#include "Module.h"
#include "SevaDeviceManagerSeries.h"

static AFX_EXTENSION_MODULE g_module = {};
static CDeviceManagerWnd* g_window = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(g_module, instance))
            return FALSE;
        g_window = new CDeviceManagerWnd(SevaDeviceManagerSeries());
        if (!g_window->Initialize())
        {
            delete g_window;
            g_window = nullptr;
            return FALSE;
        }
        new CDynLinkLibrary(g_module);
        CoInitialize(nullptr);
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        CoUninitialize();
        // At process end the windows go with the process; only a FreeLibrary takes the window down.
        if (reserved == nullptr && g_window != nullptr)
        {
            g_window->Unregister();
            // No stale handle stays in the slot once the window is gone.
            g_window->CComponentWnd::Unregister();
            g_window->DestroyWindow();
            delete g_window;
        }
        g_window = nullptr;
        AfxTermExtensionModule(g_module);
    }
    return TRUE;
}
