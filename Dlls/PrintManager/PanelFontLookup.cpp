#include "PanelFontLookup.h"

#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "MessageParam.h"
#include "Records/Fonts/CFontEntryList.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kNamesOfPanelFonts = 2;
} // namespace

CString PanelFontLookup::NameAt(uint32_t fontNumber)
{
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kNamesOfPanelFonts, Ptr(names));
    return fontNumber < static_cast<uint32_t>(names.GetSize()) ? names[static_cast<int>(fontNumber)] : CString();
}

CString PanelFontLookup::NameOf(uint32_t fontNumber)
{
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, Ptr(fonts));
    for (int i = 0; i < fonts.GetSize(); ++i)
        if (fonts.GetAt(i) != nullptr && fonts.GetAt(i)->m_FontNumber == fontNumber)
            return fonts.GetAt(i)->m_FirstText;
    return CString();
}

LOGFONTA PanelFontLookup::Font(uint32_t fontNumber)
{
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kMessageTexts, static_cast<int32_t>(fontNumber), 0);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, Ptr(request));
    return PanelFontRequest::ReadLogFont(request);
}
