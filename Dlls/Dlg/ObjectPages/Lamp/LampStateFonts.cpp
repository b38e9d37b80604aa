/*
 * Turns font settings into the captions that the lamp's pages show, and turns a page caption back
 * into font settings. The dialog and the page use different caption sets and sort weights
 * differently, so their two style methods are not interchangeable.
 */
#include "ObjectPages/Lamp/LampStateFonts.h"

#include "CommonPages/CCommonRegTextPPage.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "SlotTable.h"

namespace
{
bool IsBold(LONG weight)
{
    return weight == FW_SEMIBOLD || weight == FW_BOLD;
}
} // namespace

bool LampStateFonts::IsWindowsFont(int kind, int fontNumber)
{
    ScreenRecord request = PanelFontRequest::Make(static_cast<uint32_t>(kind), fontNumber, 0);
    CString name;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&name));
    return name.CompareNoCase(FONT_TYPE_NAME_WINDOWS) == 0;
}

CString LampStateFonts::ScriptText(int characterSet)
{
    return CCommonRegTextPPage::CharsetText(characterSet);
}

CString LampStateFonts::DialogStyleText(LONG weight, BYTE italic)
{
    // Italic is tested first, so an italic font gets a caption at any weight: 500 gives the plain
    // italic one, while upright 500 falls through to the empty string.
    if (italic != 0)
        return UiText(IsBold(weight) ? TXT_UI_STATE_STYLE_BOLD_ITALIC : TXT_UI_STATE_STYLE_ITALIC);
    if (weight == 0 || weight == FW_LIGHT || weight == FW_NORMAL)
        return UiText(TXT_UI_STATE_STYLE_REGULAR);
    if (IsBold(weight))
        return UiText(TXT_UI_STATE_STYLE_BOLD);
    return CString();
}

CString LampStateFonts::PageStyleText(LONG weight, BYTE italic)
{
    // The page knows bold as exactly 700. A weight of 600 shows as regular here, though the dialog
    // calls it bold.
    if (weight == FW_BOLD)
        return UiText(italic != 0 ? TXT_UI_FONT_STYLE_BOLD_ITALIC : TXT_UI_FONT_STYLE_BOLD);
    if (weight == FW_NORMAL && italic != 0)
        return UiText(TXT_UI_FONT_STYLE_ITALIC);
    return UiText(TXT_UI_FONT_STYLE_REGULAR);
}

void LampStateFonts::ReadStyleBack(const CString& style, LOGFONTA& font)
{
    // Matching ignores case. Regular reads back as weight 0, which PageStyleText shows as regular
    // again.
    if (style.CompareNoCase(UiText(TXT_UI_FONT_STYLE_BOLD_ITALIC)) == 0)
    {
        font.lfItalic = 1;
        font.lfWeight = FW_BOLD;
    }
    else if (style.CompareNoCase(UiText(TXT_UI_FONT_STYLE_ITALIC)) == 0)
        font.lfItalic = 1;
    else if (style.CompareNoCase(UiText(TXT_UI_FONT_STYLE_BOLD)) == 0)
        font.lfWeight = FW_BOLD;
    else if (style.CompareNoCase(UiText(TXT_UI_FONT_STYLE_REGULAR)) == 0)
        font.lfWeight = 0;
}

int LampStateFonts::PointSizeOf(const LOGFONTA& font, HWND window)
{
    HDC dc = ::GetDC(window);
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    ::ReleaseDC(window, dc);
    // A negative lfHeight means character height, hence the sign change: -16 at 96 dpi gives 12
    // points. A positive height comes out negative.
    return -::MulDiv(font.lfHeight, 72, dpi > 0 ? dpi : 96);
}
