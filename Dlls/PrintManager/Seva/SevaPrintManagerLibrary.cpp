// The entry point of "Seva\SevaPrintManager.dll": the print manager, its service window in
// SLOT_PRINT_MANAGER while the core holds the library for a print.
#include "CPrintManagerWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CPrintManagerWnd>)
