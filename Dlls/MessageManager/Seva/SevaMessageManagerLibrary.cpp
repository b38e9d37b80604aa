// The entry point of "Seva\SevaMessageManager.dll": the message manager's window in
// SLOT_MESSAGE_MANAGER while the library is loaded.
#include "CMessageManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CMessageManagerWnd>)
