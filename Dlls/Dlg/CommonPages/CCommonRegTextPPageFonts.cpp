// The registered-text page's fonts, sizes, alignments, colours and message previews.
#include "CommonPages/CCommonRegTextPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageFontTexts.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Messages/MessageFont.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "CommonPages/RegTextControls.h"
#include "SlotTable.h"

using namespace RegTextControls;

namespace
{
// Sent as the WPARAM of WM_FONT_LIST_NAMES in FillFontList; it picks which of the font manager's
// name lists comes back.
constexpr WPARAM kLabelFontNames = 2;
// This and the next constant are the text kinds handed to CPartsObjectPSheet::GetPanelFont
// together with a font number.
constexpr int kOwnTexts = 2;
constexpr int kMessageTexts = 0;
// The font manager's list positions that no label uses.
constexpr int kFirstSkippedFont = 10;
// Both bounds are inclusive, so three names are left out. Later names move up by three: the font
// manager's position 13 is the eleventh name added to the list. A list position is therefore not a
// font number, and the page finds the number through the selected name instead.
constexpr int kLastSkippedFont = 12;

// Pairs a UI text with the value the record stores. The value is kept with the list item because
// positions do not match it: in the vertical list the first item stores 3 and the second stores 1.
struct AlignmentItem
{
    UINT text;
    int value;
};
constexpr AlignmentItem kHorizontalItems[] = {{TXT_UI_REGTEXT_ALIGN_LEFT, 0},
                                              {TXT_UI_REGTEXT_ALIGN_CENTRE, 1},
                                              {TXT_UI_REGTEXT_ALIGN_RIGHT, 2},
                                              {TXT_UI_REGTEXT_ALIGN_SPREAD, 5}};
constexpr AlignmentItem kVerticalItems[] = {
    {TXT_UI_REGTEXT_ALIGN_TOP, 3}, {TXT_UI_REGTEXT_ALIGN_CENTRE, 1}, {TXT_UI_REGTEXT_ALIGN_BOTTOM, 4}};
// Must equal the value of the last horizontal item above, since the code looks the item up by this
// number.
constexpr int kSpread = 5;     // the horizontal value that lets the text fill the part's height
constexpr int kFill = 8;       // the vertical value offered only with it
// The place right after the three fixed vertical items, which hold positions 0 to 2. Adding an
// item to kVerticalItems means changing this and the count of 4 tested in OnHorizontalAlignment.
constexpr int kFillPosition = 3;

// The six size controls: the weight, the two magnifications and their labels.
constexpr int kSizeControls[] = {IDC_REGTEXT_WEIGHT_LABEL,         IDC_REGTEXT_WEIGHT,
                                 IDC_REGTEXT_H_MAGNIFICATION_LABEL, IDC_REGTEXT_H_MAGNIFICATION,
                                 IDC_REGTEXT_V_MAGNIFICATION_LABEL, IDC_REGTEXT_V_MAGNIFICATION};
constexpr int kHiddenWithSizes[] = {IDC_REGTEXT_H_MAGNIFICATION_LABEL, IDC_REGTEXT_V_MAGNIFICATION_LABEL,
                                    IDC_REGTEXT_H_MAGNIFICATION, IDC_REGTEXT_V_MAGNIFICATION};

// The vertical dots per inch used to turn points into font heights and back. It falls back to 96
// when there is no device context or the device reports nothing, so callers can divide by the
// result.
int DpiOf(HWND window)
{
    HDC dc = ::GetDC(window);
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    ::ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Adds the texts in the order given. For the weight list that order matters, because its position
// plus one is the value stored in the record.
void FillTexts(HWND page, int list, std::initializer_list<UINT> texts)
{
    for (UINT text : texts)
        ::SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
}

// A stored value no item has shows no selection.
void SelectPosition(HWND page, int list, int position)
{
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// The selected position, or -1 (CB_ERR) when the list has no selection; callers test the sign
// before they use it.
int Position(HWND page, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0));
}

// The text of the selected item, empty without a selection. An empty result then matches no font
// name and no alignment text.
CString SelectedText(HWND page, int list)
{
    const int position = Position(page, list);
    if (position < 0)
        return CString();
    const int length = static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETLBTEXTLEN, position, 0));
    // One character more than the reported length, for the terminating zero that CB_GETLBTEXT
    // writes; a failed length query counts as 0.
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, position, reinterpret_cast<LPARAM>(text.data()));
    return CString(text.c_str());
}
} // namespace

