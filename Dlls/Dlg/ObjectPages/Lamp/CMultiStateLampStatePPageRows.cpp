// The State page's fresh states, Windows fonts and their captions, the conversion between the working
// states and the record's, the rows of the grid and the preview of the selected state.
#include "ObjectPages/Lamp/CMultiStateLampStatePPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Lamp/LampPreview.h"
#include "ObjectPages/Lamp/LampStateFonts.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "SlotTable.h"

namespace
{
constexpr int kPanelFontKind = 0;

CString Unsigned(uint32_t value)
{
    CString text;
    text.Format("%u", value);
    return text;
}

CString Signed(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

CString Part(int caption, const CString& value)
{
    return UiText(caption) + ":" + value;
}

// The font manager's current Windows font: a LOGFONT with the manager's defaults filled in, its face,
// character set, weight and italic flag from the description.
LOGFONTA WindowsFontOf(WindowsFontEntry& description)
{
    LOGFONTA font = {};
    font.lfCharSet = 1;
    font.lfOutPrecision = 2;
    font.lfClipPrecision = 0;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 1;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_WINDOWS_FONT, reinterpret_cast<WPARAM>(&font), reinterpret_cast<LPARAM>(&description));
    lstrcpynA(font.lfFaceName, description.m_FaceName, LF_FACESIZE);
    font.lfCharSet = description.m_CharacterSet;
    LampStateFonts::ReadStyleBack(description.m_StyleName, font);
    return font;
}
} // namespace

CMultiStateLampStatePPage::WindowsFont CMultiStateLampStatePPage::CurrentWindowsFont()
{
    WindowsFontEntry description;
    WindowsFont current;
    current.font = WindowsFontOf(description);
    current.value1 = static_cast<uint32_t>(description.m_CharacterSpacing);
    current.value2 = static_cast<uint32_t>(description.m_LineSpacing);
    return current;
}

void CMultiStateLampStatePPage::RebuildFont(LampStateRecord& state) const
{
    const WindowsFont current = CurrentWindowsFont();
    state.SetTextFont(current.font);
    state.m_FontValue1 = current.value1;
    state.m_FontValue2 = current.value2;
    state.m_StyleName = LampStateFonts::PageStyleText(current.font.lfWeight, current.font.lfItalic);
    state.m_ScriptName = LampStateFonts::ScriptText(current.font.lfCharSet);
}

// The look of no state yet: name UI text 52, the colours of the panel model, the current Windows font.
LampStateRecord CMultiStateLampStatePPage::FreshState() const
{
    LampStateRecord state;
    state.m_DesignNumber = 0;
    state.m_Name = UiText(TXT_UI_LAMP_STATE);
    state.m_Colour2 = 0;
    state.m_Pattern = 3;
    state.m_StateFlag = 0;
    state.m_MessageNumber = 1;
    state.m_Text.Empty();
    state.m_Colour3 = 0;
    RebuildFont(state);
    if (Record() != nullptr && PictureView())
        GivePictureLook(state);
    return state;
}

void CMultiStateLampStatePPage::GivePictureLook(LampStateRecord& state) const
{
    state.m_Colour1 = 0xFFFFFF;
    state.m_Colour2 = 0;
    state.m_Pattern = 1;
}

// The font the dialog chose becomes the font manager's current Windows font.
void CMultiStateLampStatePPage::HandOverCurrentFont() const
{
    const LOGFONTA& font = m_currentFont.font;
    WindowsFontEntry description;
    if (font.lfItalic != 0 && font.lfWeight == FW_BOLD)
        description.m_StyleName = UiText(TXT_UI_FONT_STYLE_BOLD_ITALIC);
    else if (font.lfItalic != 0)
        description.m_StyleName = UiText(TXT_UI_FONT_STYLE_ITALIC);
    else if (font.lfWeight == FW_BOLD)
        description.m_StyleName = UiText(TXT_UI_FONT_STYLE_BOLD);
    else if (font.lfWeight == FW_NORMAL || font.lfWeight == 0)
        description.m_StyleName = UiText(TXT_UI_FONT_STYLE_REGULAR);
    description.m_FaceName = font.lfFaceName;
    description.m_CharacterSet = font.lfCharSet;
    description.m_CharacterSpacing = static_cast<int16_t>(m_currentFont.value1);
    description.m_LineSpacing = static_cast<int16_t>(m_currentFont.value2);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_TAKE_WINDOWS_FONT, static_cast<WPARAM>(font.lfHeight), reinterpret_cast<LPARAM>(&description));
}

// Every field but the name, the point size and the character-set value; the captions come from the
// font; the names from the design or picture of each numbered state.
void CMultiStateLampStatePPage::LoadFromRecord()
{
    MultiLampRecord& lamp = Lamp();
    auto load = [this, &lamp](LampStateRecord& working, const LampStateRecord& stored) {
        const CString name = working.m_Name;
        working = stored;
        working.m_Name = name;
        const LOGFONTA font = working.TextFont();
        working.m_StyleName = LampStateFonts::PageStyleText(font.lfWeight, font.lfItalic);
        working.m_ScriptName = LampStateFonts::ScriptText(font.lfCharSet);
        if (working.m_DesignNumber == 0)
            return;
        if (lamp.m_AppearanceMode == 0)
            SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_NAME, working.m_DesignNumber, reinterpret_cast<LPARAM>(&working.m_Name));
        else if (lamp.m_AppearanceMode == 1)
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&working.m_DesignNumber),
                       reinterpret_cast<LPARAM>(&working.m_Name));
    };
    load(m_default, lamp.m_DefaultStateText);
    for (int i = 0; i < lamp.m_StateTexts.GetSize() && i < kMostStates; ++i)
        load(m_states[static_cast<size_t>(i)], lamp.m_StateTexts[i]);
}

