/*
 * Edits a ChrInputRecord through a simple and a detail view of one page. OnInitDialog loads the
 * record into the controls, and OnControl runs the rule methods that enable, disable or tick
 * controls as choices change. OnApply checks the entries and CommitToRecord, called from OnOK,
 * writes them back. A few values reach the record earlier: the view flag, the keypad kind and some
 * option boxes when the page is left or the view toggled. The rules overwrite option A's box, so
 * the order in which they run matters.
 */
#include "ObjectPages/Input/CCharacterInputGeneralPPage.h"

#include <commctrl.h>

#include "ObjectPages/Input/CNumericalInputGeneralPPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CCharacterInputGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 0x300CD;
constexpr int kNameLength = 20;
// Used for both the number limit and the existence question, so the two concern the same sort of
// screen.
constexpr WPARAM kPopupScreens = 1;
constexpr WPARAM kNewKeypadScreen = 3;
// The Trigger condition and Option pages (list places 4 and 5, from 0) and the Comment page (3).
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;
constexpr AddressField kCharacterField = {IDC_CHRIN_ADDRESS, IDC_CHRIN_ADDRESS_BROWSE, 2, 0};
constexpr AddressField kSecondField = {IDC_CHRIN_SECOND_ADDRESS, IDC_CHRIN_SECOND_BROWSE, 6, 0};
// KeypadTypeRule switches these four together: a keypad has a position, no keypad has none.
const std::initializer_list<int> kPosition = {IDC_CHRIN_KEYPAD_X, IDC_CHRIN_KEYPAD_X_SPIN, IDC_CHRIN_KEYPAD_Y,
                                              IDC_CHRIN_KEYPAD_Y_SPIN};

void SpinRange(HWND page, int spin, int& lowest, int& highest)
{
    ::SendDlgItemMessageA(page, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
}
} // namespace

// IMPLEMENT_DYNCREATE needs a constructor without arguments. A page made this way has no record,
// which is why the page's entry points test Input() for null.
CCharacterInputGeneralPPage::CCharacterInputGeneralPPage() : CCharacterInputGeneralPPage(nullptr) {}

CCharacterInputGeneralPPage::CCharacterInputGeneralPPage(ChrInputRecord* record)
    : CPartGeneralPage(IDD_SEVA_CHR_INPUT_GENERAL, record, kDetailOnlyPlaces, kCommentPlace)
{
}

int32_t CCharacterInputGeneralPPage::SelectedKeypadType() const
{
    // The list position is translated by the numeric input page's table, so both pages must list
    // the keypad kinds in the same order. A negative result is treated by KeypadTypeRule as no
    // choice.
    return CNumericalInputGeneralPPage::KeypadKindAt(
        static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_CHRIN_KEYPAD_TYPE, CB_GETCURSEL, 0, 0)));
}

bool CCharacterInputGeneralPPage::Checked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

