// The entry point of "PLUGINS\Velmora.dll": loading the library puts the string resources' window into
// SLOT_STRING_RESOURCES, freeing it takes the window out again and destroys it.
#include <windows.h>

#include "CStringResourcesWnd.h"

static CStringResourcesWnd* g_textsWindow = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        g_textsWindow = new CStringResourcesWnd;
        g_textsWindow->Initialize();
    }
    else if (reason == DLL_PROCESS_DETACH && g_textsWindow != nullptr)
    {
        // At process end the windows go with the process; only a FreeLibrary takes the window down.
        if (reserved == nullptr)
        {
            g_textsWindow->Unregister();
            g_textsWindow->DestroyWindow();
            delete g_textsWindow;
        }
        g_textsWindow = nullptr;
    }
    return TRUE;
}
