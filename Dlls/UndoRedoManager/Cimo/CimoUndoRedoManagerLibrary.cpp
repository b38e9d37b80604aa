// The entry point of "Cimo\CimoUndoRedoManager.dll": the undo/redo manager with the Cimo series' table,
// its service window in SLOT_UNDO_REDO while the library is loaded.
#include "CUndoRedoWnd.h"
#include "ComponentLibraryEntry.h"
#include "UndoRedoSeries.h"

static CComponentWnd* NewCimoUndoRedoWindow(HINSTANCE)
{
    return new CUndoRedoWnd(CimoUndoRedoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewCimoUndoRedoWindow)
