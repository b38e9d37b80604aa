// The entry point of "Rask\RaskScriptManager.dll": the script manager with the Rask series' table, its
// window in SLOT_SCRIPT_MANAGER while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScriptManagerSeries.h"

static CComponentWnd* NewRaskScriptManagerWindow(HINSTANCE)
{
    return new CScriptManagerWnd(RaskScriptManagerSeries());
}

COMPONENT_LIBRARY_ENTRY(NewRaskScriptManagerWindow)
