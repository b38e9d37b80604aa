// The entry point of "Mivo\MivoScreenEntities.dll": the screen-object library with the Seva table
// without the video display, asking the project manager by the Lobi numbering.
#include "ScreenEntitiesLibraryEntry.h"

SCREEN_ENTITIES_LIBRARY_ENTRY(LobiScreenEntitiesSeries)
