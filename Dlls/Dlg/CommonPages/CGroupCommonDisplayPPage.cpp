/*
 * Moves the display settings of one merged record into controls and back. OnInitDialog fills the
 * lists, OnSetActive rebuilds the two alignment lists from the record, and OnCommand keeps those
 * lists in step while the user works. Save writes the choices back and is reached through
 * CommitToRecord, when the page loses activation or OK is pressed. Because activation reads the
 * alignments from the record again, leaving the page has to store them first. The text colour
 * travels differently: m_textColour holds it between the record and the button, and a newly picked
 * colour enters the record at once.
 */
#include "CommonPages/CGroupCommonDisplayPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "CommonPages/DisplayFontList.h"
#include "CommonPages/GroupFieldRules.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "CommonPages/RegTextControls.h"
#include "CommonPages/UnstoredMessageControls.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CGroupCommonDisplayPPage, CPartPropertyPage)

using Steps = GeneralPageSteps;
using namespace GroupFieldRules;

namespace
{
constexpr DWORD kHelpContext = 0x300DC;
constexpr int32_t kMessageDisplay = 511;
constexpr int32_t kMessageSwitch = 512;
constexpr uint32_t kGreySpecialColour = 0xC8D0D4;

// The record stores these values, not list positions, so the order of the items below can differ
// from the numbers: top is 3 but stands at position 0.
constexpr int kTop = 3;
constexpr int kFill = 8;
constexpr int kSpread = 5;
constexpr int kJustify = 7;
struct Item
{
    UINT text;
    int value;
};
constexpr Item kVerticalItems[] = {{TXT_UI_REGTEXT_ALIGN_TOP, kTop},
                                   {TXT_UI_REGTEXT_ALIGN_CENTRE, 1},
                                   {TXT_UI_REGTEXT_ALIGN_BOTTOM, 4},
                                   {TXT_UI_REGTEXT_ALIGN_FILL, kFill}};
constexpr Item kPlainHorizontalItems[] = {
    {TXT_UI_REGTEXT_ALIGN_LEFT, 0}, {TXT_UI_REGTEXT_ALIGN_CENTRE, 1}, {TXT_UI_REGTEXT_ALIGN_RIGHT, 2}};
constexpr Item kFillHorizontalItems[] = {
    {TXT_UI_REGTEXT_ALIGN_LEFT, 0}, {TXT_UI_REGTEXT_ALIGN_SPREAD, kSpread}, {TXT_UI_VALUE_ALIGN_JUSTIFY, kJustify}};
} // namespace

CGroupCommonDisplayPPage::CGroupCommonDisplayPPage() : CPartPropertyPage(IDD_SEVA_DISPLAY_PAGE, nullptr) {}

CGroupCommonDisplayPPage::CGroupCommonDisplayPPage(PartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_DISPLAY_PAGE, record)
{
    // The colour is copied before a window exists, because OnInitDialog builds the button from
    // m_textColour. For a record without a text colour the member stays 0.
    if (TextColour() != nullptr)
        m_textColour = *TextColour();
}

CGroupCommonDisplayPPage::~CGroupCommonDisplayPPage()
{
    delete m_colourButton;
}

WPARAM CGroupCommonDisplayPPage::ApplyUpdateCode() const
{
    return CGroupPropertiesPSheet::kGroupUpdateCode;
}

bool CGroupCommonDisplayPPage::IsMessageDisplay() const
{
    return Parts() != nullptr && Parts()->m_TypeCode == kMessageDisplay;
}

bool CGroupCommonDisplayPPage::IsMessagePart() const
{
    return Parts() != nullptr && (Parts()->m_TypeCode == kMessageDisplay || Parts()->m_TypeCode == kMessageSwitch);
}

// As on a part's own page: the message switch's screen file body keeps no placement option.
uint32_t* CGroupCommonDisplayPPage::PlacementOption() const
{
    // The cast holds only for the message display's type code, so the check comes first. Callers
    // use the null result as the sign that the part has no placement option.
    return IsMessageDisplay() ? &static_cast<MessageDisplayRecord*>(Parts())->m_PlacementOption : nullptr;
}

// The result points into the record, so writing through it changes the record directly. It is null
// for types other than the two message parts, and callers test for that.
uint32_t* CGroupCommonDisplayPPage::TextColour() const
{
    return IsMessagePart() ? &static_cast<DataPartsRecord*>(Parts())->TextColour() : nullptr;
}

bool CGroupCommonDisplayPPage::Checked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

