#include "Records/ScreenObjects/LampStateRecord.h"

#include <cstring>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kColourDisplayStateColour = 0x00FF00;
constexpr uint32_t kMonochromeStateColour = 0xCCCCCC;

bool IsColourDisplay()
{
    HWND database = GetSlotWindow(SLOT_PROJECT_DB);
    if (database == nullptr)
        return false;
    int32_t colour = 0;
    SendMessageA(database, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&colour));
    return colour != 0;
}
} // namespace

LampStateRecord::LampStateRecord()
{
    FetchUiText(TXT_UI_LAMP_STATE, m_Name);
    m_Colour1 = IsColourDisplay() ? kColourDisplayStateColour : kMonochromeStateColour;
    FetchUiText(TXT_UI_STATE_STYLE_REGULAR, m_StyleName);
    FetchUiText(TXT_UI_REGTEXT_SCRIPT_WESTERN, m_ScriptName);
}

LOGFONTA LampStateRecord::TextFont() const
{
    static_assert(sizeof(LOGFONTA) == sizeof(m_Font), "the state keeps a LOGFONT byte for byte");
    LOGFONTA font;
    std::memcpy(&font, m_Font.data(), sizeof(font));
    return font;
}

void LampStateRecord::SetTextFont(const LOGFONTA& font)
{
    std::memcpy(m_Font.data(), &font, sizeof(font));
}
