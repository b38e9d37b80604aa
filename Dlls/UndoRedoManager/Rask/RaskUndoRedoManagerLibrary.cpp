// The entry point of "Rask\RaskUndoRedoManager.dll": the undo/redo manager with the Rask series' table,
// its service window in SLOT_UNDO_REDO while the library is loaded.
#include "CUndoRedoWnd.h"
#include "ComponentLibraryEntry.h"
#include "UndoRedoSeries.h"

static CComponentWnd* NewRaskUndoRedoWindow(HINSTANCE)
{
    return new CUndoRedoWnd(RaskUndoRedoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewRaskUndoRedoWindow)
