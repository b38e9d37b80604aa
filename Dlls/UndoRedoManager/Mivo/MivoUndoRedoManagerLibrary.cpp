// The entry point of "Mivo\MivoUndoRedoManager.dll": the undo/redo manager with the Mivo series' table,
// its service window in SLOT_UNDO_REDO while the library is loaded.
#include "CUndoRedoWnd.h"
#include "ComponentLibraryEntry.h"
#include "UndoRedoSeries.h"

static CComponentWnd* NewMivoUndoRedoWindow(HINSTANCE)
{
    return new CUndoRedoWnd(MivoUndoRedoSeries());
}

COMPONENT_LIBRARY_ENTRY(NewMivoUndoRedoWindow)