BOOL CCharacterInputGeneralPPage::OnInitDialog()
{
    // The base runs first, and a page without a record stops right after it with its controls
    // unfilled.
    CPartGeneralPage::OnInitDialog();
    ChrInputRecord* input = Input();
    if (input == nullptr)
        return TRUE;
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_CHR_INPUT);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_CHRIN_ADDRESS));
    m_secondEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_CHRIN_SECOND_ADDRESS));
    ::SendDlgItemMessageA(m_hWnd, IDC_CHRIN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_CHRIN_NAME, input->m_KindName);
    int position = 0;
    // The order must match KeypadPositionOf and KeypadKindAt. CB_INSERTSTRING keeps it even in a
    // list with the sort style, where CB_ADDSTRING would not.
    for (int text : {TXT_UI_KEYPAD_FIXED, TXT_UI_KEYPAD_BY_NUMBER, TXT_UI_KEYPAD_NONE})
        ::SendDlgItemMessageA(m_hWnd, IDC_CHRIN_KEYPAD_TYPE, CB_INSERTSTRING, position++,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_CHRIN_KEYPAD_TYPE, CB_SETCURSEL,
                          CNumericalInputGeneralPPage::KeypadPositionOf(static_cast<int32_t>(input->m_KeypadKind)), 0);
    // Set before the rules run, so that loading a record with the fixed keypad is not taken for a
    // change to it, which would alter m_SecondColourOff.
    m_currentType = static_cast<int32_t>(input->m_KeypadKind);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(m_screenSize));
    // Stands as the limit when the project database writes no answer.
    m_highestPopup = 3000;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, kPopupScreens, reinterpret_cast<LPARAM>(&m_highestPopup));
    // One entry with an increment of 1 keeps the step at 1 however long an arrow is held, instead
    // of the control's usual speeding up.
    static const UDACCEL kSteady = {1, 1};
    GeneralPageSteps::SetSpinRange(*this, IDC_CHRIN_KEYPAD_SCREEN_SPIN, 1, static_cast<int16_t>(m_highestPopup));
    GeneralPageSteps::SetSpinRange(*this, IDC_CHRIN_COUNT_SPIN, 1, kHighestCount);
    GeneralPageSteps::SetSpinRange(*this, IDC_CHRIN_DISPLAY_COUNT_SPIN, 1, kHighestShown);
    // Positions count from 0, so the last one is the size less 1: a screen 640 wide allows 0 to
    // 639.
    GeneralPageSteps::SetSpinRange(*this, IDC_CHRIN_KEYPAD_X_SPIN, 0, m_screenSize[0] - 1);
    GeneralPageSteps::SetSpinRange(*this, IDC_CHRIN_KEYPAD_Y_SPIN, 0, m_screenSize[1] - 1);
    ::SendDlgItemMessageA(m_hWnd, IDC_CHRIN_KEYPAD_SCREEN, EM_LIMITTEXT, 4, 0);
    for (int edit : {IDC_CHRIN_KEYPAD_X, IDC_CHRIN_KEYPAD_Y, IDC_CHRIN_COUNT, IDC_CHRIN_DISPLAY_COUNT})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 3, 0);
    for (int spin : {IDC_CHRIN_KEYPAD_X_SPIN, IDC_CHRIN_KEYPAD_Y_SPIN, IDC_CHRIN_COUNT_SPIN, IDC_CHRIN_DISPLAY_COUNT_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&kSteady));
    // the spins' buddies were given their numbers: the record's values replace them
    GeneralPageSteps::SetNumber(*this, IDC_CHRIN_KEYPAD_SCREEN, static_cast<int16_t>(input->m_KeypadScreenNumber));
    GeneralPageSteps::SetNumber(*this, IDC_CHRIN_KEYPAD_X, static_cast<int16_t>(input->m_KeypadPositionX));
    GeneralPageSteps::SetNumber(*this, IDC_CHRIN_KEYPAD_Y, static_cast<int16_t>(input->m_KeypadPositionY));
    GeneralPageSteps::SetNumber(*this, IDC_CHRIN_COUNT, input->m_CharacterCount);
    GeneralPageSteps::SetNumber(*this, IDC_CHRIN_DISPLAY_COUNT, input->m_DisplayCharacterCount);
    // the detail pages out; the detail view puts them back before the Comment page
    ShowInitialView(0);
    // The record's m_CommentFlag holds the view, 1 for detail. It must be applied before the
    // IsDetail test below.
    if (input->m_CommentFlag == 1)
        ShowInitialView(1);
    GeneralPageSteps::ShowAddress(*this, IDC_CHRIN_ADDRESS, input->m_CharacterAddress);
    if (IsDetail())
    {
        GeneralPageSteps::Check(*this, IDC_CHRIN_SECOND_USED, input->m_CommonAddressFlag == 1);
        // The second address is shown when its flag is set; otherwise the edit stays empty, as
        // SecondAddressRule would leave it.
        if (input->m_CommonAddressFlag == 1)
            GeneralPageSteps::ShowAddress(*this, IDC_CHRIN_SECOND_ADDRESS, input->m_ReferenceHandle);
    }
    // No series' screen file keeps the keypad's standard-position box: the page does not offer it, the
    // keypad's corner being what the record keeps, and leaves the record's word as it is.
    GeneralPageSteps::Show(*this, {IDC_CHRIN_AUTO_POSITION}, false);
    GeneralPageSteps::Check(*this, IDC_CHRIN_UNLINKED, input->m_InputFlag != 0);
    GeneralPageSteps::Check(*this, IDC_CHRIN_OPTION_A, input->OptionFlagA() != 0);
    GeneralPageSteps::Check(*this, IDC_CHRIN_OPTION_B, input->OptionFlagB() != 0);
    GeneralPageSteps::Check(*this, IDC_CHRIN_OPTION_C, input->OptionFlagC() != 0);
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit, &m_secondEdit});
    // Runs the keypad and option rules too, unless the part is unlinked, and these may tick or
    // untick option A regardless of the record.
    UnlinkedRule();
    // Puts the record's value back after the rules. With no keypad and a stored 0, the rule above
    // has ticked the box, this unticks it, and OptionARule then frees options B and C.
    GeneralPageSteps::Check(*this, IDC_CHRIN_OPTION_A, input->OptionFlagA() != 0);
    OptionARule();
    return TRUE;
}

