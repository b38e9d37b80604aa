// The fonts of texts as the font manager keeps them: a font's style travels as one of
// four style names of the string resources, read back into italic and weight.
#include "Entities/CScreenEntity.h"

#include <cstring>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "SlotTable.h"

namespace
{
CString UiText(int number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}

int StyleTextOf(const LOGFONTA& font)
{
    if (font.lfItalic != 0)
        return font.lfWeight == FW_BOLD ? TXT_UI_FONT_STYLE_BOLD_ITALIC : TXT_UI_FONT_STYLE_ITALIC;
    if (font.lfWeight == 0 || font.lfWeight == FW_NORMAL)
        return TXT_UI_FONT_STYLE_REGULAR;
    return font.lfWeight == FW_BOLD ? TXT_UI_FONT_STYLE_BOLD : 0;
}
} // namespace

int CScreenEntity::LoadWindowsFontDetails(FontRecord& font)
{
    WindowsFontEntry entry;
    const int answer = static_cast<int>(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_WINDOWS_FONT,
                                                   reinterpret_cast<WPARAM>(&font.m_LogFont),
                                                   reinterpret_cast<LPARAM>(&entry)));
    if (answer == 0)
        return 0;
    std::strncpy(font.m_LogFont.lfFaceName, entry.m_FaceName, LF_FACESIZE - 1);
    font.m_LogFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    font.m_LogFont.lfCharSet = entry.m_CharacterSet;
    const struct
    {
        int text;
        BYTE italic;
        LONG weight;
        bool setsItalic;
        bool setsWeight;
    } styles[] = {{TXT_UI_FONT_STYLE_BOLD_ITALIC, 1, FW_BOLD, true, true},
                  {TXT_UI_FONT_STYLE_ITALIC, 1, 0, true, false},
                  {TXT_UI_FONT_STYLE_BOLD, 0, FW_BOLD, false, true},
                  {TXT_UI_FONT_STYLE_REGULAR, 0, 0, false, true}};
    for (const auto& style : styles)
    {
        if (entry.m_StyleName.CompareNoCase(UiText(style.text)) != 0)
            continue;
        if (style.setsItalic)
            font.m_LogFont.lfItalic = style.italic;
        if (style.setsWeight)
            font.m_LogFont.lfWeight = style.weight;
    }
    font.m_CharacterSpacing = entry.m_CharacterSpacing;
    font.m_LineSpacing = entry.m_LineSpacing;
    return answer;
}

int CScreenEntity::RegisterWindowsFont(const LOGFONTA& font, int characterSpacing, int lineSpacing)
{
    WindowsFontEntry entry;
    entry.m_SizeByte = static_cast<uint8_t>(font.lfWidth & 0xFF);
    const int style = StyleTextOf(font);
    if (style != 0)
        entry.m_StyleName = UiText(style);
    entry.m_FaceName = font.lfFaceName;
    entry.m_CharacterSet = font.lfCharSet;
    entry.m_CharacterSpacing = static_cast<int16_t>(characterSpacing);
    entry.m_LineSpacing = static_cast<int16_t>(lineSpacing);
    return static_cast<int>(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_TAKE_WINDOWS_FONT, static_cast<WPARAM>(font.lfHeight),
                                       reinterpret_cast<LPARAM>(&entry)));
}

int32_t CScreenEntity::GetDefaultFontNumber()
{
    int32_t number = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_DEFAULT_NUMBER, 0, reinterpret_cast<LPARAM>(&number));
    return number;
}

int CScreenEntity::AnnounceFontNumber(int32_t fontNumber)
{
    return static_cast<int>(
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_ANNOUNCE_NUMBER, 0, reinterpret_cast<LPARAM>(&fontNumber)));
}

bool CScreenEntity::IsWindowsFontNumber(int32_t fontNumber, bool ignoreCase)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    CString name;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&name));
    return ignoreCase ? name.CompareNoCase(FONT_TYPE_NAME_WINDOWS) == 0 : name == FONT_TYPE_NAME_WINDOWS;
}

LOGFONTA CScreenEntity::ResolveQueryFont(int32_t fontNumber, const LOGFONTA& windowsFont)
{
    if (IsWindowsFontNumber(fontNumber, true))
        return windowsFont;
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    PanelFontRequest::WriteLogFont(request, LOGFONTA{});
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request));
    return PanelFontRequest::ReadLogFont(request);
}
