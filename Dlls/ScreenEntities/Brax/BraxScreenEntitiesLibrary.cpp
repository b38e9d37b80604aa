// The entry point of "Brax\BraxScreenEntities.dll": the screen-object library with the Seva table
// without the video display.
#include "ScreenEntitiesLibraryEntry.h"

SCREEN_ENTITIES_LIBRARY_ENTRY(WithoutVideoScreenEntitiesSeries)
