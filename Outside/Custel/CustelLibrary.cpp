// The entry point of "PLUGINS\Custel.dll": the user manager, its window in SLOT_USER_MANAGER.
#include "CUserManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CUserManagerWnd>)
