// The entry point of "Cimo\CimoGridFrameManager.dll": the grid-frame manager with the Cimo series' table,
// its service window in SLOT_GRID_FRAME while the library is loaded.
#include "CGridFrameWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewCimoGridFrameWindow(HINSTANCE)
{
    return new CGridFrameWnd(CimoGridFrameSeries());
}

COMPONENT_LIBRARY_ENTRY(NewCimoGridFrameWindow)
