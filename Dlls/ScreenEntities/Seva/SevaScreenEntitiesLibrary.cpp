// The entry point of "Seva\SevaScreenEntities.dll": the screen-object library with the Seva series'
// table, its service window in SLOT_SCREEN_ENTITIES while it is loaded.
#include "CScreenEntitiesWnd.h"
#include "ComponentLibraryEntry.h"
#include "SevaScreenEntitiesSeries.h"

namespace
{
CComponentWnd* NewSevaScreenEntitiesWnd(HINSTANCE)
{
    return new CScreenEntitiesWnd(SevaScreenEntitiesSeries());
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewSevaScreenEntitiesWnd)
