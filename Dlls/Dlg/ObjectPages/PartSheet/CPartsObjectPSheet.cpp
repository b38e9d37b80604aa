/*
 * Runs a part's property sheet from the choice of its pages to the closing OK, and lends the pages
 * conversions for fonts, lists and text. SetData has to come before the window exists;
 * OnInitDialog then arranges the buttons, and a page that adds the extra button has them arranged
 * again. The extra button and Apply send their commands to the sheet, which passes them on to its
 * pages. A page's answer to Apply comes back in m_ApplyResult, which helps decide whether the
 * sheet offers to close.
 */
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"

#include "CGridControl.h"
#include "CommonPages/CharacterScales.h"
#include "Movies/CMovieAndVideoSettingPSheet.h"
#include "Scripts/CProjectScriptSettingPSheet.h"
#include "Accounts/CUserPasswordPSheet.h"
#include "Accounts/CUserPasswordSettingsPSheet.h"
#include "CPropertyPage.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Figures/PreviewSteps.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Frame/SheetButtonRow.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CPartsObjectPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CPartsObjectPSheet, CBasePSheet)
    ON_COMMAND(ID_EXTRA_BUTTON, OnExtraButton)
    ON_COMMAND(IDOK, OnOKButtonOfParts)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_MESSAGE(WM_PLACE_FOUND_DIALOG, OnPlaceFoundDialog)
END_MESSAGE_MAP()
// clang-format on

namespace
{

// The commands and the script command have no Apply button.
bool HasPreview(int typeCode)
{
    // The answer becomes m_PreviewFlag. A code not listed here, even an unknown one, gets the
    // button.
    switch (typeCode)
    {
    case 521:
    case 522:
    case 523:
    case 524:
    case 530:
    case 531:
        return false;
    default:
        return true;
    }
}

using SheetButtonRow::ChildRect;
using SheetButtonRow::MoveChild;
} // namespace

// The lists among the part numbers that belong to sheets of their own, whose pages edit other records
// (the project script, the two account sheets, the movie sheet): a part of such a number gets no
// pages, as those pages would read its record as theirs.
bool CPartsObjectPSheet::IsOtherSheetsList(int32_t typeCode)
{
    for (int list : {CProjectScriptSettingPSheet::kListIndex, CUserPasswordPSheet::kListIndex,
                     CUserPasswordSettingsPSheet::kListIndex, CMovieAndVideoSettingPSheet::kListIndex})
        if (typeCode == list)
            return true;
    return false;
}

CPartsObjectPSheet::CPartsObjectPSheet()
{
    ::ZeroMemory(&m_ExchangeFont, sizeof(m_ExchangeFont));
}

CPartsObjectPSheet::~CPartsObjectPSheet() = default;

void CPartsObjectPSheet::SetData(FigureRecord* record)
{
    if (record == nullptr)
        return;
    m_PreviewFlag = HasPreview(record->m_TypeCode) ? 1 : 0;
    // Windows reads these header flags when it creates the sheet, so changing them later would not
    // add or remove the buttons.
    m_psh.dwFlags |= PSH_HASHELP;
    if (m_PreviewFlag == 0)
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_StartPage = record->m_StartPageIndex;
    m_ExtraButtonState = 0;
    // The flags and the start page are already set at this point; just the pages are left out.
    if (IsOtherSheetsList(record->m_TypeCode))
        return;
    AddPagesFromList(CountIdOf(record->m_TypeCode), record);
}

BOOL CPartsObjectPSheet::OnInitDialog()
{
    m_WindowsFontFlag = 0;
    LayOutButtons();
    HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW);
    // A property sheet normally greys Apply until a page reports a change. Here the button
    // previews, so it has to work from the start.
    if (apply != nullptr && m_PreviewFlag == 1)
    {
        ::ShowWindow(apply, SW_SHOW);
        ::EnableWindow(apply, TRUE);
    }
    return CBasePSheet::OnInitDialog();
}