BOOL CGroupCommonDisplayPPage::PreTranslateMessage(MSG* pMsg)
{
    // The page's own keys get the message before the base class. They are loaded late in
    // OnInitDialog, and not at all without a record, hence the IsLoaded test.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CGroupCommonDisplayPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    PartsRecord* record = Parts();
    if (record == nullptr)
        return TRUE;
    // The page owns this object and deletes it in the destructor. It stays null when there is no
    // record, which is why ChooseColour and OnSetActive test it.
    m_colourButton = new CColorButton(m_textColour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_DISPLAY_COLOUR));
    // the part sheet's list; a number the parts do not share selects nothing
    DisplayFontList::Fill(*this, IDC_DISPLAY_FONT, [](const CString&) { return true; });
    DisplayFontList::SelectNumber(*this, IDC_DISPLAY_FONT, record->m_FontNumber, -1);
    for (UINT text : {TXT_UI_VALUE_WEIGHT_REGULAR, TXT_UI_VALUE_WEIGHT_BOLD})
        ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_WEIGHT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    SelectStyle(m_hWnd, IDC_DISPLAY_WEIGHT, record->m_StyleWord);
    for (int list : {IDC_DISPLAY_MAGNIFY_X, IDC_DISPLAY_MAGNIFY_Y})
        FillMagnifications(m_hWnd, list);
    SelectMagnification(m_hWnd, IDC_DISPLAY_MAGNIFY_X, record->m_HorizontalMagnification);
    SelectMagnification(m_hWnd, IDC_DISPLAY_MAGNIFY_Y, record->m_VerticalMagnification);
    Steps::Show(*this, {IDC_DISPLAY_POINT_SIZE, IDC_DISPLAY_POINT_SIZE_SPIN}, false);
    m_colourButton->Refresh(m_textColour, TRUE);
    FillAlignments();
    Steps::Show(*this, {IDC_DISPLAY_PLACEMENT}, PlacementOption() != nullptr);
    Steps::Check(*this, IDC_DISPLAY_PLACEMENT, PlacementOption() != nullptr && IsSet(*PlacementOption()));
    // Runs after the vertical list is filled and the check box is set, since it reads the box and
    // may select an item in that list.
    PlacementChanged();
    m_keys.Load(IDR_SEVA_DISPLAY_PAGE_KEYS);
    Steps::Check(*this, IDC_DISPLAY_MESSAGE_OPTION, IsSet(record->m_MessageOption));
    Steps::Show(*this, {IDC_DISPLAY_MESSAGE_OPTION}, IsMessagePart() && record->m_CommentFlag == 1);
    UnstoredMessageControls::Hide(*this);
    return TRUE;
}

// The vertical list as on the part's own page; a differing alignment shows no item.
void CGroupCommonDisplayPPage::FillAlignments()
{
    PartsRecord* record = Parts();
    // Text source 1 gets no fill item in the vertical list.
    const bool messages = record->m_TextSource == 1;
    ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_VERTICAL, CB_RESETCONTENT, 0, 0);
    for (const Item& item : kVerticalItems)
        if (item.value != kFill || !messages)
            RegTextControls::AddItem(m_hWnd, IDC_DISPLAY_VERTICAL, UiText(static_cast<int>(item.text)), item.value);
    // A shared value that the list does not offer falls back to position 1, centre. For example, a
    // stored 8 (fill) with text source 1 finds no item, so centre is selected.
    if (!Differs(record->m_VerticalAlignment) &&
        !RegTextControls::SelectValue(m_hWnd, IDC_DISPLAY_VERTICAL, static_cast<int>(record->m_VerticalAlignment)))
        ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_VERTICAL, CB_SETCURSEL, 1, 0);
    m_rememberedHorizontal = -1;
    // The vertical choice decides which horizontal items exist, so the horizontal list must be
    // rebuilt before the record's value is looked up in it. Selecting by code sends no
    // CBN_SELCHANGE, so the handlers are called directly.
    VerticalChanged();
    if (Differs(record->m_HorizontalAlignment))
        return;
    RegTextControls::SelectValue(m_hWnd, IDC_DISPLAY_HORIZONTAL, static_cast<int>(record->m_HorizontalAlignment));
    HorizontalChanged();
}

// The fill item offers left, spread and justified; the others left, centre and right. A choice
// made before is kept where the new items have its place; no choice stays none.
void CGroupCommonDisplayPPage::VerticalChanged()
{
    // Read before the reset, which clears the selection. The position is kept, not the value:
    // right (2) at position 2 becomes justified (7) when fill is chosen, and spread (5) at
    // position 1 becomes centre (1) on the way back.
    const int remembered = SelectedPosition(m_hWnd, IDC_DISPLAY_HORIZONTAL);
    const bool fill = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_VERTICAL, -1) == kFill;
    ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_HORIZONTAL, CB_RESETCONTENT, 0, 0);
    for (const Item& item : fill ? kFillHorizontalItems : kPlainHorizontalItems)
        RegTextControls::AddItem(m_hWnd, IDC_DISPLAY_HORIZONTAL, UiText(static_cast<int>(item.text)), item.value);
    if (remembered >= 0)
        ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_HORIZONTAL, CB_SETCURSEL, static_cast<WPARAM>(remembered), 0);
}