CString CCommonRegTextPPage::FontStyleText(const LOGFONTA& font)
{
    return MessageFontTexts::StyleText(font, MessageFontTexts::StyleSet::File);
}

CString CCommonRegTextPPage::CharsetText(int characterSet)
{
    return MessageFontTexts::CharSetText(characterSet);
}

// The font manager's label fonts without its positions 10 to 12. The record keeps the font manager's
// number of the chosen font, which its file turns into the font's type; a number the list does not
// offer shows no font.
void CCommonRegTextPPage::FillFontList()
{
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kLabelFontNames, reinterpret_cast<LPARAM>(&names));
    for (int i = 0; i < static_cast<int>(names.GetSize()); ++i)
        if (i < kFirstSkippedFont || i > kLastSkippedFont)
            ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
    // The selection comes last, because the position for the record's font number is looked up in
    // the list just filled.
    SelectPosition(m_hWnd, IDC_REGTEXT_FONT,
                   ValueFontSteps::ListedPositionOfNumber(*this, IDC_REGTEXT_FONT, m_fontTable, Button()->FontIndex()));
}

// The number of the chosen font into the record; a list without a selection leaves the record's.
void CCommonRegTextPPage::KeepFontNumber(ButtonPartsRecord& record)
{
    // GetFontCode gives 0 when the name is not in the font table, and 0 must not overwrite the
    // record's number. Both tests have to pass before the record changes.
    const uint8_t number = GetFontCode();
    if (Position(m_hWnd, IDC_REGTEXT_FONT) >= 0 && number != 0)
        record.FontIndex() = number;
}

void CCommonRegTextPPage::FillSizeLists()
{
    ButtonPartsRecord* record = Button();
    FillTexts(m_hWnd, IDC_REGTEXT_HIDDEN_STYLE, {TXT_UI_REGTEXT_STYLE_FIRST, TXT_UI_REGTEXT_STYLE_SECOND});
    SelectPosition(m_hWnd, IDC_REGTEXT_HIDDEN_STYLE, static_cast<int>(record->HiddenStyleChoice()));
    // the series' scales, in the order the sheet maps codes to places
    for (int list : {IDC_REGTEXT_H_MAGNIFICATION, IDC_REGTEXT_V_MAGNIFICATION})
        ValueFontSteps::FillMagnifications(*this, list);
    SelectPosition(m_hWnd, IDC_REGTEXT_H_MAGNIFICATION, MagnificationPosition(record->m_HorizontalMagnification));
    SelectPosition(m_hWnd, IDC_REGTEXT_V_MAGNIFICATION, MagnificationPosition(record->m_VerticalMagnification));
    FillTexts(m_hWnd, IDC_REGTEXT_WEIGHT, {TXT_UI_FONT_STYLE_REGULAR, TXT_UI_FONT_STYLE_BOLD});
    // The record counts weights from 1 and the list from 0: a stored 1 selects regular at position
    // 0, a stored 2 selects bold at position 1, and a stored 0 becomes -1, which clears the
    // selection. SaveSizeAndPlacement adds the 1 again.
    SelectPosition(m_hWnd, IDC_REGTEXT_WEIGHT, static_cast<int>(record->WeightChoice()) - 1);
}

