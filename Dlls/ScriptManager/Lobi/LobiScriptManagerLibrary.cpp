// The entry point of "Lobi\LobiScriptManager.dll": the script manager with the Lobi series' table, its
// window in SLOT_SCRIPT_MANAGER while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScriptManagerSeries.h"

static CComponentWnd* NewLobiScriptManagerWindow(HINSTANCE)
{
    return new CScriptManagerWnd(LobiScriptManagerSeries());
}

COMPONENT_LIBRARY_ENTRY(NewLobiScriptManagerWindow)
