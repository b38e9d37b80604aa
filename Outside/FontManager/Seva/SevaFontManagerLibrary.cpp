// The entry point of "Seva\SevaFontManager.dll": loading the library puts the font manager's window,
// with the Seva panel fonts, into SLOT_FONT_MANAGER; freeing it takes the window out and destroys it.
#include <windows.h>

#include "CFontManagerWnd.h"
#include "SevaPanelFonts.h"

static CFontManagerWnd* g_fontWindow = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        g_fontWindow = new CFontManagerWnd(SevaPanelFonts());
        g_fontWindow->Initialize();
    }
    else if (reason == DLL_PROCESS_DETACH && g_fontWindow != nullptr)
    {
        // At process end the windows go with the process; only a FreeLibrary takes the window down.
        if (reserved == nullptr)
        {
            g_fontWindow->Unregister();
            g_fontWindow->DestroyWindow();
            delete g_fontWindow;
        }
        g_fontWindow = nullptr;
    }
    return TRUE;
}
