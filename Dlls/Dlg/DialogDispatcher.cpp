#include "DialogDispatcher.h"

#include <windows.h>

#include "CDialogLibraryWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"

namespace
{
HINSTANCE g_libraryInstance = nullptr;
} // namespace

HINSTANCE DialogLibraryInstance()
{
    return g_libraryInstance;
}

void SetDialogLibraryInstance(HINSTANCE library)
{
    g_libraryInstance = library;
}

const DialogCase* FindDialogCase(int code)
{
    int count = 0;
    const DialogCase* cases = SeriesDialogCases(count);
    for (int i = 0; i < count; ++i)
        if (cases[i].code == code)
            return &cases[i];
    return nullptr;
}

int RunDialogCode(int code, void* record)
{
    switch (code)
    {
    case DLG_PROJECT_CLOSED:
        // The core closed its project: the device browser and its service window go with it.
        if (CDialogLibraryWnd* library = CDialogLibraryWnd::Current())
            library->CloseDeviceBrowser();
        return IDCANCEL;
    default:
        break;
    }
    const DialogCase* found = FindDialogCase(code);
    return found != nullptr ? found->run(record) : IDCANCEL;
}
