// The entry point of "PLUGINS\BraxCore.dll", the Brax series' core: the core's classes over the Brax
// table. While it is loaded its resources are on the resource chain and its host window with the
// workspace is in SLOT_CORE; taking the window out destroys the workspace and frees the series'
// component libraries.
#include "CSevaCoreHostWnd.h"
#include "ComponentLibraryEntry.h"
#include "OlderCoreSeries.h"

static CComponentWnd* NewBraxCoreWindow(HINSTANCE)
{
    return new CSevaCoreHostWnd(BraxSeries());
}

COMPONENT_LIBRARY_ENTRY(NewBraxCoreWindow, ComponentLibraryEntry::JoinResourceChain)