// Alignments outside the lists show no selection; a spread text fixes the vertical value at fill.
void CCommonRegTextPPage::FillAlignmentLists()
{
    // The vertical items must be in place before OnHorizontalAlignment runs below, since that
    // inserts the fill item at position 3, behind them.
    for (const AlignmentItem& item : kVerticalItems)
        AddItem(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, UiText(item.text), item.value);
    for (const AlignmentItem& item : kHorizontalItems)
        AddItem(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, UiText(item.text), item.value);
    ButtonPartsRecord* record = Button();
    SelectValue(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, static_cast<int>(record->m_HorizontalAlignment));
    OnHorizontalAlignment();
    // Selected only after OnHorizontalAlignment, which may add the fill item and change the
    // vertical selection itself. In the reverse order a stored fill value of 8 would not yet be in
    // the list to be found.
    SelectValue(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, static_cast<int>(record->m_VerticalAlignment));
    if (record->m_HorizontalAlignment == kSpread)
        Enable(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, false);
}

// Keeps the vertical list in step with the horizontal choice. Spread adds the fill item, selects
// it and locks the list; any other choice removes fill and unlocks the list. Without a horizontal
// selection the vertical list stays as it is.
void CCommonRegTextPPage::OnHorizontalAlignment()
{
    if (Position(m_hWnd, IDC_REGTEXT_H_ALIGNMENT) < 0)
        return;
    const bool spread = SelectedText(m_hWnd, IDC_REGTEXT_H_ALIGNMENT).CompareNoCase(UiText(TXT_UI_REGTEXT_ALIGN_SPREAD)) == 0;
    const int fill = FindValue(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, kFill);
    if (spread)
    {
        // Added only when missing, so choosing spread twice does not list fill twice.
        if (fill < 0)
            InsertItem(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, kFillPosition, UiText(TXT_UI_REGTEXT_ALIGN_FILL), kFill);
        SelectPosition(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, kFillPosition);
        Enable(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, false);
        return;
    }
    // Four items means the three fixed ones plus fill. Fill is deleted from position 3 and centre,
    // at position 1, is selected, because deleting the selected item would leave the list without
    // a selection.
    if (fill >= 0 && ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, CB_GETCOUNT, 0, 0) == 4)
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, CB_DELETESTRING, kFillPosition, 0);
        SelectPosition(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, 1);
    }
    Enable(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, true);
}

// Message texts are never spread: the message source offers left, centre and right only.
void CCommonRegTextPPage::UpdateAlignmentChoices()
{
    // Looked up before any change. The position is still right at the deletion below, because only
    // the selection of the horizontal list changes in between.
    const int spreadAt = FindValue(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, kSpread);
    if (MessageSource())
    {
        // A spread label falls back to centre in both directions before the spread item goes. The
        // fill item is removed with it, since it is offered only beside spread.
        if (SelectedValue(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, -1) == kSpread)
        {
            SelectPosition(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, 1);
            if (FindValue(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, kFill) >= 0)
                ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, CB_DELETESTRING, kFillPosition, 0);
            SelectPosition(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, 1);
        }
        if (spreadAt >= 0)
            ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, CB_DELETESTRING, static_cast<WPARAM>(spreadAt), 0);
        Enable(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, true);
    }
    else if (spreadAt < 0)
        InsertItem(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, 3, UiText(TXT_UI_REGTEXT_ALIGN_SPREAD), kSpread);
}

// Choosing the second style enables both magnification lists; the first leaves their state alone.
// The choice then goes through KeepSelection, and both previews are rebuilt for the font selected
// in the list and handed to the edits.
void CCommonRegTextPPage::OnHiddenStyle()
{
    const int position = Position(m_hWnd, IDC_REGTEXT_HIDDEN_STYLE);
    if (position > 0)
        for (int list : {IDC_REGTEXT_H_MAGNIFICATION, IDC_REGTEXT_V_MAGNIFICATION})
            Enable(m_hWnd, list, true);
    KeepSelection(m_hWnd, IDC_REGTEXT_HIDDEN_STYLE, Button()->HiddenStyleChoice());
    MakePanelPreviewsAt(GetFontCode());
    GivePreviewFonts();
}

// The code byte of the selected font name in the font manager's table; 0 when no entry has that name.
uint8_t CCommonRegTextPPage::GetFontCode()
{
    return ValueFontSteps::FontNumberOfListedName(m_fontTable, SelectedText(m_hWnd, IDC_REGTEXT_FONT));
}

// The font manager's type of the selected font; 0 when it is unknown.
int CCommonRegTextPPage::FontKind()
{
    return ValueFontSteps::FontTypeOfNumber(GetFontCode());
}

// Enables or disables all six size controls but shows or hides only four of them: the weight and
// its label stay visible, merely disabled, for a font sized in points.
void CCommonRegTextPPage::SetSizeControls(bool on)
{
    for (int id : kSizeControls)
        Enable(m_hWnd, id, on);
    for (int id : kHiddenWithSizes)
        Show(m_hWnd, id, on);
}

// Depends on the font selected in the list, not on the record, so the answer can change with each
// font choice.
bool CCommonRegTextPPage::PointSized()
{
    return DialogLibraryState::Series().pointSizeEdits && IsPointSizedFontType(FontKind());
}

// A build without point sizes never shows them.
void CCommonRegTextPPage::ShowPointSizeControls(bool show)
{
    show = show && DialogLibraryState::Series().pointSizeEdits;
    for (int id : {IDC_REGTEXT_POINT_SIZE, IDC_REGTEXT_POINT_SIZE_SPIN, IDC_REGTEXT_POINT_SIZE_LABEL})
        Show(m_hWnd, id, show);
}

void CCommonRegTextPPage::EnableDescriptionGroup(bool on, bool enable)
{
    for (int id : on ? OnDescriptionGroup() : OffDescriptionGroup())
        Enable(m_hWnd, id, enable);
}

// Applies a new font choice step by step: number to the record, previews, Windows-font flag, size
// controls, then the edits. The order matters, because MakePanelPreviews reads the number back
// from the record and UpdateFontControls at the end reads the flag set here.
void CCommonRegTextPPage::OnFontChange()
{
    ButtonPartsRecord* record = Button();
    KeepFontNumber(*record);
    if (SelectedText(m_hWnd, IDC_REGTEXT_FONT).CompareNoCase(FONT_TYPE_NAME_WINDOWS) != 0)
    {
        MakePanelPreviews();
        m_windowsFontFlag = 0;
    }
    else
    {
        SetPreviewFont(m_onPreviewFont, ScaleWindowsFont(m_onLogFont));
        SetPreviewFont(m_offPreviewFont, ScaleWindowsFont(m_offLogFont));
        m_windowsFontFlag = 1;
    }
    const bool points = PointSized();
    // A font sized in points shows the regular weight, which SaveSizeAndPlacement later stores as
    // 1. For other fonts a single part gets the record's weight back, while the group page keeps
    // its current selection, which may be none.
    if (points)
        SelectPosition(m_hWnd, IDC_REGTEXT_WEIGHT, 0);
    else if (!m_groupRecord)
        SelectPosition(m_hWnd, IDC_REGTEXT_WEIGHT, static_cast<int>(record->WeightChoice()) - 1);
    SetSizeControls(!points);
    ShowPointSizeControls(points);
    EnableDescriptionGroup(true, false);
    EnableDescriptionGroup(false, false);
    GivePreviewFonts();
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, record->m_OffStateText);
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_ON_TEXT, record->m_OnStateText);
    UpdateFontControls();
}

// Sets the controls for the font in use. The first part handles point-sized and panel fonts; a
// Windows font then overrides it by disabling the size controls and enabling the description
// fields. The OFF description is enabled only while the OFF label is separate.
void CCommonRegTextPPage::UpdateFontControls()
{
    if (PointSized())
        SetSizeControls(false);
    else
    {
        for (int id : kSizeControls)
            Enable(m_hWnd, id, true);
        EnableDescriptionGroup(true, false);
        EnableDescriptionGroup(false, false);
    }
    if (m_windowsFontFlag != 1)
        return;
    for (int id : kSizeControls)
        Enable(m_hWnd, id, false);
    EnableDescriptionGroup(true, true);
    EnableDescriptionGroup(false, SeparateOff());
    ShowWindowsFontDetails();
}

