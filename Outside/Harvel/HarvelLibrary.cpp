// The entry point of "PLUGINS\Harvel.dll": the data-acquisition window in SLOT_DATA_ACQUISITION while
// it is loaded.
#include "CDataAcquisitionWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CDataAcquisitionWnd>)
