// The entry point of "Seva\SevaScreenEntities.dll": the screen-object library with the Seva series'
// table, its service window in SLOT_SCREEN_ENTITIES while it is loaded.
#include "CScreenEntitiesWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScreenFontCache.h"
#include "SevaScreenEntitiesSeries.h"

namespace
{
CComponentWnd* NewSevaScreenEntitiesWnd(HINSTANCE)
{
    return new CScreenEntitiesWnd(SevaScreenEntitiesSeries());
}

// The window is gone and nothing draws: the kept fonts go with the library.
void ReleaseKeptFonts()
{
    ScreenFontCache::Shared().Clear();
}
} // namespace

COMPONENT_LIBRARY_ENTRY(NewSevaScreenEntitiesWnd, ComponentLibraryEntry::NoResources, {nullptr, &ReleaseKeptFonts})