// Fills the read-out of both Windows fonts from the page's own copies, so it shows a dialog's
// result before the record has it. Points come from the font height: -16 at 96 dpi gives -(-16 *
// 72 / 96) = 12.
void CCommonRegTextPPage::ShowWindowsFontDetails()
{
    const int dpi = DpiOf(m_hWnd);
    const struct
    {
        // A reference and a pointer into the page's members, so building this table copies no
        // font.
        const LOGFONTA& font;
        const int32_t* percent;
        int face, points, script, second, first, style;
    } sides[] = {{m_onLogFont, m_onPercent, IDC_REGTEXT_ON_FACE, IDC_REGTEXT_ON_POINTS, IDC_REGTEXT_ON_SCRIPT,
                  IDC_REGTEXT_ON_SECOND_PERCENT, IDC_REGTEXT_ON_FIRST_PERCENT, IDC_REGTEXT_ON_STYLE},
                 {m_offLogFont, m_offPercent, IDC_REGTEXT_OFF_FACE, IDC_REGTEXT_OFF_POINTS, IDC_REGTEXT_OFF_SCRIPT,
                  IDC_REGTEXT_OFF_SECOND_PERCENT, IDC_REGTEXT_OFF_FIRST_PERCENT, IDC_REGTEXT_OFF_STYLE}};
    for (const auto& side : sides)
    {
        ::SetDlgItemTextA(m_hWnd, side.face, side.font.lfFaceName);
        ::SetDlgItemTextA(m_hWnd, side.points, Number(-::MulDiv(side.font.lfHeight, 72, dpi)));
        ::SetDlgItemTextA(m_hWnd, side.script, CharsetText(side.font.lfCharSet));
        ::SetDlgItemTextA(m_hWnd, side.second, Number(side.percent[1]));
        ::SetDlgItemTextA(m_hWnd, side.first, Number(side.percent[0]));
        ::SetDlgItemTextA(m_hWnd, side.style, FontStyleText(side.font));
    }
}

// Every Windows font previews at the font manager's one preview size; the stored height stays.
LOGFONTA CCommonRegTextPPage::ScaleWindowsFont(const LOGFONTA& font) const
{
    LOGFONTA scaled = font;
    int32_t size = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&size));
    // Points to a negative height, which Windows reads as character height without internal
    // leading: 12 points at 96 dpi become -16. If size stays 0, the height is 0 and Windows picks
    // a default one.
    scaled.lfHeight = -::MulDiv(size, DpiOf(m_hWnd), 72);
    return scaled;
}

// Takes the number as an argument so that a caller can preview the list's selection or the
// record's font. Both labels get the same description but a handle each, because each slot deletes
// its own.
void CCommonRegTextPPage::MakePanelPreviewsAt(int fontNumber)
{
    const int kind = kOwnTexts;
    CPartsObjectPSheet::GetPanelFont(m_panelFont, &kind, &fontNumber, 0);
    SetPreviewFont(m_onPreviewFont, m_panelFont);
    SetPreviewFont(m_offPreviewFont, m_panelFont);
}

void CCommonRegTextPPage::MakePanelPreviews()
{
    MakePanelPreviewsAt(static_cast<int>(Button()->FontIndex()));
}

// The slot owns its handle: the old font is deleted before the new one is created. An edit still
// using the old handle must be sent WM_SETFONT afterwards, so each call is to be followed by
// handing the new font over.
void CCommonRegTextPPage::SetPreviewFont(HFONT& slot, const LOGFONTA& font)
{
    if (slot != nullptr)
        ::DeleteObject(slot);
    slot = ::CreateFontIndirectA(&font);
}

// To be called after both slots were renewed. WM_SETFONT does not pass ownership, so the slots
// remain responsible for deleting the fonts.
void CCommonRegTextPPage::GivePreviewFonts()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_OFF_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_offPreviewFont), TRUE);
    ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_ON_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_onPreviewFont), TRUE);
}

