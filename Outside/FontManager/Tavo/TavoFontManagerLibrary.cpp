// The entry point of "Tavo\TavoFontManager.dll": the font manager's window in SLOT_FONT_MANAGER while the
// library is loaded, with the fonts of the older panels, which size every font by magnification.
#include "CFontManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "OlderPanelFonts.h"

static CComponentWnd* NewTavoFontManagerWindow(HINSTANCE)
{
    return new CFontManagerWnd(OlderPanelFonts());
}

COMPONENT_LIBRARY_ENTRY(NewTavoFontManagerWindow)
