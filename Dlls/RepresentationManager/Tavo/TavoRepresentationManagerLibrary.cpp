// The entry point of "Tavo\TavoRepresentationManager.dll": the representation manager with the Mivo
// build's tables, which the Tavo series shares.
#include "RepresentationManagerLibraryEntry.h"

REPRESENTATION_MANAGER_LIBRARY_ENTRY(MivoRepresentationSeries)