// The Windows-font dialog (code 77) on the page's copy of one label's font; it changes the copy only
// on OK, and the record only when the page is committed.
void CCommonRegTextPPage::RunWindowsFontDialog(bool on)
{
    LOGFONTA& font = on ? m_onLogFont : m_offLogFont;
    int32_t* percent = on ? m_onPercent : m_offPercent;
    FontRecord request;
    request.m_LogFont = font;
    request.m_CharacterSpacing = percent[0];
    request.m_LineSpacing = percent[1];
    // Any answer but 1 leaves the font, the percentages and the flags untouched, since the dialog
    // worked on the local request only.
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_WINDOWS_FONT, reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    // On OK all parts of the answer are taken over. The dialog's flags are OR-ed into the page's,
    // so a second run does not lose what an earlier one set.
    font = request.m_LogFont;
    percent[0] = request.m_CharacterSpacing;
    percent[1] = request.m_LineSpacing;
    (on ? m_onSetByDialog : m_offSetByDialog) |= static_cast<uint32_t>(request.m_RegisterPending);
    const int edit = on ? IDC_REGTEXT_ON_TEXT : IDC_REGTEXT_OFF_TEXT;
    HFONT& preview = on ? m_onPreviewFont : m_offPreviewFont;
    if (m_windowsFontFlag == 1)
    {
        SetPreviewFont(preview, ScaleWindowsFont(font));
        // While the OFF label is not separate it follows the ON font: description, both
        // percentages and preview are copied, with a font handle of its own for the OFF slot.
        if (on && !SeparateOff())
        {
            m_offLogFont = m_onLogFont;
            m_offPercent[0] = m_onPercent[0];
            m_offPercent[1] = m_onPercent[1];
            SetPreviewFont(m_offPreviewFont, ScaleWindowsFont(m_offLogFont));
            ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_OFF_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_offPreviewFont), TRUE);
            ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, TextOf(m_hWnd, IDC_REGTEXT_ON_TEXT));
        }
    }
    else
    {
        // The label is not using a Windows font at the moment, so the changed copy is kept but the
        // preview goes on showing the record's panel font.
        const int kind = kOwnTexts;
        int index = static_cast<int>(Button()->FontIndex());
        CPartsObjectPSheet::GetPanelFont(m_panelFont, &kind, &index, 0);
        SetPreviewFont(preview, m_panelFont);
    }
    ::SendDlgItemMessageA(m_hWnd, edit, WM_SETFONT, reinterpret_cast<WPARAM>(preview), TRUE);
    ::SetDlgItemTextA(m_hWnd, edit, TextOf(m_hWnd, edit));
    ShowWindowsFontDetails();
}

void CCommonRegTextPPage::RefusePointSize()
{
    // The message comes first and the focus afterwards, with the whole text selected, so that the
    // next key replaces the refused value.
    CString text;
    text.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kSmallestPointSize, kLargestPointSize);
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    HWND edit = ::GetDlgItem(m_hWnd, IDC_REGTEXT_POINT_SIZE);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}

// A typed size is kept while it lies within the range; a text that is no number or lies above the
// range is refused at once, one below it at Apply.
void CCommonRegTextPPage::OnPointSizeTyped()
{
    // Filling the edit by code also raises its change notification; until the page is initialised
    // that must not reach the record.
    if (!m_initialised || !DialogLibraryState::Series().pointSizeEdits)
        return;
    CString text = TextOf(m_hWnd, IDC_REGTEXT_POINT_SIZE);
    // Kept even when the value is refused or too small, because ValidatePointSize judges this
    // member later.
    m_pointSize = std::atoi(text);
    if (KeepsGroupSize())
        return;
    int32_t valid = !text.IsEmpty() && text.SpanIncluding("0123456789") == text ? 1 : 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    // The value of valid after the hub call decides. A 1 typed on the way to 12 passes without a
    // message but is not stored, since it is below 8; 200 is refused at once, and the record keeps
    // its last good size.
    if (valid == 1 && m_pointSize <= kLargestPointSize)
    {
        if (m_pointSize >= kSmallestPointSize)
            Button()->PointSize() = static_cast<uint8_t>(m_pointSize);
        return;
    }
    RefusePointSize();
}

