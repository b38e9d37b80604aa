// The entry point of "Brax\BraxScriptManager.dll": the script manager with the Brax series' table, its
// window in SLOT_SCRIPT_MANAGER while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScriptManagerSeries.h"

static CComponentWnd* NewBraxScriptManagerWindow(HINSTANCE)
{
    return new CScriptManagerWnd(BraxScriptManagerSeries());
}

COMPONENT_LIBRARY_ENTRY(NewBraxScriptManagerWindow)
