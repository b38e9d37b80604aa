#include "ScreenEntitiesLibraryEntry.h"

#include "ScreenFontCache.h"

void ScreenEntitiesLibrary::ReleaseKeptFonts()
{
    ScreenFontCache::Shared().Clear();
}
