/*
 * Runs the property page for a part's text display: font, weight, size, alignment, text colour and
 * the message option. OnInitDialog fills the lists from the record, and OnSetActive reloads what
 * depends on the text source or the extra button. List positions and record values are different
 * numbers, so the code converts between them when loading and saving. Most choices stay in the
 * controls until Save copies them to the record, when the page is left, on commit or on OK; the
 * colour and the message option are also written as soon as they change. Font and alignment
 * handlers call one another, so the order of their calls matters.
 */
#include "CommonPages/CCommonDisplayPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Screens/ScreenRecord.h"
#include "CommonPages/DisplayFontList.h"
#include "CommonPages/RegTextControls.h"
#include "CommonPages/UnstoredMessageControls.h"
#include "SlotTable.h"
#include "CommonPages/ValueFontSteps.h"

IMPLEMENT_DYNCREATE(CCommonDisplayPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonDisplayPPage, CPartPropertyPage)
    ON_COMMAND(IDC_DISPLAY_COLOUR, OnColour)
    ON_COMMAND(IDC_DISPLAY_PLACEMENT, OnPlacement)
    ON_COMMAND(IDC_DISPLAY_MESSAGE_OPTION, OnMessageOption)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

using Steps = GeneralPageSteps;
using Font = ValueFontSteps;

namespace
{
// Type codes compared with the record's m_TypeCode. The selector switch loses the alignment,
// colour and placement controls; the two message types are the ones that have a text colour and
// can show the message option.
constexpr int32_t kSelectorSwitch = 505;
constexpr int32_t kMessageDisplay = 511;
constexpr int32_t kMessageSwitch = 512;
constexpr int32_t kTwoPictures = 1;
constexpr uint32_t kGreySpecialColour = 0xC8D0D4;

// A build without point sizes sizes every font by magnification, does not react to a font change and
// leaves the record's point size as it is.
bool TakesPointSizes()
{
    return DialogLibraryState::Series().pointSizeEdits;
}

// The vertical items and the horizontal ones; the fill item and the two horizontal items that go with it.
constexpr int kTop = 3;
constexpr int kFill = 8;
constexpr int kSpread = 5;
constexpr int kJustify = 7;
// One list entry: a text number and the value kept in the record. The value is not the list
// position; top, for example, stands at position 0 but is stored as 3.
struct Item
{
    UINT text;
    int value;
};
// The order is relied on: position 0 is top for OnPlacement, 1 is centre as the fallback in
// FillAlignments, and 3 is fill for kFillPosition. Fill has to stay last, because it is left out
// when the text comes from a message and the positions before it must not move.
constexpr Item kVerticalItems[] = {{TXT_UI_REGTEXT_ALIGN_TOP, kTop},
                                   {TXT_UI_REGTEXT_ALIGN_CENTRE, 1},
                                   {TXT_UI_REGTEXT_ALIGN_BOTTOM, 4},
                                   {TXT_UI_REGTEXT_ALIGN_FILL, kFill}};
// Centre must stay at position 1, which OnPlacement selects by number.
constexpr Item kPlainHorizontalItems[] = {
    {TXT_UI_REGTEXT_ALIGN_LEFT, 0}, {TXT_UI_REGTEXT_ALIGN_CENTRE, 1}, {TXT_UI_REGTEXT_ALIGN_RIGHT, 2}};
constexpr Item kFillHorizontalItems[] = {
    {TXT_UI_REGTEXT_ALIGN_LEFT, 0}, {TXT_UI_REGTEXT_ALIGN_SPREAD, kSpread}, {TXT_UI_VALUE_ALIGN_JUSTIFY, kJustify}};
constexpr int kFillPosition = 3;

} // namespace

// Run-time class creation needs a constructor without arguments. With no record, OnInitDialog
// returns before it fills any control.
CCommonDisplayPPage::CCommonDisplayPPage() : CPartPropertyPage(IDD_SEVA_DISPLAY_PAGE, nullptr) {}

CCommonDisplayPPage::CCommonDisplayPPage(PartsRecord* record) : CPartPropertyPage(IDD_SEVA_DISPLAY_PAGE, record)
{
    if (record == nullptr)
        return;
    // The page keeps its own copy of the point size, which OnApply checks for range.
    m_pointSize = record->m_TextSize;
    if (Data() != nullptr)
        m_textColour = Data()->TextColour();
}

CCommonDisplayPPage::~CCommonDisplayPPage()
{
    // The page owns the button object that OnInitDialog creates.
    delete m_colourButton;
}

// Gives null for types other than the two message types, so callers test the result before they
// touch the text colour. The cast is valid only because the type code has been checked first.
DataPartsRecord* CCommonDisplayPPage::Data() const
{
    return IsMessagePart() ? static_cast<DataPartsRecord*>(Parts()) : nullptr;
}

MessageDisplayRecord* CCommonDisplayPPage::MessageDisplay() const
{
    return IsMessageDisplay() ? static_cast<MessageDisplayRecord*>(Parts()) : nullptr;
}

// The message display keeps the placement option in its record; the message switch's screen file body
// has no word for it in any series, so its page does not offer the option.
uint32_t* CCommonDisplayPPage::PlacementOption() const
{
    return IsMessageDisplay() ? &MessageDisplay()->m_PlacementOption : nullptr;
}

bool CCommonDisplayPPage::IsSelectorSwitch() const
{
    return Parts() != nullptr && Parts()->m_TypeCode == kSelectorSwitch;
}

bool CCommonDisplayPPage::IsMessageDisplay() const
{
    return Parts() != nullptr && Parts()->m_TypeCode == kMessageDisplay;
}

bool CCommonDisplayPPage::IsMessagePart() const
{
    return Parts() != nullptr && (Parts()->m_TypeCode == kMessageDisplay || Parts()->m_TypeCode == kMessageSwitch);
}

// The sheet's button state counts while there is a sheet, since it can differ from the record;
// without one the record's flag decides. That second path needs a record.
bool CCommonDisplayPPage::ExtraButtonOn() const
{
    const CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_ExtraButtonState == 1 : Parts()->m_CommentFlag == 1;
}

bool CCommonDisplayPPage::MessageSource() const
{
    return Parts()->m_TextSource == 1;
}

// --- the fonts ---

void CCommonDisplayPPage::FillFontList()
{
    // The table is emptied before each fill. For the selector switch the filter then keeps only
    // the fonts that KeptByType accepts; other parts are offered all that Fill finds.
    m_fontTable = CFontEntryList();
    DisplayFontList::Fill(*this, IDC_DISPLAY_FONT,
                          [this](const CString& name)
                          { return !IsSelectorSwitch() || Font::KeptByType(m_fontTable, name); });
}

uint8_t CCommonDisplayPPage::SelectedFontCode()
{
    return DisplayFontList::ChosenNumber(*this, IDC_DISPLAY_FONT);
}

// The answer follows the font now selected in the list, not the one in the record, so it changes
// with the selection before anything is saved.
bool CCommonDisplayPPage::SizedInPoints()
{
    return TakesPointSizes() && IsPointSizedFontType(ValueFontSteps::FontTypeOfNumber(SelectedFontCode()));
}

// Switches between point size and magnification. A point-sized font takes the first weight and
// locks the weight list and the placement option. Going back to a magnified font takes the weight
// from the record, which still holds the last saved one because this method writes nothing there.
void CCommonDisplayPPage::FontKindChanged()
{
    const bool points = SizedInPoints();
    if (points)
        Font::Select(*this, IDC_DISPLAY_WEIGHT, 0);
    else
        Font::Select(*this, IDC_DISPLAY_WEIGHT, static_cast<int>(Parts()->m_StyleWord) - 1);
    Steps::Enable(*this, {IDC_DISPLAY_WEIGHT, IDC_DISPLAY_WEIGHT_LABEL, IDC_DISPLAY_PLACEMENT}, !points);
    Steps::Show(*this, {IDC_DISPLAY_MAGNIFY_X, IDC_DISPLAY_MAGNIFY_Y, IDC_DISPLAY_MAGNIFY_LABEL}, !points);
    Steps::Show(*this, {IDC_DISPLAY_POINT_SIZE, IDC_DISPLAY_POINT_SIZE_SPIN}, points);
    ::SetDlgItemTextA(m_hWnd, IDC_DISPLAY_SIZE_LABEL,
                      UiText(points ? TXT_UI_VALUE_SIZE_POINTS : TXT_UI_VALUE_SIZE_MAGNIFICATION));
}

// --- the alignments ---

void CCommonDisplayPPage::FillAlignments()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_VERTICAL, CB_RESETCONTENT, 0, 0);
    for (const Item& item : kVerticalItems)
        if (item.value != kFill || !MessageSource())
            RegTextControls::AddItem(m_hWnd, IDC_DISPLAY_VERTICAL, UiText(static_cast<int>(item.text)), item.value);
    // A record can hold a value that is not offered: with 8 (fill) stored and a message as text
    // source, the fill item is missing, so position 1, centre, is selected instead.
    if (!RegTextControls::SelectValue(m_hWnd, IDC_DISPLAY_VERTICAL, static_cast<int>(Parts()->m_VerticalAlignment)))
        Font::Select(*this, IDC_DISPLAY_VERTICAL, 1);
    // The horizontal list must be rebuilt for the chosen vertical item before the record's
    // horizontal value is looked up, because spread (5) and justified (7) exist only beside fill.
    VerticalChanged();
    RegTextControls::SelectValue(m_hWnd, IDC_DISPLAY_HORIZONTAL, static_cast<int>(Parts()->m_HorizontalAlignment));
    HorizontalChanged();
}

// The fill item offers left, spread and justified; the others left, centre and right.
void CCommonDisplayPPage::VerticalChanged()
{
    // Read before the list is emptied, which drops the selection. It is a position, not a value,
    // so it is carried over only to the plain list; fill starts at left.
    const int remembered = Font::Position(*this, IDC_DISPLAY_HORIZONTAL);
    const bool fill = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_VERTICAL, -1) == kFill;
    ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_HORIZONTAL, CB_RESETCONTENT, 0, 0);
    for (const Item& item : fill ? kFillHorizontalItems : kPlainHorizontalItems)
        RegTextControls::AddItem(m_hWnd, IDC_DISPLAY_HORIZONTAL, UiText(static_cast<int>(item.text)), item.value);
    Font::Select(*this, IDC_DISPLAY_HORIZONTAL, fill ? 0 : remembered);
    // An empty list has no position to remember, as on the first fill, so left is selected.
    if (Font::Position(*this, IDC_DISPLAY_HORIZONTAL) < 0)
        Font::Select(*this, IDC_DISPLAY_HORIZONTAL, 0);
}

void CCommonDisplayPPage::HorizontalChanged()
{
    const int value = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_HORIZONTAL, -1);
    if (value == kSpread || value == kJustify)
    {
        // Spread and justified are possible only with fill, so the vertical list is set to fill
        // and locked. The fixed position holds because these two items appear only when fill is in
        // the list.
        Font::Select(*this, IDC_DISPLAY_VERTICAL, kFillPosition);
        Steps::Enable(*this, {IDC_DISPLAY_VERTICAL}, false);
        return;
    }
    // Left, centre and right release the vertical list, unless the placement option keeps it
    // locked.
    Steps::Enable(*this, {IDC_DISPLAY_VERTICAL}, !Steps::IsChecked(*this, IDC_DISPLAY_PLACEMENT));
}

void CCommonDisplayPPage::OnPlacement()
{
    if (!Steps::IsChecked(*this, IDC_DISPLAY_PLACEMENT))
    {
        Steps::Enable(*this, {IDC_DISPLAY_VERTICAL}, true);
        return;
    }
    // The placement option fixes the text at top centre. VerticalChanged has to run before the
    // horizontal selection: if fill was chosen, position 1 would still mean spread instead of
    // centre.
    Steps::Enable(*this, {IDC_DISPLAY_VERTICAL}, false);
    Font::Select(*this, IDC_DISPLAY_VERTICAL, 0);
    VerticalChanged();
    Font::Select(*this, IDC_DISPLAY_HORIZONTAL, 1);
}

// --- opening and activation ---

