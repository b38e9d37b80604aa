#include "DialogDispatcher.h"

#include <windows.h>

#include "CDialogLibraryWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"

int RunSevaDialog(int code, void*)
{
    switch (code)
    {
    case DLG_PROJECT_CLOSED:
        // The core closed its project: the device browser and its service window go with it.
        if (CDialogLibraryWnd* library = CDialogLibraryWnd::Current())
            library->CloseDeviceBrowser();
        return IDCANCEL;
    default:
        return IDCANCEL;
    }
}
