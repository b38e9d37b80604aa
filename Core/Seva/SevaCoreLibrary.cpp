// The entry point of "PLUGINS\SevaCore.dll", the Seva series' core: loading it joins its resources
// to the resource chain and puts its host window with the workspace into SLOT_CORE; freeing it
// takes the window out, which destroys the workspace and frees the series' component libraries.
#include <windows.h>

#include "CSevaCoreHostWnd.h"
#include "Module.h"

static AFX_EXTENSION_MODULE g_module = {};
static CSevaCoreHostWnd* g_hostWindow = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(g_module, instance))
            return FALSE;
        g_hostWindow = new CSevaCoreHostWnd;
        if (!g_hostWindow->Initialize())
            return FALSE;
        new CDynLinkLibrary(g_module);
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        // At process end the windows go with the process; only a FreeLibrary takes them down.
        if (reserved == nullptr && g_hostWindow != nullptr)
        {
            g_hostWindow->Unregister();
            g_hostWindow->DestroyWindow();
            delete g_hostWindow;
        }
        g_hostWindow = nullptr;
        AfxTermExtensionModule(g_module);
    }
    return TRUE;
}