BOOL CCommonDisplayPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Parts() == nullptr)
        return TRUE;
    m_colourButton = new CColorButton(m_textColour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_DISPLAY_COLOUR));
    // The font list is filled and selected before FontKindChanged, which decides between points
    // and magnification from the selected font.
    FillFontList();
    // a number the list does not offer shows the first font
    DisplayFontList::SelectNumber(*this, IDC_DISPLAY_FONT, Parts()->m_FontNumber, 0);
    Font::FillWeights(*this, IDC_DISPLAY_WEIGHT);
    FontKindChanged();
    Steps::SetSpinRange(*this, IDC_DISPLAY_POINT_SIZE_SPIN, Font::kMinimumPointSize, Font::kMaximumPointSize);
    ::SendDlgItemMessageA(m_hWnd, IDC_DISPLAY_POINT_SIZE, EM_LIMITTEXT, 3, 0);
    // Setting the text of an edit raises EN_CHANGE; the flag makes OnCommand ignore it, so loading
    // does not run PointSizeChanged.
    m_loading = true; // the record's size is no typing
    Steps::SetNumber(*this, IDC_DISPLAY_POINT_SIZE, m_pointSize);
    m_loading = false;
    // The style word counts from 1 and the list from 0: style word 2 is position 1, and Save adds
    // the 1 again.
    Font::Select(*this, IDC_DISPLAY_WEIGHT, static_cast<int>(Parts()->m_StyleWord) - 1);
    for (int list : {IDC_DISPLAY_MAGNIFY_X, IDC_DISPLAY_MAGNIFY_Y})
        Font::FillMagnifications(*this, list);
    Font::Select(*this, IDC_DISPLAY_MAGNIFY_X,
                 CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(Parts()->m_HorizontalMagnification)));
    Font::Select(*this, IDC_DISPLAY_MAGNIFY_Y,
                 CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(Parts()->m_VerticalMagnification)));
    m_colourButton->Refresh(m_textColour, TRUE);
    if (IsSelectorSwitch())
        Steps::Show(*this,
                    {IDC_DISPLAY_HORIZONTAL, IDC_DISPLAY_VERTICAL, IDC_DISPLAY_COLOUR, IDC_DISPLAY_COLOUR_LABEL,
                     IDC_DISPLAY_VERTICAL_LABEL, IDC_DISPLAY_HORIZONTAL_LABEL, IDC_DISPLAY_PLACEMENT},
                    false);
    else
    {
        FillAlignments();
        Steps::Show(*this, {IDC_DISPLAY_PLACEMENT}, PlacementOption() != nullptr);
        Steps::Check(*this, IDC_DISPLAY_PLACEMENT, PlacementOption() != nullptr && *PlacementOption() != 0);
        OnPlacement();
    }
    m_keys.Load(IDR_SEVA_DISPLAY_PAGE_KEYS);
    // Loads the check box first, because OnMessageOption takes the option from the box and writes
    // it back to the record. A stored value such as 3 therefore becomes 1.
    LoadMessageOption();
    OnMessageOption();
    Steps::Show(*this, {IDC_DISPLAY_MESSAGE_OPTION}, false);
    UnstoredMessageControls::Hide(*this);
    return TRUE;
}

// A message part drawn from two state pictures takes no message option where the series says so.
void CCommonDisplayPPage::LoadMessageOption()
{
    const bool pictures = DialogLibraryState::Series().picturePartsUncounted && IsMessagePart() &&
                          Parts()->m_AppearanceMode == kTwoPictures;
    // Cleared in the record during loading, without waiting for a save.
    if (pictures)
        Parts()->m_MessageOption = 0;
    Steps::Check(*this, IDC_DISPLAY_MESSAGE_OPTION, !pictures && Parts()->m_MessageOption != 0);
    Steps::Enable(*this, {IDC_DISPLAY_MESSAGE_OPTION}, !pictures);
}

