// The entry point of "PLUGINS\Osmarin.dll", the model-independent core: while it is loaded its
// resources (the frame's menu, icon and title, its dialogs) are on the resource chain and its host
// window is in SLOT_CORE. The main program closes the core's frame before it frees the library.
#include "COsmarinCoreWnd.h"
#include "ComponentLibraryEntry.h"

COMPONENT_LIBRARY_ENTRY(NewComponentWindow<COsmarinCoreWnd>, ComponentLibraryEntry::JoinResourceChain)
