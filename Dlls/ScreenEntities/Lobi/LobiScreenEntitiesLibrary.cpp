// The entry point of "Lobi\LobiScreenEntities.dll": the screen-object library with the Seva table
// without the video display, asking the project manager by the Lobi numbering.
#include "ScreenEntitiesLibraryEntry.h"

SCREEN_ENTITIES_LIBRARY_ENTRY(LobiScreenEntitiesSeries)
