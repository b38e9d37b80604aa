// The entry point and the one export of "Seva\SevaDlg.dll". The library joins the resource chain as an
// extension library; its service window object exists while the library is loaded and gets its window
// when the device browser first opens.
#include "CDialogLibraryWnd.h"
#include "ComponentLibraryEntry.h"
#include "DialogDispatcher.h"
#include "DialogPatterns.h"

static CComponentWnd* NewDialogLibraryWindow(HINSTANCE library)
{
    SetDialogLibraryInstance(library);
    return new CDialogLibraryWnd(library);
}

COMPONENT_LIBRARY_ENTRY(NewDialogLibraryWindow, ComponentLibraryEntry::JoinResourceChain)

// C linkage and the export list keep the name undecorated.
extern "C" int __cdecl CreateVQDlg(int code, void* record)
{
    return RunDialogCode(code, record);
}
