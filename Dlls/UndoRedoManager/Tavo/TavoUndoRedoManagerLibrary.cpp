// The entry point of "Tavo\TavoUndoRedoManager.dll": the undo/redo manager with the Tavo series' table,
// its service window in SLOT_UNDO_REDO while the library is loaded.
#include "CUndoRedoWnd.h"
#include "ComponentLibraryEntry.h"
#include "UndoRedoSeries.h"

static CComponentWnd* NewTavoUndoRedoWindow(HINSTANCE)
{
    return new CUndoRedoWnd(TavoUndoRedoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewTavoUndoRedoWindow)
