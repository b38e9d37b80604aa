// The entry point of "Brax\BraxGridFrameManager.dll": the grid-frame manager with the Brax series' table,
// its service window in SLOT_GRID_FRAME while the library is loaded.
#include "CGridFrameWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewBraxGridFrameWindow(HINSTANCE)
{
    return new CGridFrameWnd(BraxGridFrameSeries());
}

COMPONENT_LIBRARY_ENTRY(NewBraxGridFrameWindow)
