// The entry point of "Tavo\TavoScriptManager.dll": the script manager with the Tavo series' table, its
// window in SLOT_SCRIPT_MANAGER while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScriptManagerSeries.h"

static CComponentWnd* NewTavoScriptManagerWindow(HINSTANCE)
{
    return new CScriptManagerWnd(TavoScriptManagerSeries());
}

COMPONENT_LIBRARY_ENTRY(NewTavoScriptManagerWindow)