// The view's controls and the sheet's pages; the detail view also applies the unlinked rule, the
// simple view enables the input controls.
void CCharacterInputGeneralPPage::UpdatePageMode()
{
    const bool detail = IsDetail();
    // The view is set first because the steps below, and the methods they call, depend on it.
    ShowInitialView(detail ? 1 : 0);
    RedrawTabs();
    GeneralPageSteps::Show(*this,
                           {IDC_CHRIN_SECOND_ADDRESS, IDC_CHRIN_SECOND_BROWSE, IDC_CHRIN_SECOND_USED, IDC_CHRIN_UNLINKED,
                            IDC_CHRIN_OPTION_A, IDC_CHRIN_OPTION_B, IDC_CHRIN_OPTION_C},
                           detail);
    // The simple view has no unlinked box to click, so its input controls are enabled whatever
    // that box holds.
    if (detail)
        SecondAddressRule();
    else
        EnableInputControls(true);
    // Follows EnableInputControls, which has just enabled these boxes: in the simple view they are
    // hidden and must end up disabled as well.
    GeneralPageSteps::Enable(*this, {IDC_CHRIN_OPTION_A, IDC_CHRIN_OPTION_B, IDC_CHRIN_OPTION_C, IDC_CHRIN_UNLINKED, IDC_CHRIN_SECOND_USED},
                             detail);
    // Must come last in the detail view: the line above enables the option boxes without regard to
    // the unlinked box or the keypad kind, and this narrows them again.
    if (detail)
        UnlinkedRule();
}

void CCharacterInputGeneralPPage::UnlinkedRule()
{
    // An unlinked part takes no input, so a ticked box disables the input controls and an unticked
    // one brings them back under the other rules.
    EnableInputControls(!Checked(IDC_CHRIN_UNLINKED));
}

// Enabling is done in two stages: the whole set is switched on, then the three rules take away
// what the current choices do not allow. A control added to this list needs a rule if some choice
// should keep it disabled.
void CCharacterInputGeneralPPage::EnableInputControls(bool on)
{
    GeneralPageSteps::Enable(*this,
                             {IDC_CHRIN_OPTION_A, IDC_CHRIN_OPTION_B, IDC_CHRIN_OPTION_C, IDC_CHRIN_KEYPAD_SCREEN, IDC_CHRIN_KEYPAD_SCREEN_SPIN, IDC_CHRIN_KEYPAD_X,
                              IDC_CHRIN_KEYPAD_X_SPIN, IDC_CHRIN_KEYPAD_Y, IDC_CHRIN_KEYPAD_Y_SPIN, IDC_CHRIN_ADDRESS,
                              IDC_CHRIN_SECOND_ADDRESS, IDC_CHRIN_ADDRESS_BROWSE, IDC_CHRIN_SECOND_BROWSE,
                              IDC_CHRIN_SECOND_USED, IDC_CHRIN_COUNT, IDC_CHRIN_KEYPAD_TYPE},
                             on);
    // The rules would enable some controls again, so they are skipped when switching off.
    if (!on)
        return;
    KeypadTypeRule();
    OptionARule();
    SecondAddressRule();
}

