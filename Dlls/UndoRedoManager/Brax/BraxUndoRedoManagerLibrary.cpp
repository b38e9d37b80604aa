// The entry point of "Brax\BraxUndoRedoManager.dll": the undo/redo manager with the Brax series' table,
// its service window in SLOT_UNDO_REDO while the library is loaded.
#include "CUndoRedoWnd.h"
#include "ComponentLibraryEntry.h"
#include "UndoRedoSeries.h"

static CComponentWnd* NewBraxUndoRedoWindow(HINSTANCE)
{
    return new CUndoRedoWnd(BraxUndoRedoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewBraxUndoRedoWindow)
