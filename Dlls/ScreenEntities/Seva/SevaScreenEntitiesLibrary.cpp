// The entry point of "Seva\SevaScreenEntities.dll": the screen-object library with the Seva series' table.
#include "ScreenEntitiesLibraryEntry.h"

SCREEN_ENTITIES_LIBRARY_ENTRY(SevaScreenEntitiesSeries)