// Applies the chosen keypad kind to the screen number, the position and option A. It runs after a
// choice in the list and whenever the input controls are enabled, so it must give the same result
// when repeated for an unchanged kind.
void CCharacterInputGeneralPPage::KeypadTypeRule()
{
    // Without a choice the controls and m_currentType stay as they are.
    const int32_t type = SelectedKeypadType();
    if (type < 0)
        return;
    if (type == kNoKeypad)
    {
        GeneralPageSteps::Enable(*this, {IDC_CHRIN_KEYPAD_SCREEN, IDC_CHRIN_KEYPAD_SCREEN_SPIN}, false);
        GeneralPageSteps::Enable(*this, {IDC_CHRIN_OPTION_A}, true);
        // No keypad means option A starts ticked; the box stays enabled so the user can untick it,
        // and OptionARule then locks or frees B and C to match.
        GeneralPageSteps::Check(*this, IDC_CHRIN_OPTION_A, true);
        GeneralPageSteps::Enable(*this, kPosition, false);
        OptionARule();
    }
    else
    {
        // The fixed keypad has a set screen number, so its edit and spin are locked; kind 0 lets
        // the user enter one.
        GeneralPageSteps::Enable(*this, {IDC_CHRIN_KEYPAD_SCREEN, IDC_CHRIN_KEYPAD_SCREEN_SPIN}, type != kFixedKeypad);
        GeneralPageSteps::Enable(*this, kPosition, true);
        OptionARule();
        GeneralPageSteps::Enable(*this, {IDC_CHRIN_OPTION_B}, true);
        if (type == kFixedKeypad)
        {
            GeneralPageSteps::SetNumber(*this, IDC_CHRIN_KEYPAD_SCREEN, kFixedKeypadScreen);
            // Done on a change to the fixed keypad, not when it was already chosen. This goes
            // straight into the record, without waiting for OnOK.
            if (m_currentType != kFixedKeypad)
                Input()->m_SecondColourOff = 1;
        }
    }
    // Updated last because the comparison above needs the previous kind.
    m_currentType = type;
}

// Unticking the box also empties the edit, so ticking it again starts from a blank address. The
// rule is run on view changes too, where it clears a leftover text if the box is off.
void CCharacterInputGeneralPPage::SecondAddressRule()
{
    const bool used = Checked(IDC_CHRIN_SECOND_USED);
    GeneralPageSteps::Enable(*this, {IDC_CHRIN_SECOND_ADDRESS, IDC_CHRIN_SECOND_BROWSE}, used);
    if (!used)
        ::SetDlgItemTextA(m_hWnd, IDC_CHRIN_SECOND_ADDRESS, "");
}

void CCharacterInputGeneralPPage::OptionARule()
{
    const int32_t type = SelectedKeypadType();
    // With a keypad, option A does not apply: it is unticked and locked while B and C are free.
    if (type == 0 || type == kFixedKeypad)
    {
        GeneralPageSteps::Enable(*this, {IDC_CHRIN_OPTION_B, IDC_CHRIN_OPTION_C}, true);
        GeneralPageSteps::Check(*this, IDC_CHRIN_OPTION_A, false);
        GeneralPageSteps::Enable(*this, {IDC_CHRIN_OPTION_A}, false);
        return;
    }
    // Otherwise a ticked option A locks B and C. They keep their ticks while locked, and
    // CommitToRecord still reads those ticks.
    GeneralPageSteps::Enable(*this, {IDC_CHRIN_OPTION_B, IDC_CHRIN_OPTION_C}, !Checked(IDC_CHRIN_OPTION_A));
}

// Sends each command to the rule or action it concerns and returns true when it was one of this
// page's. Commands that change no other control, such as typing in an edit, return false.
bool CCharacterInputGeneralPPage::OnControl(int id, int code)
{
    if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
    {
        // The new view is kept in the record at once, so it holds even if the page is left before
        // OK.
        Input()->m_CommentFlag = static_cast<uint32_t>(ToggleView());
        UpdatePageMode();
    }
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code == CBN_SELCHANGE && id == IDC_CHRIN_KEYPAD_TYPE)
        KeypadTypeRule();
    else if (code == BN_CLICKED && id == IDC_CHRIN_UNLINKED)
        UnlinkedRule();
    else if (code == BN_CLICKED && id == IDC_CHRIN_OPTION_A)
        OptionARule();
    else if (code == BN_CLICKED && id == IDC_CHRIN_SECOND_USED)
        SecondAddressRule();
    else if (code == BN_CLICKED && id == IDC_CHRIN_ADDRESS_BROWSE)
        BrowseAddress(kCharacterField, m_addressEdit);
    else if (code == BN_CLICKED && id == IDC_CHRIN_SECOND_BROWSE)
        BrowseAddress(kSecondField, m_secondEdit);
    else
        return false;
    return true;
}

