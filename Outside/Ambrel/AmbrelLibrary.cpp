// The entry point of "PLUGINS\Ambrel.dll": loading the library puts the project database's window into
// SLOT_PROJECT_DB, freeing it takes the window out again and destroys it.
#include <windows.h>

#include "CProjectDatabaseWnd.h"

static CProjectDatabaseWnd* g_databaseWindow = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        g_databaseWindow = new CProjectDatabaseWnd;
        g_databaseWindow->Initialize();
    }
    else if (reason == DLL_PROCESS_DETACH && g_databaseWindow != nullptr)
    {
        // At process end the windows go with the process; only a FreeLibrary takes the window down.
        if (reserved == nullptr)
        {
            g_databaseWindow->Unregister();
            g_databaseWindow->DestroyWindow();
            delete g_databaseWindow;
        }
        g_databaseWindow = nullptr;
    }
    return TRUE;
}