// With the extra button: OK, Cancel and the extra button stand left of Help, 5 pixels apart. Without
// it, Help and Apply change places when the sheet has its preview.
void CPartsObjectPSheet::LayOutButtons()
{
    RECT ok = {}, cancel = {}, apply = {}, help = {};
    bool hasOk = ChildRect(m_hWnd, IDOK, ok);
    ChildRect(m_hWnd, IDCANCEL, cancel);
    bool hasApply = ChildRect(m_hWnd, ID_APPLY_NOW, apply);
    bool hasHelp = ChildRect(m_hWnd, IDHELP, help);
    if (hasApply)
        ::SetDlgItemTextA(m_hWnd, ID_APPLY_NOW, UiText(TXT_UI_SHEET_APPLY_CAPTION));
    // A failed layout from Help does not end the method: the exchange below is then still tried.
    if (m_ExtraButton.GetSafeHwnd() != nullptr && hasHelp && SheetButtonRow::LayOutFromHelp(m_hWnd))
        return;
    // The exchange starts from the current positions, so running it twice would undo it. All three
    // rectangles must have been found, since both moves use that of OK.
    if (m_PreviewFlag == 1 && hasApply && hasHelp && hasOk)
    {
        // This is the old left edge of Apply, where Help goes. With Apply at 300 and Help at 380,
        // Apply moves to 380 and Help to 300.
        int helpLeft = apply.left;
        MoveChild(m_hWnd, ID_APPLY_NOW, help.left, ok);
        MoveChild(m_hWnd, IDHELP, helpLeft, ok);
    }
}

BOOL CPartsObjectPSheet::CreateExtraButton()
{
    if (!SheetButtonRow::CreateDetailsButton(*this, m_ExtraButton, MB_ICONSTOP))
        return FALSE;
    // An earlier layout may have run without the extra button; now that its window exists, the row
    // is arranged around it.
    LayOutButtons();
    return TRUE;
}

void CPartsObjectPSheet::SetExtraButtonText(LPCSTR caption)
{
    SheetButtonRow::SetDetailsButton(m_ExtraButton, TRUE, caption);
}

void CPartsObjectPSheet::SetTitleFromText(int textNumber)
{
    CString title = UiText(TXT_UI_SHEET_TITLE_PREFIX);
    title += UiText(textNumber);
    SetTitle(title);
}

// The first page hears the extra button too, as it keeps the state the others read.
void CPartsObjectPSheet::OnExtraButton()
{
    CPropertyPage* first = GetPageCount() > 0 ? GetPage(0) : nullptr;
    CPropertyPage* active = GetActivePage();
    // The first page goes before the active one, so that the active page reads the new state. When
    // both are the same page it must get the command once, as a second toggle would cancel the
    // first. A page without a window has not been created yet and is passed over.
    if (first != nullptr && active != first && first->GetSafeHwnd() != nullptr)
        first->SendMessage(WM_COMMAND, ID_EXTRA_BUTTON, 0);
    if (active != nullptr && active->GetSafeHwnd() != nullptr)
        active->SendMessage(WM_COMMAND, ID_EXTRA_BUTTON, 0);
}

BOOL CPartsObjectPSheet::ApplyAllAndClose()
{
    return ApplyAllPages();
}

void CPartsObjectPSheet::OnOKButtonOfParts()
{
    ApplyAllAndClose();
}

bool CPartsObjectPSheet::AsksToCloseAfterPreview() const
{
    return PreviewSteps::MinimiseOnPreview() && m_ApplyResult == 1;
}

// The active page applies its settings to the part on the screen; with the user setting on, the
// sheet steps aside and asks whether to close.
void CPartsObjectPSheet::OnApplyNow()
{
    CPropertyPage* active = GetActivePage();
    // SendMessage returns after the page has handled the command, so m_ApplyResult is up to date
    // for the test below.
    if (active != nullptr && active->GetSafeHwnd() != nullptr)
        active->SendMessage(WM_COMMAND, ID_APPLY_NOW, 0);
    if (!AsksToCloseAfterPreview())
        return;
    // Agreeing to close takes the same path as OK, so a page that refuses still keeps the sheet
    // open.
    if (PreviewSteps::MinimiseAndAskToClose(*this, SW_RESTORE))
        ApplyAllAndClose();
}