void CCommonRegTextPPage::OnPointSizeSpin(const NMUPDOWN& change)
{
    // The notification arrives before the control moves, so the new size is position plus change.
    // A step from 128 to 129 is ignored and the record stays at 128.
    const int size = change.iPos + change.iDelta;
    if (size >= kSmallestPointSize && size <= kLargestPointSize)
        Button()->PointSize() = static_cast<uint8_t>(size);
}

// A group's size edit left empty keeps every part's own size.
bool CCommonRegTextPPage::KeepsGroupSize() const
{
    return m_groupRecord && ::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_REGTEXT_POINT_SIZE)) == 0;
}

// A build without point sizes leaves the record's size as it is, unchecked.
bool CCommonRegTextPPage::ValidatePointSize()
{
    if (!DialogLibraryState::Series().pointSizeEdits || KeepsGroupSize() || (m_pointSize >= kSmallestPointSize && m_pointSize <= kLargestPointSize))
        return true;
    RefusePointSize();
    return false;
}

// The sizes and alignments that kill-active writes; lists without a selection keep the record's values.
void CCommonRegTextPPage::SaveSizeAndPlacement()
{
    ButtonPartsRecord* record = Button();
    // On the group page an unticked box clears only a shared 1. A flag of -1, where the parts
    // differ, stays -1, so each part keeps its own setting.
    if (m_groupRecord && !SeparateOff())
        record->m_SeparateOffTextFlag = record->m_SeparateOffTextFlag == 1 ? 0 : record->m_SeparateOffTextFlag;
    else
        record->m_SeparateOffTextFlag = SeparateOff() ? 1 : 0;
    const int weight = Position(m_hWnd, IDC_REGTEXT_WEIGHT);
    if (weight >= 0)
        record->WeightChoice() = static_cast<uint32_t>(weight + 1);
    // Only the size that belongs to the font kind is written: for a point-sized font the
    // magnifications in the record stay as they were, and for other fonts the point size does.
    if (PointSized())
    {
        if (!KeepsGroupSize())
            record->PointSize() = static_cast<uint8_t>(std::atoi(TextOf(m_hWnd, IDC_REGTEXT_POINT_SIZE)) & 0xFF);
    }
    else
    {
        SaveMagnification(IDC_REGTEXT_H_MAGNIFICATION, record->m_HorizontalMagnification);
        SaveMagnification(IDC_REGTEXT_V_MAGNIFICATION, record->m_VerticalMagnification);
    }
    // The default of -1 stands for no selection. The test must include 0, which is the stored
    // value of left.
    const int horizontal = SelectedValue(m_hWnd, IDC_REGTEXT_H_ALIGNMENT, -1);
    if (horizontal >= 0)
        record->m_HorizontalAlignment = static_cast<uint32_t>(horizontal);
    const int vertical = SelectedValue(m_hWnd, IDC_REGTEXT_V_ALIGNMENT, -1);
    if (vertical >= 0)
        record->m_VerticalAlignment = static_cast<uint32_t>(vertical);
}

// A group's magnification that the parts do not share shows no choice.
int CCommonRegTextPPage::MagnificationPosition(uint32_t code) const
{
    // Tested before the conversion, because the -1 of a field the parts do not share is no
    // magnification code.
    if (m_groupRecord && code == 0xFFFFFFFFu)
        return -1;
    return CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(code));
}

// A group's list left without a choice keeps the field.
void CCommonRegTextPPage::SaveMagnification(int list, uint32_t& field)
{
    const int position = Position(m_hWnd, list);
    if (!m_groupRecord || position >= 0)
        field = static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(position));
}

void CCommonRegTextPPage::ChooseTextColour(bool on)
{
    CColorButton* button = on ? m_onColourButton : m_offColourButton;
    const int id = on ? IDC_REGTEXT_ON_COLOUR : IDC_REGTEXT_OFF_COLOUR;
    // The button pointer is null until the colour buttons are created; a disabled or hidden button
    // must not open the colour choice either.
    if (button == nullptr || !Enabled(m_hWnd, id) || !Shown(m_hWnd, id))
        return;
    button->ChooseColor(0, 0, MessageSource() ? 1 : 0, 0);
    (on ? m_onColour : m_offColour) = button->GetColor();
    button->Invalidate(TRUE);
}

