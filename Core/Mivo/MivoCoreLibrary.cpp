// The entry point of "PLUGINS\MivoCore.dll", the Mivo series' core: the core's classes over the Mivo
// table. While it is loaded its resources are on the resource chain and its host window with the
// workspace is in SLOT_CORE; taking the window out destroys the workspace and frees the series'
// component libraries.
#include "CSevaCoreHostWnd.h"
#include "ComponentLibraryEntry.h"
#include "OlderCoreSeries.h"

static CComponentWnd* NewMivoCoreWindow(HINSTANCE)
{
    return new CSevaCoreHostWnd(MivoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewMivoCoreWindow, ComponentLibraryEntry::JoinResourceChain)
