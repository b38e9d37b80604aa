// The entry point of "PLUGINS\SevaCore.dll", the Seva series' core: while it is loaded its resources
// are on the resource chain and its host window with the workspace is in SLOT_CORE; taking the window
// out destroys the workspace and frees the series' component libraries.
#include "CSevaCoreHostWnd.h"
#include "ComponentLibraryEntry.h"
#include "SevaSeries.h"

static CComponentWnd* NewSevaCoreWindow(HINSTANCE)
{
    return new CSevaCoreHostWnd(SevaSeries());
}

COMPONENT_LIBRARY_ENTRY(NewSevaCoreWindow, ComponentLibraryEntry::JoinResourceChain)
