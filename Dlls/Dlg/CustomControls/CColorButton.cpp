#include "CustomControls/CColorButton.h"

#include "CRect.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CustomControls/MonochromeColours.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int kColourChooser = 63;
constexpr int kPaletteChooser = 14;
constexpr uint32_t kGreyName = 0xC0C0C0;
} // namespace

CColorButton::CColorButton(uint32_t colourNumber, int keepSpecialColours)
    : m_entry(new TextItemRecord), m_keepSpecialColours(keepSpecialColours)
{
    FillEntry(colourNumber);
}

CColorButton::CColorButton(const TextItemRecord* entry, int keepSpecialColours)
    : m_entry(entry != nullptr ? new TextItemRecord(*entry) : nullptr),
      m_keepSpecialColours(keepSpecialColours)
{
}

CColorButton::~CColorButton()
{
    delete m_entry;
}

bool CColorButton::IsSpecialColour(uint32_t colour)
{
    return colour == 0xFF000000u || colour == 0xC8D0D4u || colour == 0xFF04FFu;
}

// A monochrome panel's button shows, names and answers the colour as the panel shows it.
void CColorButton::FillEntry(uint32_t colourNumber)
{
    if (m_entry == nullptr || GetSlotWindow(SLOT_PROJECT_DB) == nullptr)
        return;
    if (MonochromeColours::IsMonochromeModel())
        colourNumber = MonochromeColours::Shown(colourNumber);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, colourNumber, Ptr(*m_entry));
}

void CColorButton::Redraw(BOOL redraw)
{
    if (redraw == 1 && GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

void CColorButton::Refresh(uint32_t colourNumber, BOOL redraw)
{
    FillEntry(colourNumber);
    if (m_entry != nullptr && m_greyName == 1)
        m_entry->m_TextColour = kGreyName;
    Redraw(redraw);
}

void CColorButton::SetColor(uint32_t colour, BOOL redraw)
{
    if (m_entry == nullptr)
        return;
    m_entry->m_ColourValue = colour;
    m_entry->m_Text.Empty();
    Redraw(redraw);
}

uint32_t CColorButton::GetColor() const
{
    return m_entry != nullptr ? m_entry->m_ColourValue : 0;
}

void CColorButton::ChooseColor(uint8_t optionA, uint8_t optionB, uint8_t optionC, uint8_t optionD)
{
    if (m_entry == nullptr)
        return;
    int32_t chooser = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, Ptr(chooser));
    auto* request = new StyledTextItemRecord;
    request->m_PassThroughByte = optionA;
    request->m_ShowAutomatic = optionB;
    request->m_OptionC = optionC;
    request->m_OptionD = optionD;
    request->m_Colour = m_entry->m_ColourValue;
    request->m_TextItem = *m_entry;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, chooser == 0 ? kColourChooser : kPaletteChooser,
               reinterpret_cast<LPARAM>(request));
    *m_entry = request->m_TextItem;
    delete request;
}

void CColorButton::DrawName(HDC dc, const RECT& area) const
{
    CString name = m_entry->m_Text;
    CString automatic;
    FetchUiText(TXT_UI_COLOUR_AUTOMATIC, automatic);
    if (!automatic.IsEmpty() && name.CompareNoCase(automatic) == 0)
        name = automatic;
    RECT text = area;
    ::SetBkMode(dc, TRANSPARENT);
    const COLORREF before = ::SetTextColor(dc, m_entry->m_TextColour);
    ::DrawTextA(dc, name, name.GetLength(), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::SetTextColor(dc, before);
}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (m_entry == nullptr || item == nullptr)
        return;
    HDC dc = item->hDC;
    const uint32_t saved = m_entry->m_ColourValue;
    uint32_t colour = saved;
    if (m_keepSpecialColours == 0 && IsSpecialColour(colour))
        colour = ::GetSysColor(COLOR_BTNFACE);

    RECT frame = item->rcItem;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    ::DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (selected ? DFCS_PUSHED : 0));
    RECT swatch;
    GetClientRect(&swatch);
    ::InflateRect(&swatch, -2, -2);
    HBRUSH brush = ::CreateSolidBrush(colour);
    if ((item->itemState & ODS_DISABLED) == 0)
    {
        if (m_highlight != 0)
        {
            RECT pushed = item->rcItem;
            ::DrawFrameControl(dc, &pushed, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
            RECT focus = item->rcItem;
            ::InflateRect(&focus, -1, -1);
            ::DrawFocusRect(dc, &focus);
        }
        ::FillRect(dc, &swatch, brush);
    }
    if ((item->itemAction & ODA_FOCUS) != 0)
        ::DrawFocusRect(dc, &swatch);
    if (!m_entry->m_Text.IsEmpty())
        DrawName(dc, swatch);
    ::DeleteObject(brush);
    m_entry->m_ColourValue = saved;
}
