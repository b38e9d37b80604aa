// The entry point of "Seva\SevaUndoRedoManager.dll": the undo/redo manager with the Seva series' table,
// its service window in SLOT_UNDO_REDO while the library is loaded.
#include "CUndoRedoWnd.h"
#include "ComponentLibraryEntry.h"
#include "UndoRedoSeries.h"

static CComponentWnd* NewSevaUndoRedoWindow(HINSTANCE)
{
    return new CUndoRedoWnd(SevaUndoRedoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewSevaUndoRedoWindow)
