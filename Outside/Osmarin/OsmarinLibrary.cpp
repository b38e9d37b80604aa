// The entry point of "PLUGINS\Osmarin.dll", the model-independent core: loading the library joins
// its resources (the frame's menu, icon and title, its dialogs) to the resource chain and puts its
// host window into SLOT_CORE; freeing it takes the window out again, destroys it and leaves the
// chain. The main program closes the core's frame before it frees the library.
#include <windows.h>

#include "COsmarinCoreWnd.h"
#include "Module.h"

static AFX_EXTENSION_MODULE g_module = {};
static COsmarinCoreWnd* g_coreWindow = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(g_module, instance))
            return FALSE;
        new CDynLinkLibrary(g_module);
        g_coreWindow = new COsmarinCoreWnd;
        g_coreWindow->Initialize();
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        // At process end the windows go with the process; only a FreeLibrary takes them down.
        if (reserved == nullptr && g_coreWindow != nullptr)
        {
            g_coreWindow->Unregister();
            g_coreWindow->DestroyWindow();
            delete g_coreWindow;
        }
        g_coreWindow = nullptr;
        AfxTermExtensionModule(g_module);
    }
    return TRUE;
}
