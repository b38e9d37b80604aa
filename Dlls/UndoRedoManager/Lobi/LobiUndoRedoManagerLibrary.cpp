// The entry point of "Lobi\LobiUndoRedoManager.dll": the undo/redo manager with the Lobi series' table,
// its service window in SLOT_UNDO_REDO while the library is loaded.
#include "CUndoRedoWnd.h"
#include "ComponentLibraryEntry.h"
#include "UndoRedoSeries.h"

static CComponentWnd* NewLobiUndoRedoWindow(HINSTANCE)
{
    return new CUndoRedoWnd(LobiUndoRedoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewLobiUndoRedoWindow)
