// The entry point of "Seva\SevaProtocolManager.dll": the protocol manager's window in
// SLOT_PROTOCOL_MANAGER while the library is loaded.
#include "CProtocolManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CProtocolManagerWnd>)
