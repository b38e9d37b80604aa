// The entry point of "Tavo\TavoGridFrameManager.dll": the grid-frame manager with the Tavo series' table,
// its service window in SLOT_GRID_FRAME while the library is loaded.
#include "CGridFrameWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewTavoGridFrameWindow(HINSTANCE)
{
    return new CGridFrameWnd(TavoGridFrameSeries());
}

COMPONENT_LIBRARY_ENTRY(NewTavoGridFrameWindow)