// A text the browser returns that names no tag is an address: the edit takes capitals from then on.
void CCharacterInputGeneralPPage::BrowseAddress(const AddressField& field, CImeControlEdit& edit)
{
    Browse(field);
    CString text = GeneralPageSteps::TextOf(*this, field.edit);
    // Preset to 1 so that without an answer the text counts as a tag name and the edit's style is
    // left alone.
    int32_t exists = 1;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&exists), reinterpret_cast<LPARAM>(&text));
    if (exists == 0)
        edit.ModifyStyle(0, ES_UPPERCASE);
}

// The shown count's spin stops at the character count.
LRESULT CCharacterInputGeneralPPage::StepShown(int)
{
    // The limit is the character count as it now stands in the edit, so the spin's range is
    // adjusted at each arrow click instead of when the count is typed. A result of 0 lets the spin
    // take its step, 1 cancels it.
    const int count = GeneralPageSteps::NumberOf(*this, IDC_CHRIN_COUNT);
    int lowest = 0;
    int highest = 0;
    SpinRange(m_hWnd, IDC_CHRIN_DISPLAY_COUNT_SPIN, lowest, highest);
    // A count above the most that can be shown does not widen the range any further.
    if (count >= kHighestShown)
    {
        GeneralPageSteps::SetSpinRange(*this, IDC_CHRIN_DISPLAY_COUNT_SPIN, lowest, kHighestShown);
        return 0;
    }
    // With a lowest value of 1 and a count of 8, the range becomes 1 to 8 and the step goes ahead.
    // With a count of 1 there is nothing to step through, so the edit is set to the count and the
    // step cancelled.
    if (lowest != count)
    {
        GeneralPageSteps::SetSpinRange(*this, IDC_CHRIN_DISPLAY_COUNT_SPIN, lowest, count);
        return 0;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_CHRIN_DISPLAY_COUNT, GeneralPageSteps::TextOf(*this, IDC_CHRIN_COUNT));
    return 1;
}

// Handles the arrow clicks of four spins itself and leaves other notifications, the character
// count's spin among them, to the base. For the screen number and the position it writes the new
// value into the edit and cancels the control's own step.
BOOL CCharacterInputGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && Input() != nullptr)
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        // Starts from the number in the edit, so typed text is respected, and holds the result to
        // the limits. On a screen 640 wide, X at 639 with a step of 1 gives 640, which is brought
        // back to 639. The result 1 stops the control from stepping a second time.
        const auto bounded = [this, delta](int edit, int lowest, int highest) {
            int value = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, edit) + delta);
            value = value > highest ? highest : value < lowest ? lowest : value;
            GeneralPageSteps::SetNumber(*this, edit, value);
            return LRESULT(1);
        };
        // The spins are told apart by control id; returning TRUE marks the notification as handled
        // with the result in pResult.
        switch (header->idFrom)
        {
        case IDC_CHRIN_KEYPAD_SCREEN_SPIN:
            *pResult = bounded(IDC_CHRIN_KEYPAD_SCREEN, 1, static_cast<int16_t>(m_highestPopup));
            return TRUE;
        case IDC_CHRIN_KEYPAD_X_SPIN:
            *pResult = bounded(IDC_CHRIN_KEYPAD_X, 0, m_screenSize[0] - 1);
            return TRUE;
        case IDC_CHRIN_KEYPAD_Y_SPIN:
            *pResult = bounded(IDC_CHRIN_KEYPAD_Y, 0, m_screenSize[1] - 1);
            return TRUE;
        case IDC_CHRIN_DISPLAY_COUNT_SPIN:
            *pResult = StepShown(delta);
            return TRUE;
        default:
            break;
        }
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

// Rebuilds the view each time the page comes to the front. OnKillActive has stored option A in the
// detail view, and it is put back here after UpdatePageMode, whose keypad rule may have changed
// the box.
BOOL CCharacterInputGeneralPPage::OnSetActive()
{
    if (Input() != nullptr && m_hWnd != nullptr)
    {
        UpdatePageMode();
        GeneralPageSteps::Check(*this, IDC_CHRIN_OPTION_A, Input()->OptionFlagA() != 0);
        OptionARule();
    }
    return CPartGeneralPage::OnSetActive();
}