BOOL CCommonDisplayPPage::OnSetActive()
{
    if (Parts() == nullptr)
        return CPartPropertyPage::OnSetActive();
    Steps::Enable(*this, {IDC_DISPLAY_FONT, IDC_DISPLAY_FONT_LABEL}, !MessageSource());
    if (MessageSource() && DialogLibraryState::Series().messageModeFirstFont)
        Font::Select(*this, IDC_DISPLAY_FONT, 0);
    if (!IsSelectorSwitch())
    {
        // OnPlacement comes first here, so the alignments that FillAlignments then takes from the
        // record are the ones shown. HorizontalChanged, called at its end, keeps the vertical list
        // locked while the placement option is on.
        OnPlacement();
        FillAlignments();
    }
    // The special grey is kept only while the text comes from a message. Otherwise the page turns
    // it into 0, black, and the record gets the new colour with the next save.
    if (!MessageSource() && m_colourButton != nullptr && m_colourButton->GetColor() == kGreySpecialColour)
    {
        m_textColour = 0;
        m_colourButton->Refresh(m_textColour, TRUE);
    }
    if (IsMessagePart())
    {
        const bool extra = ExtraButtonOn();
        Steps::Show(*this, {IDC_DISPLAY_MESSAGE_OPTION}, extra);
        UnstoredMessageControls::Hide(*this);
        if (extra)
        {
            LoadMessageOption();
            OnMessageOption();
            if (IsMessageDisplay() && MessageDisplay()->m_MessageDisplayLock == 1)
            {
                if (Steps::IsChecked(*this, IDC_DISPLAY_MESSAGE_OPTION))
                {
                    Steps::Check(*this, IDC_DISPLAY_MESSAGE_OPTION, false);
                    OnMessageOption();
                }
                else
                    Steps::Enable(*this, {IDC_DISPLAY_MESSAGE_OPTION}, false);
            }
        }
    }
    // Runs after the font may have been set to the first one above, so that the size controls
    // match the font finally selected.
    FontKindChanged();
    return CPartPropertyPage::OnSetActive();
}

// Runs the whole activation again, so the message option appears or disappears while the page
// stays open.
void CCommonDisplayPPage::OnExtraButton()
{
    OnSetActive();
}

