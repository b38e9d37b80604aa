// The entry point of "Mivo\MivoScriptManager.dll": the script manager with the Mivo series' table, its
// window in SLOT_SCRIPT_MANAGER while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScriptManagerSeries.h"

static CComponentWnd* NewMivoScriptManagerWindow(HINSTANCE)
{
    return new CScriptManagerWnd(MivoScriptManagerSeries());
}

COMPONENT_LIBRARY_ENTRY(NewMivoScriptManagerWindow)