// Leaving the page is not refused: entries are checked in OnApply, so a half-filled page can be
// left. What is stored here is the view, the keypad kind and, in the detail view, two of its
// boxes.
BOOL CCharacterInputGeneralPPage::OnKillActive()
{
    ChrInputRecord* input = Input();
    if (input != nullptr && m_hWnd != nullptr)
    {
        input->m_CommentFlag = IsDetail() ? 1 : 0;
        // The simple view hides these boxes, so their ticks are not taken from it.
        if (IsDetail())
        {
            input->m_InputFlag = Checked(IDC_CHRIN_UNLINKED) ? 1 : 0;
            input->OptionFlagA() = Checked(IDC_CHRIN_OPTION_A) ? 1 : 0;
        }
        input->m_KeypadKind = static_cast<uint32_t>(SelectedKeypadType());
    }
    RefreshExtraButton();
    return TRUE;
}

void CCharacterInputGeneralPPage::Refuse(int editId, const CString& message)
{
    // The message comes first because its box takes the focus; afterwards the caret returns to the
    // refused text, ready to be overtyped.
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, editId);
}

// Checks the keypad's screen number and offers to create a missing popup screen. False keeps the
// sheet open.
bool CCharacterInputGeneralPPage::ValidateKeypadScreen()
{
    const int32_t type = SelectedKeypadType();
    // Without a keypad, or without a choice in the list, there is no screen to look for.
    if (type != 0 && type != kFixedKeypad)
        return true;
    // The range comes first, so the project manager is not asked about a number that cannot be a
    // popup screen.
    if (!ValidateRange(IDC_CHRIN_KEYPAD_SCREEN, IDC_CHRIN_KEYPAD_SCREEN_SPIN, TXT_MSG_SCREEN_NUMBER_RANGE, true))
        return false;
    // The project manager answers 1 when a popup screen has the number, which it leaves as it was.
    int32_t number = GeneralPageSteps::NumberOf(*this, IDC_CHRIN_KEYPAD_SCREEN);
    if (SendToProjectManager(WM_PM_SCREEN_NUMBER_EXISTS, kPopupScreens, reinterpret_cast<LPARAM>(&number)) != 0)
        return true;
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_KEYPAD_SCREEN_MISSING), nullptr, MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
    {
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_CHRIN_KEYPAD_SCREEN));
        // Answering No accepts a number that has no screen yet; it moves the focus but does not
        // stop the apply.
        return true;
    }
    // only a screen the project manager made passes: it answers 2 when it refused
    if (SendToProjectManager(WM_PM_NEW_SCREEN, kNewKeypadScreen, number) == kScreenMade)
        return true;
    // The user asked for the screen but it was not made, so the number has to be changed or the
    // question answered otherwise.
    GeneralPageSteps::FocusAndSelect(*this, IDC_CHRIN_KEYPAD_SCREEN);
    return false;
}

// The edit's number within its spin's range, an empty text refused; the message shows the range.
bool CCharacterInputGeneralPPage::ValidateRange(int editId, int spinId, int messageNumber, bool formatted)
{
    int lowest = 0;
    int highest = 0;
    // The limits are read from the spin, so a check follows the range last set on it and needs no
    // limits of its own.
    SpinRange(m_hWnd, spinId, lowest, highest);
    const int value = GeneralPageSteps::NumberOf(*this, editId);
    // Emptiness is tested on the text, since the number alone would not tell an empty edit from a
    // typed value. With a range of 0 to 639, 639 passes while 640 and an empty text are refused.
    if (!GeneralPageSteps::TextOf(*this, editId).IsEmpty() && value >= lowest && value <= highest)
        return true;
    CString message = MessageText(messageNumber);
    // Set formatted for texts that take two integers, lowest then highest; other texts are shown
    // as they are.
    if (formatted)
        message.Format(MessageText(messageNumber), lowest, highest);
    Refuse(editId, message);
    return false;
}

