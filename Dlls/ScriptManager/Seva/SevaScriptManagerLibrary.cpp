// The entry point of "Seva\SevaScriptManager.dll": the script manager's window in SLOT_SCRIPT_MANAGER
// while the library is loaded; the load fails without the script compiler.
#include "CScriptManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CScriptManagerWnd>)
