// The entry point of "PLUGINS\Baskel.dll": the packer's window in SLOT_ARCHIVE while it is loaded.
#include "CArchiveWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CArchiveWnd>)
