// The entry point of "Mivo\MivoGridFrameManager.dll": the grid-frame manager with the Mivo series' table,
// its service window in SLOT_GRID_FRAME while the library is loaded.
#include "CGridFrameWnd.h"
#include "ComponentLibraryEntry.h"

static CComponentWnd* NewMivoGridFrameWindow(HINSTANCE)
{
    return new CGridFrameWnd(MivoGridFrameSeries());
}

COMPONENT_LIBRARY_ENTRY(NewMivoGridFrameWindow)
