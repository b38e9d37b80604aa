// The entry point of "Mivo\MivoProtocolManager.dll": the protocol manager's window in
// SLOT_PROTOCOL_MANAGER while the library is loaded; the series' build is the same as Seva's.
#include "CProtocolManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CProtocolManagerWnd>)
