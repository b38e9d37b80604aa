// The entry point of "Cimo\CimoScriptManager.dll": the script manager with the Cimo series' table, its
// window in SLOT_SCRIPT_MANAGER while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScriptManagerSeries.h"

static CComponentWnd* NewCimoScriptManagerWindow(HINSTANCE)
{
    return new CScriptManagerWnd(CimoScriptManagerSeries());
}

COMPONENT_LIBRARY_ENTRY(NewCimoScriptManagerWindow)