LRESULT CPartsObjectPSheet::OnPlaceFoundDialog(WPARAM, LPARAM lParam)
{
    const CString* title = reinterpret_cast<const CString*>(lParam);
    CWnd* main = AfxGetMainWnd();
    // Class 32770 is the Windows dialog class, so another kind of window with the same title is
    // not picked up.
    HWND found = title != nullptr ? ::FindWindowA(MAKEINTRESOURCEA(32770), *title) : nullptr;
    if (found == nullptr)
        return 0;
    // The rectangle stays zero without a main window, which puts the dialog at 20, 40. With the
    // main window at 100, 50 it goes to 120, 90.
    RECT mainRect = {};
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::GetWindowRect(main->GetSafeHwnd(), &mainRect);
    ::SetWindowPos(found, nullptr, mainRect.left + 20, mainRect.top + 40, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

int CPartsObjectPSheet::ComboIndexToCode(int index)
{
    // The list depends on the current series, so an index has a meaning just for the series whose
    // list filled the combo box.
    return CharacterScales::CodeAt(CharacterScales::ObjectPageScales(DialogLibraryState::Series()), index);
}

int CPartsObjectPSheet::CodeToComboIndex(int code)
{
    return CharacterScales::PlaceOf(CharacterScales::ObjectPageScales(DialogLibraryState::Series()), code);
}

double CPartsObjectPSheet::ComboIndexToFactor(int index)
{
    const int code = ComboIndexToCode(index);
    return code == 0 ? 0.5 : static_cast<double>(code);
}

int CPartsObjectPSheet::GetSelectedItemData(CComboBox& combo)
{
    int selected = combo.GetCurSel();
    return selected == CB_ERR ? -1 : static_cast<int>(combo.GetItemData(selected));
}

void CPartsObjectPSheet::SetLogFontDefaults(LOGFONTA& font)
{
    font.lfEscapement = 0;
    font.lfOrientation = 0;
    // Weight 0 leaves the choice to the font mapper; it is not the same value as FW_NORMAL, which
    // is 400.
    font.lfWeight = 0;
    font.lfItalic = 0;
    font.lfUnderline = 0;
    font.lfStrikeOut = 0;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_CHARACTER_PRECIS; // 2
    font.lfClipPrecision = 0;
    font.lfQuality = DRAFT_QUALITY; // 1
    font.lfPitchAndFamily = 1;
}

CString CPartsObjectPSheet::FirstLineOf(const CString& text)
{
    // The bound keeps text[i + 1] inside the string and lets an empty text through. A text that
    // begins with CR LF gives an empty line, and a lone CR or LF does not end one.
    for (int i = 0; i + 1 < text.GetLength(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n')
            return text.Left(i);
    return text;
}

void CPartsObjectPSheet::GetPanelFont(LOGFONTA& font, const int* fontKind, const int* fontNumber, int height)
{
    // A null kind or number counts as 0 in the request.
    ScreenRecord request = PanelFontRequest::Make(fontKind != nullptr ? static_cast<uint32_t>(*fontKind) : 0,
                                                  fontNumber != nullptr ? *fontNumber : 0, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        font = PanelFontRequest::ReadLogFont(request);
    // Set after the reply has been read, so that the caller's height wins over the one in the
    // panel font.
    font.lfHeight = height;
}

void CPartsObjectPSheet::ResetTextFontRecord(TextFontRecord& record)
{
    record.m_Text.Empty();
    record.m_FontNumber = 0;
    // The flag marks ownership: at 0 the pointer is neither freed nor changed. Pointer and flag
    // are cleared together, so a second reset cannot delete the font again.
    if (record.m_OwnFontFlag != 0)
    {
        delete record.m_OwnFont;
        record.m_OwnFont = nullptr;
        record.m_OwnFontFlag = 0;
    }
}

void CPartsObjectPSheet::AppendEmptyGridRow(CGridControl& grid)
{
    long rows = grid.GetRows();
    // A grid with no rows gets the new one at 1, and a grid with 5 rows gets it at 5.
    grid.AddItem("", rows < 1 ? 1 : rows);
}

CString CPartsObjectPSheet::EscapeLineBreaks(const CString& text)
{
    CString escaped = text;
    // Two characters replace two, so the length stays the same. A lone CR or LF is left as it is.
    escaped.Replace("\r\n", "\\n");
    return escaped;
}
