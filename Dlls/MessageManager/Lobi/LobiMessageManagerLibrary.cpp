// The entry point of "Lobi\LobiMessageManager.dll": the message manager's window in
// SLOT_MESSAGE_MANAGER while the library is loaded; the Lobi build is the Seva one under its series' name.
#include "CMessageManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CMessageManagerWnd>)
