#include "Records/ScreenObjects/LampStateRecord.h"

#include <cstring>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr UINT kStateText = 52;
constexpr UINT kText13 = 72;
constexpr UINT kText14 = 5355;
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
    FetchUiText(kStateText, m_Name);
    m_Colour1 = IsColourDisplay() ? kColourDisplayStateColour : kMonochromeStateColour;
    FetchUiText(kText13, m_StyleName);
    FetchUiText(kText14, m_ScriptName);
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
