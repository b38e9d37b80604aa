// The entry point of "Brax\BraxRepresentationManager.dll": the representation manager with the Mivo
// build's tables, which the Brax series shares.
#include "RepresentationManagerLibraryEntry.h"

REPRESENTATION_MANAGER_LIBRARY_ENTRY(MivoRepresentationSeries)
