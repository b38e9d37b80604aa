// The entry point of every series' screen-object library: the library with the series' table, its
// service window in SLOT_SCREEN_ENTITIES while it is loaded. When the window is gone nothing draws, and
// the kept fonts go with the library. A series' library declares it with one line:
//     SCREEN_ENTITIES_LIBRARY_ENTRY(SevaScreenEntitiesSeries)
#pragma once
#include "Window/CScreenEntitiesWnd.h"
#include "ComponentLibraryEntry.h"
#include "ScreenEntitiesSeries.h"

namespace ScreenEntitiesLibrary
{
template <const ScreenEntitiesSeries& (*Table)()> CComponentWnd* NewWindow(HINSTANCE)
{
    return new CScreenEntitiesWnd(Table());
}

void ReleaseKeptFonts();
} // namespace ScreenEntitiesLibrary

#define SCREEN_ENTITIES_LIBRARY_ENTRY(table)                                                                 \
    COMPONENT_LIBRARY_ENTRY(ScreenEntitiesLibrary::NewWindow<table>, ComponentLibraryEntry::NoResources,    \
                            {nullptr, &ScreenEntitiesLibrary::ReleaseKeptFonts})
