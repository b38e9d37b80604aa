// The entry point of "Rask\RaskGridFrameManager.dll": the grid-frame manager with the Rask series' table,
// its service window in SLOT_GRID_FRAME while the library is loaded.
#include "CGridFrameWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewRaskGridFrameWindow(HINSTANCE)
{
    return new CGridFrameWnd(RaskGridFrameSeries());
}

COMPONENT_LIBRARY_ENTRY(NewRaskGridFrameWindow)
