// The entry point of "Rask\RaskScreenEntities.dll": the screen-object library with the Rask series' table.
#include "ScreenEntitiesLibraryEntry.h"

SCREEN_ENTITIES_LIBRARY_ENTRY(RaskScreenEntitiesSeries)
