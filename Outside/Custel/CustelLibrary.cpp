// The entry point of "PLUGINS\Custel.dll": the user manager's window in SLOT_USER_MANAGER while it is
// loaded.
#include "CUserManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CUserManagerWnd>)
