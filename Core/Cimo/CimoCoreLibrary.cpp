// The entry point of "PLUGINS\CimoCore.dll", the Cimo series' core: the core's classes over the Cimo
// table. While it is loaded its resources are on the resource chain and its host window with the
// workspace is in SLOT_CORE; taking the window out destroys the workspace and frees the series'
// component libraries.
#include "CSevaCoreHostWnd.h"
#include "ComponentLibraryEntry.h"
#include "OlderCoreSeries.h"

static CComponentWnd* NewCimoCoreWindow(HINSTANCE)
{
    return new CSevaCoreHostWnd(CimoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewCimoCoreWindow, ComponentLibraryEntry::JoinResourceChain)
