// The entry point of "PLUGINS\RaskCore.dll", the Rask series' core: the core's classes over the Rask
// table. While it is loaded its resources are on the resource chain and its host window with the
// workspace is in SLOT_CORE; taking the window out destroys the workspace and frees the series'
// component libraries.
#include "CSevaCoreHostWnd.h"
#include "ComponentLibraryEntry.h"
#include "RaskSeries.h"

static CComponentWnd* NewRaskCoreWindow(HINSTANCE)
{
    return new CSevaCoreHostWnd(RaskSeries());
}

COMPONENT_LIBRARY_ENTRY(NewRaskCoreWindow, ComponentLibraryEntry::JoinResourceChain)