// Checks the character count first, because the shown count is then compared with it. A disabled
// edit is not checked.
bool CCharacterInputGeneralPPage::ValidateCounts()
{
    if (GeneralPageSteps::IsEnabled(*this, IDC_CHRIN_COUNT) &&
        !ValidateRange(IDC_CHRIN_COUNT, IDC_CHRIN_COUNT_SPIN, TXT_MSG_CHARACTER_COUNT_INVALID, false))
        return false;
    if (!GeneralPageSteps::IsEnabled(*this, IDC_CHRIN_DISPLAY_COUNT))
        return true;
    // The spin's range alone is not enough, as it is adjusted by arrow clicks and not by typing.
    // If it stands at 1 to 8 and the count is then typed as 5, a shown count of 7 is within the
    // range but is refused for exceeding 5.
    int lowest = 0;
    int highest = 0;
    SpinRange(m_hWnd, IDC_CHRIN_DISPLAY_COUNT_SPIN, lowest, highest);
    const int shown = GeneralPageSteps::NumberOf(*this, IDC_CHRIN_DISPLAY_COUNT);
    if (!GeneralPageSteps::TextOf(*this, IDC_CHRIN_DISPLAY_COUNT).IsEmpty() && shown >= lowest && shown <= highest &&
        shown <= GeneralPageSteps::NumberOf(*this, IDC_CHRIN_COUNT))
        return true;
    Refuse(IDC_CHRIN_DISPLAY_COUNT, MessageText(TXT_MSG_DISPLAY_COUNT_INVALID));
    return false;
}

// Checks run from the keypad to the counts and addresses and stop at the first refusal, so the
// user sees one message at a time. Nothing is committed from the controls here; that is left to
// OnOK.
BOOL CCharacterInputGeneralPPage::OnApply()
{
    if (Input() == nullptr || m_hWnd == nullptr)
        return TRUE;
    // an unlinked part has nothing to check: judged by the box OK writes, not a value left earlier
    if (IsDetail() && Checked(IDC_CHRIN_UNLINKED))
        return TRUE;
    // May create a screen in the project, and that screen remains even if a later check refuses
    // the page.
    if (!ValidateKeypadScreen())
        return FALSE;
    // without the panel's size from the project database there is no range to hold the keypad to
    if (m_screenSize[0] > 0 && m_screenSize[1] > 0 && GeneralPageSteps::IsEnabled(*this, IDC_CHRIN_KEYPAD_X) &&
        GeneralPageSteps::IsEnabled(*this, IDC_CHRIN_KEYPAD_X_SPIN) && GeneralPageSteps::IsEnabled(*this, IDC_CHRIN_KEYPAD_Y) &&
        GeneralPageSteps::IsEnabled(*this, IDC_CHRIN_KEYPAD_Y_SPIN) &&
        (!ValidateRange(IDC_CHRIN_KEYPAD_X, IDC_CHRIN_KEYPAD_X_SPIN, TXT_MSG_POSITION_X_RANGE, true) ||
         !ValidateRange(IDC_CHRIN_KEYPAD_Y, IDC_CHRIN_KEYPAD_Y_SPIN, TXT_MSG_POSITION_Y_RANGE, true)))
        return FALSE;
    // The character address is required in both views, the second one just where its box can be
    // ticked.
    if (!ValidateCounts() || !CheckAddress(kCharacterField))
        return FALSE;
    // The simple view passes the reset as a callback, and the outcome of the confirmation decides
    // whether the apply goes on.
    if (!IsDetail())
        return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
    if (Checked(IDC_CHRIN_SECOND_USED) && !CheckAddress(kSecondField))
        return FALSE;
    return TRUE;
}

// Removes addresses, trigger and limits from the record of an unlinked part. It changes the record
// alone, so the controls still show the earlier texts.
void CCharacterInputGeneralPPage::ClearUnlinkedFields()
{
    ChrInputRecord* input = Input();
    input->m_CharacterAddress = 0;
    input->m_ReferenceHandle = 0;
    input->m_Trigger.m_ConditionKind = 0;
    input->m_Trigger.m_ModeWord = 0;
    input->m_Trigger.m_ConditionNumbers[0] = 0;
    input->LowerLimitOn() = 0;
    input->UpperLimitOn() = 0;
    // The limits are switched off above, and their constants go back to 0 to 100, the same values
    // ResetDetailSettings uses.
    input->SetLowerLimitConstant(0.0);
    input->SetUpperLimitConstant(100.0);
    input->LimitSource() = 0;
}

