// The entry point of "Mivo\MivoRepresentationManager.dll": the representation manager with the Mivo
// series' table, its service window in SLOT_REPRESENTATION while it is loaded.
#include "RepresentationManagerLibraryEntry.h"

REPRESENTATION_MANAGER_LIBRARY_ENTRY(MivoRepresentationSeries)
