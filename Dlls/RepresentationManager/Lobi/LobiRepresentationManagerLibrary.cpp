// The entry point of "Lobi\LobiRepresentationManager.dll": the representation manager with the Mivo
// build's tables, which the Lobi series shares.
#include "RepresentationManagerLibraryEntry.h"

REPRESENTATION_MANAGER_LIBRARY_ENTRY(MivoRepresentationSeries)
