// The entry point of "Rask\RaskRepresentationManager.dll": the representation manager with the Rask
// series' table, its service window in SLOT_REPRESENTATION while it is loaded.
#include "RepresentationManagerLibraryEntry.h"

REPRESENTATION_MANAGER_LIBRARY_ENTRY(RaskRepresentationSeries)
