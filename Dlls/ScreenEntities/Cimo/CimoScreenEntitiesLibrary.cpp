// The entry point of "Cimo\CimoScreenEntities.dll": the screen-object library with the Cimo series' table.
#include "ScreenEntitiesLibraryEntry.h"

SCREEN_ENTITIES_LIBRARY_ENTRY(CimoScreenEntitiesSeries)
