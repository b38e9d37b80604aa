#include "Frame/DialogLibraryEntry.h"

#include "Frame/DialogLibraryState.h"
#include "ObjectPages/Key/KeyCodeConverterRegistry.h"

namespace DialogLibraryEntry
{
BOOL Attach(HINSTANCE library, const DialogSeries& series)
{
    if (!DialogLibraryState::Attach(library, series))
        return FALSE;
    KeyCodeConverterRegistry::Library().CreateConverters();
    return TRUE;
}

void Detach()
{
    KeyCodeConverterRegistry::Library().DestroyConverters();
    DialogLibraryState::Detach();
}
} // namespace DialogLibraryEntry
