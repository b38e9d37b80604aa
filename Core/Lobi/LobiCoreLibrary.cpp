// The entry point of "PLUGINS\LobiCore.dll", the Lobi series' core: the core's classes over the Lobi
// table. While it is loaded its resources are on the resource chain and its host window with the
// workspace is in SLOT_CORE; taking the window out destroys the workspace and frees the series'
// component libraries.
#include "CSevaCoreHostWnd.h"
#include "ComponentLibraryEntry.h"
#include "OlderCoreSeries.h"

static CComponentWnd* NewLobiCoreWindow(HINSTANCE)
{
    return new CSevaCoreHostWnd(LobiSeries());
}

COMPONENT_LIBRARY_ENTRY(NewLobiCoreWindow, ComponentLibraryEntry::JoinResourceChain)
