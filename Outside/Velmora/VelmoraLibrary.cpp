// The entry point of "PLUGINS\Velmora.dll": the string resources' window in SLOT_STRING_RESOURCES
// while it is loaded.
#include "CStringResourcesWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CStringResourcesWnd>)