// What only the detail view sets goes back to its defaults.
void CCharacterInputGeneralPPage::ResetDetailSettings()
{
    // Works on the record directly because CommitToRecord stops before the detail fields in the
    // simple view and would leave their earlier values in place.
    ChrInputRecord* input = Input();
    // The controls are cleared along with the record, so a later switch to the detail view does
    // not bring the second address back.
    GeneralPageSteps::Check(*this, IDC_CHRIN_SECOND_USED, false);
    ::SetDlgItemTextA(m_hWnd, IDC_CHRIN_SECOND_ADDRESS, "");
    input->m_CommonAddressFlag = 0;
    input->m_ReferenceHandle = 0;
    input->LowerLimitOn() = 0;
    input->UpperLimitOn() = 0;
    input->SetLowerLimitConstant(0.0);
    input->SetUpperLimitConstant(100.0);
    input->LimitSource() = 0;
    input->OwnAddressUsed() = 0;
    input->m_SecondColourOff = 0;
    input->FirstColour() = 0;
    input->m_SecondColour = 0xFF0000;
    GeneralPageSteps::ResetDetailTrigger(input->m_Trigger);
    // The order is options A, B, C, as CommitToRecord writes them, so C alone is on.
    input->m_field13 = {0, 0, 1};
    input->m_InputFlag = 0;
    input->m_FirstUserGroup = 0;
    input->m_SecondUserGroup = 0;
    // Brings this page to the front when it belongs to a sheet.
    if (m_sheet != nullptr)
        m_sheet->SetActivePage(this);
}

// Copies the controls into the record without checking them, so OnApply must have passed first.
// Fields of both views are written before the detail ones.
void CCharacterInputGeneralPPage::CommitToRecord()
{
    ChrInputRecord* input = Input();
    if (input == nullptr || m_hWnd == nullptr)
        return;
    input->m_KindName = GeneralPageSteps::TextOf(*this, IDC_CHRIN_NAME);
    input->m_KeypadKind = static_cast<uint32_t>(SelectedKeypadType());
    input->m_KeypadScreenNumber = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_CHRIN_KEYPAD_SCREEN));
    input->m_KeypadPositionX = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_CHRIN_KEYPAD_X));
    input->m_KeypadPositionY = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_CHRIN_KEYPAD_Y));
    // Each count is kept in one byte, so a spin limit raised above 255 would lose its high bits
    // here.
    input->m_CharacterCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_CHRIN_COUNT));
    input->m_DisplayCharacterCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_CHRIN_DISPLAY_COUNT));
    input->m_CommentFlag = IsDetail() ? 1 : 0;
    input->m_CharacterAddress = StoreAddress(kCharacterField);
    // The detail fields are not taken from hidden controls.
    if (!IsDetail())
        return;
    const bool second = Checked(IDC_CHRIN_SECOND_USED);
    input->m_CommonAddressFlag = second ? 1 : 0;
    // A switched-off second address is stored as 0, so no earlier handle is left in the record.
    input->m_ReferenceHandle = second ? StoreAddress(kSecondField) : 0;
    input->m_InputFlag = Checked(IDC_CHRIN_UNLINKED) ? 1 : 0;
    // Must follow the storing of both addresses, because it sets them back to 0.
    if (Checked(IDC_CHRIN_UNLINKED))
        ClearUnlinkedFields();
    input->m_field13 = {Checked(IDC_CHRIN_OPTION_A) ? 1 : 0, Checked(IDC_CHRIN_OPTION_B) ? 1 : 0,
                        Checked(IDC_CHRIN_OPTION_C) ? 1 : 0};
}

void CCharacterInputGeneralPPage::OnOK()
{
    // The record is completed before the base class acts on OK.
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

// Makes the page from an untyped pointer. The cast is unchecked, so the caller must pass a
// ChrInputRecord that outlives its use by the page, and the page is allocated with new.
CPropertyPage* __cdecl CreateCharacterInputGeneralPage(void* record)
{
    return new CCharacterInputGeneralPPage(static_cast<ChrInputRecord*>(record));
}
