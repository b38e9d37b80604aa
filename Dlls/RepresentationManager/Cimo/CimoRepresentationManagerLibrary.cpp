// The entry point of "Cimo\CimoRepresentationManager.dll": the representation manager with the Mivo
// build's tables, which the Cimo series shares.
#include "RepresentationManagerLibraryEntry.h"

REPRESENTATION_MANAGER_LIBRARY_ENTRY(MivoRepresentationSeries)