// Saving asks the font manager for the character set's value (read as 32 bits, kept as 16) and
// computes the point size; the copies for the state dialog keep the record's defaults.
LampStateRecord CMultiStateLampStatePPage::ToRecordState(const LampStateRecord& working, bool saving) const
{
    LampStateRecord stored = working;
    LOGFONTA font = working.TextFont();
    stored.SetTextFont(font);
    stored.m_PointSize = 10;
    stored.m_CharsetValue = 0xFFFF;
    if (!saving)
        return stored;
    int32_t value = -1;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, font.lfCharSet, reinterpret_cast<LPARAM>(&value));
    stored.m_CharsetValue = static_cast<uint16_t>(value);
    stored.m_PointSize = static_cast<uint32_t>(LampStateFonts::PointSizeOf(font, m_hWnd));
    return stored;
}

void CMultiStateLampStatePPage::FillList()
{
    m_grid.DeleteAllItems();
    if (Count() == 0)
        return;
    m_grid.InsertItem(0, UiText(TXT_UI_MLAMP_DEFAULT_ROW));
    RenderRow(0, false);
    for (int i = 0; i < Count(); ++i)
    {
        m_grid.InsertItem(i + 1, UiText(TXT_UI_MLAMP_COLUMN_STATE) + Signed(i));
        RenderRow(i + 1, true);
    }
}

// The row's cells from a copy of its state (in picture view with the picture look). In message mode
// the state rows give their copy back to the working state without its own text.
void CMultiStateLampStatePPage::RenderRow(int row, bool writeBack)
{
    LampStateRecord shown = StateOfRow(row);
    if (PictureView())
        GivePictureLook(shown);
    MultiLampRecord& lamp = Lamp();
    m_grid.SetItemText(row, 1, shown.m_Name);
    if (MessageMode())
    {
        const CString number = Signed(static_cast<long>(shown.m_MessageNumber));
        m_grid.SetRowRecordText(row, number);
        m_grid.SetItemText(row, 2, number);
        if (writeBack && row > 0)
        {
            shown.m_Text.Empty();
            StateOfRow(row) = shown;
        }
    }
    else
    {
        m_grid.SetRowRecordText(row, CPartsObjectPSheet::EscapeLineBreaks(shown.m_Text));
        LOGFONTA font = shown.TextFont();
        if (!LampStateFonts::IsWindowsFont(kPanelFontKind, static_cast<int>(lamp.m_FontNumber)))
        {
            const int kind = kPanelFontKind;
            const int number = static_cast<int>(lamp.m_FontNumber);
            CPartsObjectPSheet::GetPanelFont(font, &kind, &number, 0);
        }
        m_grid.SetCellFont(font, 2, row);
    }
    m_grid.SetItemText(row, 3, Unsigned(shown.m_Colour1));
    m_grid.SetItemText(row, 4, Unsigned(shown.m_Colour2));
    m_grid.SetItemText(row, 5, Unsigned(shown.m_Pattern));
    m_grid.SetItemText(row, 6, Unsigned(shown.m_Colour3));
    m_grid.SetItemText(row, 7, row == 0 ? CString() : UiText(shown.m_StateFlag == 1 ? TXT_UI_MLAMP_FLAG_ON : TXT_UI_MLAMP_FLAG_OFF));
    if (!LampStateFonts::IsWindowsFont(kPanelFontKind, static_cast<int>(lamp.m_FontNumber)))
        return;
    const LOGFONTA font = shown.TextFont();
    const CString style = shown.m_StyleName.IsEmpty() ? LampStateFonts::PageStyleText(font.lfWeight, font.lfItalic) : shown.m_StyleName;
    CString summary;
    summary.Format("%s,%s,%s,%s,%s,%s", LPCSTR(Part(TXT_UI_MLAMP_FONT_FACE, font.lfFaceName)),
                   LPCSTR(Part(TXT_UI_MLAMP_FONT_SCRIPT, shown.m_ScriptName)),
                   LPCSTR(Part(TXT_UI_SCREEN_LIST_TIP_SIZE, Signed(LampStateFonts::PointSizeOf(font, m_hWnd)))),
                   LPCSTR(Part(TXT_UI_MLAMP_FONT_STYLE, style)),
                   LPCSTR(Part(TXT_UI_MLAMP_FONT_VALUE_1, Signed(static_cast<long>(shown.m_FontValue1)))),
                   LPCSTR(Part(TXT_UI_MLAMP_FONT_VALUE_2, Signed(static_cast<long>(shown.m_FontValue2)))));
    m_grid.SetItemText(row, 8, summary);
}

// After an edit of state row n: that row, or with the box checked every row from it to the last.
void CMultiStateLampStatePPage::RedrawFrom(int row)
{
    const int last = row > 0 && Following() ? Count() : row;
    for (int i = row; i <= last && i < m_grid.GetItemCount(); ++i)
        RenderRow(i, false);
}

void CMultiStateLampStatePPage::DrawPreview()
{
    HWND preview = ::GetDlgItem(m_hWnd, IDC_MLSTATE_PREVIEW);
    const int row = SelectedRow() < 0 ? 0 : SelectedRow();
    const CString name = m_grid.GetItemText(row, 1);
    if (Lamp().m_AppearanceMode == 0 && name.CompareNoCase(UiText(TXT_UI_MLAMP_DEFAULT_STATE_NAME)) != 0 &&
        name.CompareNoCase(UiText(TXT_UI_LAMP_STATE)) != 0)
        LampPreview::DrawDesign(preview, Lamp(), m_viewOptions);
    else if (PictureView())
        LampPreview::DrawPicture(preview, m_currentDesign);
}
