// The entry point of "PLUGINS\Ambrel.dll": the project database's window in SLOT_PROJECT_DB while it
// is loaded.
#include "CProjectDatabaseWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CProjectDatabaseWnd>)
