// The entry point of "Tavo\TavoFontManager.dll": the font manager's window in SLOT_FONT_MANAGER while the
// library is loaded; no panel fonts of the series' own are known, so it keeps the Seva panels' fonts.
#include "CFontManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "SevaPanelFonts.h"

static CComponentWnd* NewTavoFontManagerWindow(HINSTANCE)
{
    return new CFontManagerWnd(SevaPanelFonts());
}

COMPONENT_LIBRARY_ENTRY(NewTavoFontManagerWindow)
