// The entry point of "Lobi\LobiGridFrameManager.dll": the grid-frame manager with the Lobi series' table,
// its service window in SLOT_GRID_FRAME while the library is loaded.
#include "CGridFrameWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewLobiGridFrameWindow(HINSTANCE)
{
    return new CGridFrameWnd(LobiGridFrameSeries());
}

COMPONENT_LIBRARY_ENTRY(NewLobiGridFrameWindow)
