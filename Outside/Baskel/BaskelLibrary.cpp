// The entry point of "PLUGINS\Baskel.dll": loading the library puts the packer's window into
// SLOT_ARCHIVE, freeing it takes the window out again and destroys it.
#include <windows.h>

#include "CArchiveWnd.h"

static CArchiveWnd* g_archiveWindow = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        g_archiveWindow = new CArchiveWnd;
        g_archiveWindow->Initialize();
    }
    else if (reason == DLL_PROCESS_DETACH && g_archiveWindow != nullptr)
    {
        // At process end the windows go with the process; only a FreeLibrary takes the window down.
        if (reserved == nullptr)
        {
            g_archiveWindow->Unregister();
            g_archiveWindow->DestroyWindow();
            delete g_archiveWindow;
        }
        g_archiveWindow = nullptr;
    }
    return TRUE;
}
