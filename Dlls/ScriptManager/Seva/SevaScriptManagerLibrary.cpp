// The entry point of "Seva\SevaScriptManager.dll": the script manager with the Seva series' table, its
// window in SLOT_SCRIPT_MANAGER while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScriptManagerSeries.h"

static CComponentWnd* NewSevaScriptManagerWindow(HINSTANCE)
{
    return new CScriptManagerWnd(SevaScriptManagerSeries());
}

COMPONENT_LIBRARY_ENTRY(NewSevaScriptManagerWindow)
