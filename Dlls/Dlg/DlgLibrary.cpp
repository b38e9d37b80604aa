// The entry point and the dispatcher of each series' dialog library ("<Series>\<Series>Dlg.dll"). The
// library joins the resource chain as an extension library; its device browser and service window
// objects live from the load to the core's project close (code 115), and COM is set up on the loading
// thread. The key-code converters read their labels when the library loads. It has no slot window:
// the dialog-library loader calls its export.
#include <windows.h>

#include "ComponentLibraryEntry.h"
#include "Frame/DialogDispatcher.h"
#include "Frame/DialogLibraryState.h"
#include "ObjectPages/Key/KeyCodeConverterRegistry.h"

namespace
{
BOOL AttachDialogLibrary(HINSTANCE library)
{
    if (!DialogLibraryState::Attach(library))
        return FALSE;
    KeyCodeConverterRegistry::Library().CreateConverters();
    return TRUE;
}

void DetachDialogLibrary()
{
    KeyCodeConverterRegistry::Library().DestroyConverters();
    DialogLibraryState::Detach();
}
} // namespace

COMPONENT_LIBRARY_ENTRY(ComponentLibraryEntry::WindowlessHooks{&AttachDialogLibrary, &DetachDialogLibrary})

// C linkage and the export list keep the name undecorated.
extern "C" int __cdecl CreateVQDlg(int code, void* record)
{
    return RunDialogCode(code, record);
}
