// The entry point of "Seva\SevaRepresentationManager.dll": the representation manager with the Seva
// series' table, its service window in SLOT_REPRESENTATION while it is loaded.
#include "RepresentationManagerLibraryEntry.h"
#include "SevaRepresentationSeries.h"

REPRESENTATION_MANAGER_LIBRARY_ENTRY(SevaRepresentationSeries)
