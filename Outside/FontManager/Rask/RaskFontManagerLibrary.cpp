// The entry point of "Rask\RaskFontManager.dll": the font manager's window, with the Rask panel fonts,
// in SLOT_FONT_MANAGER while the library is loaded.
#include "CFontManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "RaskPanelFonts.h"

static CComponentWnd* NewRaskFontManagerWindow(HINSTANCE)
{
    return new CFontManagerWnd(RaskPanelFonts());
}

COMPONENT_LIBRARY_ENTRY(NewRaskFontManagerWindow)