BOOL CCommonDisplayPPage::PreTranslateMessage(MSG* pMsg)
{
    // The page's own keys come before the dialog's normal key handling; until OnInitDialog has
    // loaded them, messages go straight to the base class.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

// --- the controls ---

BOOL CCommonDisplayPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && (id == IDC_DISPLAY_FONT || id == IDC_DISPLAY_VERTICAL || id == IDC_DISPLAY_HORIZONTAL))
    {
        if (id == IDC_DISPLAY_FONT && TakesPointSizes())
            FontKindChanged();
        else if (id == IDC_DISPLAY_VERTICAL)
            VerticalChanged();
        else
            HorizontalChanged();
        return TRUE;
    }
    if (code == EN_CHANGE && id == IDC_DISPLAY_POINT_SIZE && Parts() != nullptr && !m_loading)
    {
        Font::PointSizeChanged(*this, IDC_DISPLAY_POINT_SIZE, m_pointSize, Parts()->m_TextSize);
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CCommonDisplayPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && Parts() != nullptr &&
        header->idFrom == IDC_DISPLAY_POINT_SIZE_SPIN)
    {
        Font::StepPointSize(*this, IDC_DISPLAY_POINT_SIZE, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta,
                            Parts()->m_TextSize);
        // A nonzero result to UDN_DELTAPOS stops the up-down control from changing its own
        // position; StepPointSize has already handled the step.
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CCommonDisplayPPage::OnMessageOption()
{
    if (Parts() == nullptr)
        return;
    const bool on = Steps::IsChecked(*this, IDC_DISPLAY_MESSAGE_OPTION);
    m_messageOption = on ? 1 : 0;
    Parts()->m_MessageOption = static_cast<uint32_t>(m_messageOption);
}

void CCommonDisplayPPage::OnColour()
{
    if (m_colourButton == nullptr || Data() == nullptr)
        return;
    // The third argument tells the colour dialog whether the text comes from a message. The chosen
    // colour goes to the record at once.
    m_colourButton->ChooseColor(0, 0, MessageSource() ? 1 : 0, 0);
    m_textColour = m_colourButton->GetColor();
    Data()->TextColour() = m_textColour;
    m_colourButton->Refresh(m_textColour, TRUE);
}

// --- the checks and the save ---

BOOL CCommonDisplayPPage::OnApply()
{
    if (Parts() == nullptr || m_hWnd == nullptr)
        return TRUE;
    // Tests the page's copy of the size, whichever font is selected. Returning FALSE keeps the
    // sheet open.
    if (TakesPointSizes() && !Font::InRange(m_pointSize))
    {
        Font::RefuseRange(*this, IDC_DISPLAY_POINT_SIZE, Font::kMinimumPointSize, Font::kMaximumPointSize);
        return FALSE;
    }
    return TRUE;
}

// Copies the controls to the record. It does nothing before the page has a window, so a page that
// was never opened leaves its record as it was.
void CCommonDisplayPPage::Save()
{
    PartsRecord* record = Parts();
    if (record == nullptr || m_hWnd == nullptr)
        return;
    if (Data() != nullptr)
        Data()->TextColour() = m_textColour;
    // Without a selected weight the style word stays as it is.
    if (Font::Position(*this, IDC_DISPLAY_WEIGHT) >= 0)
        record->m_StyleWord = static_cast<uint32_t>(Font::Position(*this, IDC_DISPLAY_WEIGHT) + 1);
    const uint8_t number = SelectedFontCode();
    // Number 0 is not stored; the record then keeps its font.
    if (number != 0)
        record->m_FontNumber = number;
    // Only the size that belongs to the selected font is stored here, points or magnification;
    // this branch leaves the other as it is.
    if (SizedInPoints())
        record->m_TextSize = static_cast<uint8_t>(Steps::NumberOf(*this, IDC_DISPLAY_POINT_SIZE));
    else
    {
        record->m_HorizontalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Font::Position(*this, IDC_DISPLAY_MAGNIFY_X)));
        record->m_VerticalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Font::Position(*this, IDC_DISPLAY_MAGNIFY_Y)));
    }
    // The selector switch has these controls hidden and its lists unfilled, so its stored
    // alignments are left alone.
    if (!IsSelectorSwitch())
    {
        // a list without a selection keeps the record's alignment
        const int vertical = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_VERTICAL, -1);
        const int horizontal = RegTextControls::SelectedValue(m_hWnd, IDC_DISPLAY_HORIZONTAL, -1);
        if (vertical >= 0)
            record->m_VerticalAlignment = static_cast<uint32_t>(vertical);
        if (horizontal >= 0)
            record->m_HorizontalAlignment = static_cast<uint32_t>(horizontal);
        if (PlacementOption() != nullptr)
            *PlacementOption() = Steps::IsChecked(*this, IDC_DISPLAY_PLACEMENT) ? 1 : 0;
    }
    // With the extra button off the option is not on view, and this step leaves the record's value
    // unchanged.
    if (IsMessagePart() && ExtraButtonOn())
        record->m_MessageOption = static_cast<uint32_t>(m_messageOption);
}

BOOL CCommonDisplayPPage::OnKillActive()
{
    Save();
    if (!TakesPointSizes())
        return TRUE;
    const CString size = Steps::TextOf(*this, IDC_DISPLAY_POINT_SIZE);
    // Checks the characters only: an empty text or a letter keeps the page active, while the range
    // is left to OnApply.
    if (!size.IsEmpty() && size.SpanIncluding("-0123456789").GetLength() == size.GetLength())
        return TRUE;
    Font::RefuseRange(*this, IDC_DISPLAY_POINT_SIZE, Font::kMinimumPointSize, Font::kMaximumPointSize);
    return FALSE;
}

void CCommonDisplayPPage::CommitToRecord()
{
    Save();
}

void CCommonDisplayPPage::OnOK()
{
    // The record must be up to date before the base class handles OK.
    Save();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonDisplayPage(void* record)
{
    // The pointer arrives untyped and the cast checks nothing, so the caller must pass a
    // PartsRecord or null. The page is allocated with new and handed to the caller.
    return new CCommonDisplayPPage(static_cast<PartsRecord*>(record));
}
