/*
 * Empties the shared font cache for the entry macro, which passes this function as one of the
 * library's hooks.
 */
#include "ScreenEntitiesLibraryEntry.h"

#include "Entities/ScreenFontCache.h"

void ScreenEntitiesLibrary::ReleaseKeptFonts()
{
    ScreenFontCache::Shared().Clear();
}