void CGroupCommonDisplayPPage::HorizontalChanged()
{
    const int value = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_HORIZONTAL, -1);
    // Spread and justified go together with the vertical fill item, so that item is selected and
    // the list locked. Another value, or no choice (-1), unlocks it.
    if (value == kSpread || value == kJustify)
    {
        RegTextControls::SelectValue(m_hWnd, IDC_DISPLAY_VERTICAL, kFill);
        Steps::Enable(*this, {IDC_DISPLAY_VERTICAL}, false);
        return;
    }
    Steps::Enable(*this, {IDC_DISPLAY_VERTICAL}, true);
}

void CGroupCommonDisplayPPage::PlacementChanged()
{
    const bool fixed = Checked(IDC_DISPLAY_PLACEMENT);
    Steps::Enable(*this, {IDC_DISPLAY_VERTICAL}, !fixed);
    // Position 0 is top, so with the box checked Save stores 3 as the vertical alignment even
    // though the list is disabled.
    if (fixed)
        ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_VERTICAL, CB_SETCURSEL, 0, 0);
}

void CGroupCommonDisplayPPage::ChooseColour()
{
    if (m_colourButton == nullptr || TextColour() == nullptr)
        return;
    m_colourButton->ChooseColor(0, 0, Parts()->m_TextSource == 1 ? 1 : 0, 0);
    m_textColour = m_colourButton->GetColor();
    *TextColour() = m_textColour;
    m_colourButton->Refresh(m_textColour, TRUE);
}

BOOL CGroupCommonDisplayPPage::OnSetActive()
{
    PartsRecord* record = Parts();
    if (record == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnSetActive();
    const bool messages = record->m_TextSource == 1;
    Steps::Enable(*this, {IDC_DISPLAY_FONT, IDC_DISPLAY_FONT_LABEL}, !messages);
    FillAlignments();
    PlacementChanged();
    // For text source 0 this particular colour is replaced by 0, black. Only the member and the
    // button change here; the record receives the new colour at the next Save.
    if (record->m_TextSource == 0 && m_colourButton != nullptr && m_colourButton->GetColor() == kGreySpecialColour)
    {
        m_textColour = 0;
        m_colourButton->Refresh(m_textColour, TRUE);
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CGroupCommonDisplayPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_DISPLAY_VERTICAL)
        VerticalChanged();
    else if (code == CBN_SELCHANGE && id == IDC_DISPLAY_HORIZONTAL)
        HorizontalChanged();
    else if (code == BN_CLICKED && id == IDC_DISPLAY_COLOUR)
        ChooseColour();
    else if (code == BN_CLICKED && id == IDC_DISPLAY_PLACEMENT)
        PlacementChanged();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

// A list without a choice and an unchecked box that was not 1 leave their fields as they are.
void CGroupCommonDisplayPPage::Save()
{
    PartsRecord* record = Parts();
    const uint8_t font = DisplayFontList::ChosenNumber(*this, IDC_DISPLAY_FONT);
    // The font is stored only for text source 0, and a font number of 0 counts as no choice. With
    // text source 1 the list is disabled and the record keeps its number.
    if (record->m_TextSource == 0 && font != 0)
        record->m_FontNumber = font;
    if (TextColour() != nullptr)
        *TextColour() = m_textColour;
    SaveStyle(m_hWnd, IDC_DISPLAY_WEIGHT, record->m_StyleWord);
    SaveMagnification(m_hWnd, IDC_DISPLAY_MAGNIFY_Y, record->m_VerticalMagnification);
    SaveMagnification(m_hWnd, IDC_DISPLAY_MAGNIFY_X, record->m_HorizontalMagnification);
    // The default -1 stands for no selection, so alignments the parts do not share survive a save
    // untouched.
    const int vertical = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_VERTICAL, -1);
    if (vertical >= 0)
        record->m_VerticalAlignment = static_cast<uint32_t>(vertical);
    const int horizontal = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_HORIZONTAL, -1);
    if (horizontal >= 0)
        record->m_HorizontalAlignment = static_cast<uint32_t>(horizontal);
    if (PlacementOption() != nullptr)
        SaveCheck(*PlacementOption(), Checked(IDC_DISPLAY_PLACEMENT));
    if (!IsMessagePart())
        return;
    SaveCheck(record->m_MessageOption, Checked(IDC_DISPLAY_MESSAGE_OPTION));
}

void CGroupCommonDisplayPPage::CommitToRecord()
{
    // A property page gets its window when it is first shown. Without one there are no controls to
    // read, so the record stays as it is.
    if (Parts() != nullptr && m_hWnd != nullptr)
        Save();
}

BOOL CGroupCommonDisplayPPage::OnKillActive()
{
    // The choices are stored before another page becomes active, and the TRUE result always lets
    // the page change go ahead.
    CommitToRecord();
    return TRUE;
}

void CGroupCommonDisplayPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

// The pointer must really be a PartsRecord, as the cast from void* checks nothing. The page is
// allocated with new and handed to the caller.
CPropertyPage* __cdecl CreateGroupCommonDisplayPage(void* record)
{
    return new CGroupCommonDisplayPPage(static_cast<PartsRecord*>(record));
}