// Fetches the message whose number stands in numberEdit and shows its text in its font: the
// message's own font if it carries one, otherwise the panel font of its number. A number of 0
// leaves the buffer, the font and the edit as they were.
void CCommonRegTextPPage::UpdateMessagePreview(int numberEdit, int textEdit, TextFontRecord& buffer, int fontKind,
                                               HFONT& font)
{
    const int number = NumberOf(numberEdit);
    if (number == 0)
        return;
    // Cleared first, so that fields of the message shown before cannot pass for those of the new
    // one.
    CPartsObjectPSheet::ResetTextFontRecord(buffer);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&buffer));
    if (buffer.m_OwnFontFlag != 0 && buffer.m_OwnFont != nullptr)
        m_panelFont = buffer.m_OwnFont->m_LogFont;
    else
    {
        int fontNumber = buffer.m_FontNumber;
        CPartsObjectPSheet::GetPanelFont(m_panelFont, &fontKind, &fontNumber, 0);
    }
    SetPreviewFont(font, m_panelFont);
    ::SendDlgItemMessageA(m_hWnd, textEdit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::SetDlgItemTextA(m_hWnd, textEdit, buffer.m_Text);
}

void CCommonRegTextPPage::UpdateOnMessagePreview()
{
    // Tested here as well as in UpdateMessagePreview, because otherwise the mirroring below would
    // copy the 0 and the previous message to the OFF side.
    if (NumberOf(IDC_REGTEXT_ON_NUMBER) == 0)
        return;
    UpdateMessagePreview(IDC_REGTEXT_ON_NUMBER, IDC_REGTEXT_ON_TEXT, m_onMessage, kOwnTexts, m_onPreviewFont);
    if (SeparateOff())
        return;
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_NUMBER, TextOf(m_hWnd, IDC_REGTEXT_ON_NUMBER));
    ::SendDlgItemMessageA(m_hWnd, IDC_REGTEXT_OFF_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_onPreviewFont), TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, m_onMessage.m_Text);
    // The OFF edit now shows the ON text in the ON slot's font handle, and the OFF buffer follows.
    // Whoever renews m_onPreviewFont while the labels are mirrored must therefore give the new
    // handle to both edits.
    m_offMessage = m_onMessage;
}

void CCommonRegTextPPage::UpdateOffMessagePreview()
{
    UpdateMessagePreview(IDC_REGTEXT_OFF_NUMBER, IDC_REGTEXT_OFF_TEXT, m_offMessage, kMessageTexts, m_offPreviewFont);
}

void CCommonRegTextPPage::UpdateMessagePreviews()
{
    // The ON side goes first, as it also fills the OFF side when that is not separate; a separate
    // OFF label is then read from its own number.
    UpdateOnMessagePreview();
    if (SeparateOff())
        UpdateOffMessagePreview();
}

void CCommonRegTextPPage::OnMessageSpin(int edit, const NMUPDOWN& change)
{
    // The position the spin control is about to take. A result of 0 is dropped; any other number
    // is written to the edit before the preview runs, because the preview reads the number from
    // there.
    const int number = change.iPos + change.iDelta;
    if (number == 0)
        return;
    ::SetDlgItemTextA(m_hWnd, edit, Number(number));
    if (edit == IDC_REGTEXT_ON_NUMBER)
        UpdateOnMessagePreview();
    else
        UpdateOffMessagePreview();
}

// The message manager's browser chooses the message; its answer 1138 means one was chosen.
void CCommonRegTextPPage::ChooseMessage(int edit)
{
    // Choose starts from the number in the edit and hands the chosen one back in the same
    // variable; when it returns false the edit stays unchanged.
    int number = NumberOf(edit);
    if (!MessagePreview::Choose(number))
        return;
    ::SetDlgItemTextA(m_hWnd, edit, Number(number));
    // Both sides are refreshed whichever edit was used, since a new ON message also changes a
    // mirrored OFF label.
    UpdateMessagePreviews();
}
