// The entry point of "Seva\SevaGridFrameManager.dll": the grid-frame manager with the Seva series' table,
// its service window in SLOT_GRID_FRAME while the library is loaded.
#include "CGridFrameWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewSevaGridFrameWindow(HINSTANCE)
{
    return new CGridFrameWnd(SevaGridFrameSeries());
}

COMPONENT_LIBRARY_ENTRY(NewSevaGridFrameWindow)
