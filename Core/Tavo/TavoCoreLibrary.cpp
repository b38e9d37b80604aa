// The entry point of "PLUGINS\TavoCore.dll", the Tavo series' core: the core's classes over the Tavo
// table. While it is loaded its resources are on the resource chain and its host window with the
// workspace is in SLOT_CORE; taking the window out destroys the workspace and frees the series'
// component libraries.
#include "CSevaCoreHostWnd.h"
#include "ComponentLibraryEntry.h"
#include "OlderCoreSeries.h"

static CComponentWnd* NewTavoCoreWindow(HINSTANCE)
{
    return new CSevaCoreHostWnd(TavoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewTavoCoreWindow, ComponentLibraryEntry::JoinResourceChain)
