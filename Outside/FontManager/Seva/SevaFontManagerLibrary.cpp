// The entry point of "Seva\SevaFontManager.dll": the font manager's window, with the Seva panel fonts
// and the codes the Seva records store for those sized in points, in SLOT_FONT_MANAGER while the library
// is loaded.
#include "CFontManagerWnd.h"
#include "ComponentLibraryEntry.h"
#include "SevaPanelFonts.h"

static CComponentWnd* NewSevaFontManagerWindow(HINSTANCE)
{
    return new CFontManagerWnd(SevaPanelFonts(), SevaStoredFontKinds());
}

COMPONENT_LIBRARY_ENTRY(NewSevaFontManagerWindow)
