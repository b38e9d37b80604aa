/*
 * Edits the basic settings of a numerical input: address, number base and data type, digit counts,
 * input mode and keypad. OnInitDialog fills the controls from the record, OnControl passes each
 * user action to a rule method, OnApply checks the entries, and Save writes them back. The rules
 * share m_inputMode, m_dataType and m_previousKind and call one another. Several set the same
 * controls, so the last call decides their state and the order of calls matters. Some fields reach
 * the record earlier, when the input mode changes or the page is left, because the Format page
 * reads them there.
 */
#include "ObjectPages/Input/CNumericalInputGeneralPPage.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "SlotTable.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CNumericalInputGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 204578;
constexpr int kNameLength = 20;
constexpr int kDigitLength = 2;
// The digit count that a nonzero input mode or the legacy check imposes, as value and as upper
// bound of the spin.
constexpr int kModeDigits = 10;
constexpr int16_t kDecimalKeypad = 3001;
constexpr int16_t kHexadecimalKeypad = 3002;
constexpr WPARAM kPopupScreens = 1;
constexpr WPARAM kNewKeypadScreen = 3;
constexpr LRESULT kScreenMade = 1;
// The detail-only pages (Data over, Trigger condition, Option) and the Comment page by their places.
const std::vector<int> kDetailOnlyPlaces = {4, 5, 6};
constexpr int kCommentPlace = 3;

constexpr AddressField kInputField = {IDC_NUMIN_ADDRESS, IDC_NUMIN_ADDRESS_BROWSE, 2, 0};
constexpr AddressField kAuxiliaryField = {IDC_NUMIN_AUX_ADDRESS, IDC_NUMIN_AUX_BROWSE, 6, 0};

// The position in this table is the value of m_dataType. Other code relies on it: HexadecimalSetup
// keeps 2 as the unsigned 32-bit type, and EnableAll ties option D to the two BCD types, 4 and 5.
const int kDecimalTypeTexts[] = {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_INT16, TXT_UI_MONITOR_TYPE_UINT32,
                                 TXT_UI_MONITOR_TYPE_INT32,  TXT_UI_MONITOR_TYPE_BCD4,  TXT_UI_MONITOR_TYPE_BCD8,
                                 TXT_UI_MONITOR_TYPE_REAL};
// list position -> value
const int32_t kKeypadKinds[] = {2, 0, 1};
// Positions 2 and 3 hold modes 3 and 2, so a list position must not be used as a mode: mode 3 is
// found at position 2.
const int32_t kInputModes[] = {0, 1, 3, 2};

// A build without the input mode list works as in mode 0, whatever the record holds.
int32_t StartingInputMode(NumInputRecord* record)
{
    if (record == nullptr || !DialogLibraryState::Series().numericInputModes)
        return 0;
    return static_cast<int32_t>(record->InputMode());
}

// A value that is not in the table gives position 0, so an unexpected value in the record selects
// the first entry. The caller cannot tell this from a real match at 0.
int PositionIn(const int32_t* values, int count, int32_t value)
{
    for (int i = 0; i < count; ++i)
        if (values[i] == value)
            return i;
    return 0;
}
} // namespace

CNumericalInputGeneralPPage::CNumericalInputGeneralPPage() : CNumericalInputGeneralPPage(nullptr) {}

// The mode is settled at construction because OnInitDialog selects the list entry from it and
// ApplyViewControls acts on it before InputModeRule reads the list for the first time.
CNumericalInputGeneralPPage::CNumericalInputGeneralPPage(NumInputRecord* record)
    : CPartGeneralPage(IDD_SEVA_NUM_INPUT_GENERAL, record, kDetailOnlyPlaces, kCommentPlace),
      m_inputMode(StartingInputMode(record))
{
}

CNumericalInputGeneralPPage::~CNumericalInputGeneralPPage() = default;

// Kind 2 is found at position 0, kind 0 at position 1 and kind 1 at position 2; another kind falls
// back to position 0.
int CNumericalInputGeneralPPage::KeypadPositionOf(int32_t kind)
{
    return PositionIn(kKeypadKinds, 3, kind);
}

// Returns -1 for a position outside the table. That includes the -1 of a list without a selection,
// which KeypadKindRule uses to tell that there is nothing to act on yet.
int32_t CNumericalInputGeneralPPage::KeypadKindAt(int position)
{
    return position >= 0 && position < 3 ? kKeypadKinds[position] : -1;
}

int CNumericalInputGeneralPPage::InputModePositionOf(int32_t mode)
{
    return PositionIn(kInputModes, 4, mode);
}

// Without a selection the mode is 0, the one in which the other settings are open to the user.
int32_t CNumericalInputGeneralPPage::InputModeAt(int position)
{
    return position >= 0 && position < 4 ? kInputModes[position] : 0;
}

bool CNumericalInputGeneralPPage::Hexadecimal() const
{
    return GeneralPageSteps::IsChecked(*const_cast<CNumericalInputGeneralPPage*>(this), IDC_NUMIN_HEXADECIMAL);
}

int32_t CNumericalInputGeneralPPage::SelectedKeypadKind() const
{
    // While the list is still empty the query returns CB_ERR, which is -1, and so the kind is -1
    // too.
    return KeypadKindAt(static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_KEYPAD_KIND, CB_GETCURSEL, 0, 0)));
}

// The result depends on the base check, m_dataType and the project option, so these have to be up
// to date before the ranges are applied.
NumInputDigitLimits CNumericalInputGeneralPPage::Limits() const
{
    return NumInputDigitTable::Limits(Hexadecimal(), m_dataType, m_projectOption != 0);
}

BOOL CNumericalInputGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    NumInputRecord* input = Input();
    // A page without a record stops after the base class's set-up; its lists stay empty and
    // OnApply and Save return early in the same way.
    if (input == nullptr)
        return TRUE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(m_screenSize));
    // Preset as the limit in case the project database gives no answer.
    m_highestPopup = 3000;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, kPopupScreens, reinterpret_cast<LPARAM>(&m_highestPopup));
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_NUM_INPUT);
    // The edits have to be attached to their controls before ApplyImeSetting and the later style
    // change work on them.
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_NUMIN_ADDRESS));
    m_auxiliaryEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_NUMIN_AUX_ADDRESS));
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_NUMIN_NAME, input->m_KindName);
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_KEYPAD_SCREEN, input->Number1006());
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_KEYPAD_X, input->PointX3107());
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_KEYPAD_Y, input->PointY3107());
    const struct
    {
        int spin, edit, highest;
    } bounded[] = {{IDC_NUMIN_KEYPAD_SCREEN_SPIN, IDC_NUMIN_KEYPAD_SCREEN, m_highestPopup},
                   {IDC_NUMIN_KEYPAD_X_SPIN, IDC_NUMIN_KEYPAD_X, m_screenSize[0] - 1},
                   {IDC_NUMIN_KEYPAD_Y_SPIN, IDC_NUMIN_KEYPAD_Y, m_screenSize[1] - 1}};
    for (const auto& field : bounded)
    {
        // Screen numbers start at 1, coordinates at 0. The text limit is the digit count of the
        // highest value: a width of 640 gives a highest X of 639 and so three characters.
        GeneralPageSteps::SetSpinRange(*this, field.spin, field.spin == IDC_NUMIN_KEYPAD_SCREEN_SPIN ? 1 : 0, field.highest);
        CString digits;
        digits.Format("%d", field.highest);
        ::SendDlgItemMessageA(m_hWnd, field.edit, EM_LIMITTEXT, digits.GetLength(), 0);
    }
    const bool hexadecimal = input->NumberBase() == 1;
    GeneralPageSteps::Check(*this, IDC_NUMIN_HEXADECIMAL, hexadecimal);
    GeneralPageSteps::Check(*this, IDC_NUMIN_DECIMAL, !hexadecimal);
    // The type is brought into range before either set-up method uses it as a list position; an
    // unknown type becomes 0.
    m_dataType = static_cast<int>(input->DataKind());
    if (m_dataType < 0 || m_dataType >= NumInputDigitTable::kTypeCount)
        m_dataType = 0;
    // The list below has five entries, so a stored value above 4 selects the first.
    const uint32_t decimalOption = input->Style5205() <= 4 ? input->Style5205() : 0;
    for (int text = TXT_UI_NUM_INPUT_DECIMAL_OPTION_1; text <= TXT_UI_NUM_INPUT_DECIMAL_OPTION_5; ++text)
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DECIMAL_OPTION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DECIMAL_OPTION, CB_SETCURSEL, decimalOption, 0);
    // Needs the base check and m_dataType from above. The keypad list is still empty at this
    // point, so the KeypadKindRule call inside returns without effect and is made again further
    // down.
    if (hexadecimal)
        HexadecimalSetup();
    else
        DecimalSetup();
    // Each text is inserted at an explicit position, since InputModePositionOf and InputModeAt
    // depend on this order.
    for (int text = TXT_UI_NUM_INPUT_MODE_1; text <= TXT_UI_NUM_INPUT_MODE_4; ++text)
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_INPUT_MODE, CB_INSERTSTRING, text - TXT_UI_NUM_INPUT_MODE_1,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_INPUT_MODE, CB_SETCURSEL, InputModePositionOf(m_inputMode), 0);
    GeneralPageSteps::Show(*this, {IDC_NUMIN_INPUT_MODE, IDC_NUMIN_INPUT_MODE_CAPTION},
                           DialogLibraryState::Series().numericInputModes);
    // The order has to match kKeypadKinds: fixed is kind 2, by number is kind 0 and none is kind
    // 1.
    for (int text : {TXT_UI_KEYPAD_FIXED, TXT_UI_KEYPAD_BY_NUMBER, TXT_UI_KEYPAD_NONE})
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_KEYPAD_KIND, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_KEYPAD_KIND, CB_SETCURSEL, KeypadPositionOf(static_cast<int32_t>(input->m_KeypadKind)), 0);
    // Taken over before KeypadKindRule first acts on the filled list. Otherwise opening a record
    // with a fixed keypad would look like a change of kind and switch off the second colour in the
    // record.
    m_previousKind = SelectedKeypadKind();
    // Limits depends on this option, and the ranges above were set before it was known. In input
    // mode 0 InputModeRule below applies them again.
    SendToProjectManager(WM_PM_IS_PROJECT_OPTION_A, 0, reinterpret_cast<LPARAM>(&m_projectOption));
    GeneralPageSteps::Check(*this, IDC_NUMIN_DECIMAL_POINT, input->Flag3110() != 0);
    if (input->Flag3110() == 0)
        GeneralPageSteps::SetNumber(*this, IDC_NUMIN_PLACES, 1);
    DecimalPointRule();
    for (int id : {IDC_NUMIN_PLACES, IDC_NUMIN_DIGITS})
        ::SendDlgItemMessageA(m_hWnd, id, EM_LIMITTEXT, kDigitLength, 0);
    GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_E, input->Flag3111() != 0);
    GeneralPageSteps::Check(*this, IDC_NUMIN_AUX_USED, input->Flag3170() == 1);
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit, &m_auxiliaryEdit});
    AuxiliaryClicked();
    GeneralPageSteps::ShowAddress(*this, IDC_NUMIN_ADDRESS, input->Address3004());
    // the sheet's pages and the view of the record
    ShowInitialView(static_cast<int>(input->m_CommentFlag));
    // The address is shown only when the record marks it as used; otherwise the field stays empty.
    if (input->Flag3170() == 1)
        GeneralPageSteps::ShowAddress(*this, IDC_NUMIN_AUX_ADDRESS, input->m_ReferenceHandle);
    ApplyViewControls();
    KeypadKindRule();
    // No series' screen file keeps the keypad's standard-position box: the page does not offer it, the
    // keypad's corner being what the record keeps, and leaves the record's word as it is.
    GeneralPageSteps::Show(*this, {IDC_NUMIN_STANDARD_POSITION}, false);
    GeneralPageSteps::Check(*this, IDC_NUMIN_LEGACY, input->m_InputFlag != 0);
    GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_A, input->OptionFlagA() != 0);
    GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_B, input->OptionFlagB() != 0);
    GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_D, input->Flag3227() != 0);
    GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_C, input->OptionFlagC() != 0);
    // In mode 0 this resets the digits to the type's maximum and the places to 1, and may change
    // the tick of option A. The lines after it therefore put the record's values back and must
    // stay behind it.
    InputModeRule();
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_DIGITS, input->m_DigitCount);
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_PLACES, input->m_DecimalCount);
    // Ticked a second time because KeypadKindRule, reached through the rule above, sets option A
    // by keypad kind. OptionARule then adjusts options B and C to the record's value.
    GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_A, input->OptionFlagA() != 0);
    OptionARule();
    return TRUE;
}

// Refills the type list with all seven types. The current type stays selected, since in this base
// position and type are the same number.
void CNumericalInputGeneralPPage::DecimalSetup()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DATA_TYPE, CB_RESETCONTENT, 0, 0);
    for (int text : kDecimalTypeTexts)
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DATA_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DATA_TYPE, CB_SETCURSEL, m_dataType, 0);
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_DECIMAL_POINT}, true);
    DecimalPointRule();
    ApplyRanges();
    // Called because the screen number of the fixed keypad depends on the base: 3001 for decimal,
    // 3002 for hexadecimal.
    KeypadKindRule();
}

void CNumericalInputGeneralPPage::HexadecimalSetup()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DATA_TYPE, CB_RESETCONTENT, 0, 0);
    for (int text : {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_UINT32})
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DATA_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    // Only the unsigned 16-bit and 32-bit types remain. Type 2 keeps its size and moves to
    // position 1; another type falls back to 0, so a signed 32-bit input (type 3) becomes unsigned
    // 16-bit.
    m_dataType = m_dataType == 2 ? 2 : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DATA_TYPE, CB_SETCURSEL, m_dataType == 2 ? 1 : 0, 0);
    GeneralPageSteps::Enable(*this,
                             {IDC_NUMIN_PLACES, IDC_NUMIN_PLACES_SPIN, IDC_NUMIN_PLACES_LABEL, IDC_NUMIN_DECIMAL_POINT,
                              IDC_NUMIN_DECIMAL_OPTION, IDC_NUMIN_DECIMAL_OPTION_LABEL},
                             false);
    // The decimal point has no place in this base: it is unticked as well as disabled, and the
    // place count goes back to 1.
    GeneralPageSteps::Check(*this, IDC_NUMIN_DECIMAL_POINT, false);
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_PLACES, 1);
    ApplyRanges();
    KeypadKindRule();
}

// Takes the type from the list and resets the counts: digits to the type's maximum, places to 1.
// Counts already entered are lost, so a caller that wants to keep them has to write them again
// afterwards, as OnInitDialog does.
void CNumericalInputGeneralPPage::DataTypeChanged()
{
    const int position = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DATA_TYPE, CB_GETCURSEL, 0, 0));
    // In hexadecimal the list has two entries, and position 1 stands for type 2. In decimal the
    // position is the type, and a missing selection counts as 0.
    m_dataType = Hexadecimal() ? (position == 1 ? 2 : 0) : (position >= 0 ? position : 0);
    ApplyRanges();
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_DIGITS, Limits().digits);
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_PLACES, 1);
}

// The spins' ranges of the base and type; counts above a bound that cuts are cut and shown.
void CNumericalInputGeneralPPage::ApplyRanges()
{
    const NumInputDigitLimits limits = Limits();
    GeneralPageSteps::SetSpinRange(*this, IDC_NUMIN_DIGITS_SPIN, 1, limits.digits);
    GeneralPageSteps::SetSpinRange(*this, IDC_NUMIN_PLACES_SPIN, 1, limits.places);
    // A count above the bound is cut only where the limits ask for it. Otherwise it stays in the
    // field until a spin step pulls it back or CheckDigits refuses it.
    if (limits.cutsDigits && GeneralPageSteps::NumberOf(*this, IDC_NUMIN_DIGITS) > limits.digits)
        GeneralPageSteps::SetNumber(*this, IDC_NUMIN_DIGITS, limits.digits);
    if (limits.cutsPlaces && GeneralPageSteps::NumberOf(*this, IDC_NUMIN_PLACES) > limits.places)
        GeneralPageSteps::SetNumber(*this, IDC_NUMIN_PLACES, limits.places);
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_D}, limits.takesOptionD);
}

void CNumericalInputGeneralPPage::DecimalPointRule()
{
    // With the point off the places are disabled and set to 1, so a higher count entered before
    // does not return when the point is switched on again.
    const bool on = GeneralPageSteps::IsChecked(*this, IDC_NUMIN_DECIMAL_POINT);
    GeneralPageSteps::Enable(*this,
                             {IDC_NUMIN_PLACES, IDC_NUMIN_PLACES_SPIN, IDC_NUMIN_PLACES_LABEL, IDC_NUMIN_DECIMAL_OPTION,
                              IDC_NUMIN_DECIMAL_OPTION_LABEL},
                             on);
    if (!on)
        ::SetDlgItemTextA(m_hWnd, IDC_NUMIN_PLACES, "1");
}

// Sets screen number, corner and options A and B by the chosen keypad kind. It also runs when
// base, view or input mode change, so it has to give the same result when nothing about the keypad
// has changed.
void CNumericalInputGeneralPPage::KeypadKindRule()
{
    const int32_t kind = SelectedKeypadKind();
    if (kind < 0)
        return;
    const std::initializer_list<int> position = {IDC_NUMIN_KEYPAD_X, IDC_NUMIN_KEYPAD_X_SPIN, IDC_NUMIN_KEYPAD_Y,
                                                 IDC_NUMIN_KEYPAD_Y_SPIN};
    if (kind == kNoKeypad)
    {
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_KEYPAD_SCREEN, IDC_NUMIN_KEYPAD_SCREEN_SPIN}, false);
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_A}, true);
        // Without a keypad option A is ticked by default, and OptionARule then disables B and C.
        // Code that wants another state has to set it after this call.
        GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_A, true);
        GeneralPageSteps::Enable(*this, position, false);
        OptionARule();
    }
    else
    {
        GeneralPageSteps::Enable(*this, position, true);
        if (kind == kFixedKeypad)
        {
            // The number follows the base and is written again on each call, so changing the base
            // also changes the keypad shown. The controls are disabled below, as the number is not
            // the user's to choose.
            GeneralPageSteps::SetNumber(*this, IDC_NUMIN_KEYPAD_SCREEN, Hexadecimal() ? kHexadecimalKeypad : kDecimalKeypad);
            // the Format page's second colour off
            if (kind != m_previousKind && Input() != nullptr)
                Input()->m_SecondColourOff = 1;
        }
        else
            GeneralPageSteps::Enable(*this, {IDC_NUMIN_KEYPAD_SCREEN, IDC_NUMIN_KEYPAD_SCREEN_SPIN}, true);
        // For a kind with a keypad this unticks and disables option A. Option B is enabled after
        // it, since with a nonzero input mode OptionARule disables B as well.
        OptionARule();
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_B}, true);
        if (kind == kFixedKeypad)
            GeneralPageSteps::Enable(*this, {IDC_NUMIN_KEYPAD_SCREEN, IDC_NUMIN_KEYPAD_SCREEN_SPIN}, false);
    }
    // Remembered last: the comparison above needs the kind from before this call, so that the
    // second colour is switched off only on the change to the fixed keypad and not again on later
    // calls.
    m_previousKind = kind;
}

void CNumericalInputGeneralPPage::InputModeRule()
{
    const int position = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_INPUT_MODE, CB_GETCURSEL, 0, 0));
    m_inputMode = InputModeAt(position);
    // The mode goes into the record here, not in Save, so this step must not be dropped. A series
    // without the mode list leaves the record's value alone.
    if (Input() != nullptr && DialogLibraryState::Series().numericInputModes)
        Input()->InputMode() = static_cast<uint32_t>(m_inputMode);
    if (m_inputMode == 0)
    {
        // Back in mode 0 the counts start from the type's defaults, since the ten digits of the
        // other modes say nothing about the type.
        DataTypeChanged();
        DecimalPointRule();
        EnableAll(true);
        return;
    }
    // The other modes fix the digits at 10, allow 1 to 10, and close the remaining settings.
    GeneralPageSteps::SetSpinRange(*this, IDC_NUMIN_DIGITS_SPIN, 1, kModeDigits);
    GeneralPageSteps::SetNumber(*this, IDC_NUMIN_DIGITS, kModeDigits);
    EnableAll(false);
}

// Switches the settings that depend on the input mode. The name, the mode list itself and the
// digit count with its spin are not in the group and stay usable.
void CNumericalInputGeneralPPage::EnableAll(bool enable)
{
    GeneralPageSteps::Enable(*this,
                             {IDC_NUMIN_DECIMAL_OPTION, IDC_NUMIN_DECIMAL, IDC_NUMIN_HEXADECIMAL, IDC_NUMIN_DATA_TYPE,
                              IDC_NUMIN_DECIMAL_POINT, IDC_NUMIN_OPTION_E, IDC_NUMIN_KEYPAD_SCREEN,
                              IDC_NUMIN_KEYPAD_SCREEN_SPIN, IDC_NUMIN_KEYPAD_X, IDC_NUMIN_KEYPAD_X_SPIN, IDC_NUMIN_KEYPAD_Y,
                              IDC_NUMIN_KEYPAD_Y_SPIN, IDC_NUMIN_PLACES, IDC_NUMIN_PLACES_SPIN, IDC_NUMIN_ADDRESS,
                              IDC_NUMIN_AUX_ADDRESS, IDC_NUMIN_AUX_USED, IDC_NUMIN_AUX_BROWSE, IDC_NUMIN_PLACES_LABEL,
                              IDC_NUMIN_OPTION_A, IDC_NUMIN_OPTION_B, IDC_NUMIN_OPTION_C,
                              IDC_NUMIN_OPTION_D, IDC_NUMIN_KEYPAD_KIND, IDC_NUMIN_ADDRESS_BROWSE},
                             enable);
    // Disabling is complete at this point. After enabling, the single rules have to run, because
    // the call above also opened controls that the keypad kind, the options or the base do not
    // allow.
    if (!enable)
        return;
    KeypadKindRule();
    OptionARule();
    AuxiliaryClicked();
    // Types 4 and 5 are the BCD types. For the decimal base DecimalSetup below sets this control
    // again through ApplyRanges, from the limits.
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_D}, m_dataType == 4 || m_dataType == 5);
    DecimalPointRule();
    if (Hexadecimal())
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_DECIMAL_POINT, IDC_NUMIN_PLACES}, false);
    else
    {
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_DECIMAL_POINT}, true);
        DecimalSetup();
    }
}

void CNumericalInputGeneralPPage::OptionARule()
{
    // A nonzero mode closes all three options. Only option A loses its tick; B and C keep theirs
    // while disabled.
    if (m_inputMode != 0)
    {
        GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_A, false);
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_A, IDC_NUMIN_OPTION_B, IDC_NUMIN_OPTION_C}, false);
        return;
    }
    const int32_t kind = SelectedKeypadKind();
    // Option A applies only without a keypad, so with either kind of keypad it is cleared and
    // closed, and B and C are open.
    if (kind == kFixedKeypad || kind == kKeypadByNumber)
    {
        GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_A, false);
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_A}, false);
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_B, IDC_NUMIN_OPTION_C}, true);
        return;
    }
    // Without a keypad option A excludes the other two: ticking it disables B and C, and clearing
    // it opens them again.
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_B, IDC_NUMIN_OPTION_C},
                             !GeneralPageSteps::IsChecked(*this, IDC_NUMIN_OPTION_A));
}

// Has the same effect on the controls as a nonzero input mode, but leaves m_inputMode unchanged.
// Clearing the box resets the counts to the type's defaults.
void CNumericalInputGeneralPPage::LegacyRule()
{
    if (GeneralPageSteps::IsChecked(*this, IDC_NUMIN_LEGACY))
    {
        GeneralPageSteps::SetSpinRange(*this, IDC_NUMIN_DIGITS_SPIN, 1, kModeDigits);
        GeneralPageSteps::SetNumber(*this, IDC_NUMIN_DIGITS, kModeDigits);
        EnableAll(false);
        return;
    }
    DataTypeChanged();
    DecimalPointRule();
    EnableAll(true);
}

// Leaves the address text alone on purpose, since other rules call this as well. Only a click by
// the user that clears the box empties the text, in OnControl.
void CNumericalInputGeneralPPage::AuxiliaryClicked()
{
    const bool on = GeneralPageSteps::IsChecked(*this, IDC_NUMIN_AUX_USED);
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_AUX_ADDRESS, IDC_NUMIN_AUX_BROWSE}, on);
}

// The controls of the view: shown in the detail view, the legacy check hidden; the enabling rules
// of the keypad kind, the input mode and options A and B.
void CNumericalInputGeneralPPage::ApplyViewControls()
{
    const bool detail = IsDetail();
    GeneralPageSteps::Show(*this,
                           {IDC_NUMIN_AUX_BROWSE, IDC_NUMIN_AUX_ADDRESS, IDC_NUMIN_AUX_USED, IDC_NUMIN_OPTION_A,
                            IDC_NUMIN_OPTION_B, IDC_NUMIN_OPTION_C, IDC_NUMIN_DECIMAL_OPTION, IDC_NUMIN_DECIMAL_OPTION_LABEL},
                           detail);
    GeneralPageSteps::Show(*this, {IDC_NUMIN_LEGACY}, false);
    KeypadKindRule();
    // The enabling run calls KeypadKindRule again, which ticks or clears option A by keypad kind.
    // The user's own tick is therefore put back below from m_savedOptionA.
    EnableAll(m_inputMode == 0);
    const bool keypadless = SelectedKeypadKind() == kNoKeypad;
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_A}, keypadless && detail && m_inputMode == 0);
    if (detail)
    {
        GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_A, m_savedOptionA);
        OptionARule();
    }
    // Comes last because the rules before it may have enabled option B.
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_B}, keypadless && detail && m_inputMode == 1);
}

void CNumericalInputGeneralPPage::ToggleDetailedSettings()
{
    // The tick is saved before the view changes, because ApplyViewControls runs rules that
    // overwrite it. Leaving and re-entering the detail view thus brings the user's choice back.
    if (IsDetail())
        m_savedOptionA = GeneralPageSteps::IsChecked(*this, IDC_NUMIN_OPTION_A);
    // The returned value is the new view and goes into the record at once, where the other pages
    // can find it.
    const int detail = ToggleView();
    if (Input() != nullptr)
        Input()->m_CommentFlag = static_cast<uint32_t>(detail);
    ApplyViewControls();
}

bool CNumericalInputGeneralPPage::OnControl(int id, int code)
{
    // The sheet's extra button and Apply are recognised by their id alone; the controls below also
    // need the right notification code, so that for example a focus change in a list does not run
    // its rule.
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleDetailedSettings();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code == BN_CLICKED && id == IDC_NUMIN_DECIMAL)
        DecimalSetup();
    else if (code == BN_CLICKED && id == IDC_NUMIN_HEXADECIMAL)
        HexadecimalSetup();
    else if (code == CBN_SELCHANGE && id == IDC_NUMIN_DATA_TYPE)
        DataTypeChanged();
    else if (code == BN_CLICKED && id == IDC_NUMIN_DECIMAL_POINT)
        DecimalPointRule();
    else if (code == CBN_SELCHANGE && id == IDC_NUMIN_KEYPAD_KIND)
        KeypadKindRule();
    else if (code == CBN_SELCHANGE && id == IDC_NUMIN_INPUT_MODE)
        InputModeRule();
    else if (code == BN_CLICKED && id == IDC_NUMIN_OPTION_A)
        OptionARule();
    else if (code == BN_CLICKED && id == IDC_NUMIN_LEGACY)
        LegacyRule();
    else if (code == BN_CLICKED && id == IDC_NUMIN_AUX_USED)
    {
        // The address is emptied only on the user's click. The rule itself also runs while the
        // page is being filled, when the text must survive.
        AuxiliaryClicked();
        if (!GeneralPageSteps::IsChecked(*this, IDC_NUMIN_AUX_USED))
            ::SetDlgItemTextA(m_hWnd, IDC_NUMIN_AUX_ADDRESS, "");
    }
    else if (code == BN_CLICKED && id == IDC_NUMIN_ADDRESS_BROWSE)
        Browse(kInputField);
    else if (code == BN_CLICKED && id == IDC_NUMIN_AUX_BROWSE)
        Browse(kAuxiliaryField);
    else
        return false;
    // True marks the command as handled; a control not listed above leaves with false.
    return true;
}

BOOL CNumericalInputGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // UDN_DELTAPOS comes before the spin moves, and a nonzero result stops the move. The screen
    // and corner spins are stepped here entirely; for the digit and place spins the move is
    // stopped only to correct a count out of range.
    if (header != nullptr && header->code == UDN_DELTAPOS && Input() != nullptr)
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        switch (header->idFrom)
        {
        case IDC_NUMIN_KEYPAD_SCREEN_SPIN:
            *pResult = StepBounded(IDC_NUMIN_KEYPAD_SCREEN, delta, 1, m_highestPopup);
            return TRUE;
        case IDC_NUMIN_KEYPAD_X_SPIN:
            *pResult = StepBounded(IDC_NUMIN_KEYPAD_X, delta, 0, m_screenSize[0] - 1);
            return TRUE;
        case IDC_NUMIN_KEYPAD_Y_SPIN:
            *pResult = StepBounded(IDC_NUMIN_KEYPAD_Y, delta, 0, m_screenSize[1] - 1);
            return TRUE;
        case IDC_NUMIN_DIGITS_SPIN:
            *pResult = StepDigits(IDC_NUMIN_DIGITS, IDC_NUMIN_DIGITS_SPIN);
            return TRUE;
        case IDC_NUMIN_PLACES_SPIN:
            *pResult = StepDigits(IDC_NUMIN_PLACES, IDC_NUMIN_PLACES_SPIN);
            return TRUE;
        default:
            break;
        }
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

// The field's number stepped within its bounds; the spin's own step is suppressed.
LRESULT CNumericalInputGeneralPPage::StepBounded(int editId, int delta, int lowest, int highest)
{
    int value = GeneralPageSteps::NumberOf(*this, editId) + delta;
    // The upper bound is applied first, so the lower one wins if they cross: with a screen width
    // of 0 the highest X is -1 and the result is 0. At a width of 640 a step up from 639 stays at
    // 639.
    value = value > highest ? highest : value;
    value = value < lowest ? lowest : value;
    GeneralPageSteps::SetNumber(*this, editId, value);
    return 1;
}

// A count outside its spin's range is put back to the nearer bound instead of stepping.
LRESULT CNumericalInputGeneralPPage::StepDigits(int editId, int spinId)
{
    int lowest = 0;
    int highest = 0;
    ::SendDlgItemMessageA(m_hWnd, spinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
    const int value = GeneralPageSteps::NumberOf(*this, editId);
    if (value > highest || value < lowest)
    {
        // With a range of 1 to 10 a typed 25 becomes 10 and a typed 0 becomes 1, and this click
        // does not step any further. A count within the range returns 0 and leaves the step to the
        // spin.
        GeneralPageSteps::SetNumber(*this, editId, value > highest ? highest : lowest);
        return 1;
    }
    return 0;
}

BOOL CNumericalInputGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    if (Input() == nullptr)
        return TRUE;
    // The view is asked for again on each activation, so the detail controls follow its current
    // state.
    const bool detail = IsDetail();
    GeneralPageSteps::Show(*this,
                           {IDC_NUMIN_AUX_BROWSE, IDC_NUMIN_AUX_ADDRESS, IDC_NUMIN_AUX_USED, IDC_NUMIN_OPTION_A,
                            IDC_NUMIN_OPTION_B, IDC_NUMIN_OPTION_C},
                           detail);
    GeneralPageSteps::Show(*this, {IDC_NUMIN_LEGACY}, false);
    if (!detail)
        GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_B, IDC_NUMIN_OPTION_C}, false);
    GeneralPageSteps::Enable(*this, {IDC_NUMIN_OPTION_A},
                             SelectedKeypadKind() == kNoKeypad && detail &&
                                 !GeneralPageSteps::IsChecked(*this, IDC_NUMIN_LEGACY) && m_inputMode == 0);
    // The tick comes from the record. OnKillActive stores it there in the detail view; in the
    // simple view the record keeps the value it had.
    GeneralPageSteps::Check(*this, IDC_NUMIN_OPTION_A, Input()->OptionFlagA() != 0);
    return TRUE;
}

// What the Format page reads from the record while it is active.
BOOL CNumericalInputGeneralPPage::OnKillActive()
{
    NumInputRecord* input = Input();
    if (input != nullptr)
    {
        const bool detail = IsDetail();
        input->m_KeypadKind = static_cast<uint32_t>(SelectedKeypadKind());
        input->m_CommentFlag = detail ? 1 : 0;
        // In the simple view these controls are hidden and their state says nothing, so the
        // record's values are left as they are.
        if (detail)
        {
            input->m_InputFlag = GeneralPageSteps::IsChecked(*this, IDC_NUMIN_LEGACY) ? 1 : 0;
            input->OptionFlagA() = GeneralPageSteps::IsChecked(*this, IDC_NUMIN_OPTION_A) ? 1 : 0;
        }
        input->m_DigitCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMIN_DIGITS));
        // Starts from an input without a decimal point; the block below overrides this for a
        // decimal input with the point ticked. The count for no point is 0 here, while Save stores
        // 1.
        input->m_DecimalCount = 0;
        input->Flag3110() = 0;
        if (!Hexadecimal() && GeneralPageSteps::IsChecked(*this, IDC_NUMIN_DECIMAL_POINT) &&
            !GeneralPageSteps::IsChecked(*this, IDC_NUMIN_LEGACY))
        {
            input->m_DecimalCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMIN_PLACES));
            input->Flag3110() = 1;
        }
        input->DataKind() = static_cast<uint32_t>(m_dataType);
        input->NumberBase() = Hexadecimal() ? 1 : 0;
    }
    RefreshExtraButton();
    return TRUE;
}

// Only mode 1 clears anything; modes 2 and 3 leave the record alone. It removes the addresses,
// both limits and the trigger condition. The record is not tested for null, so callers have to do
// that first.
void CNumericalInputGeneralPPage::ClearForInputMode()
{
    NumInputRecord* input = Input();
    if (m_inputMode != 1)
        return;
    input->Address3004() = 0;
    input->m_ReferenceHandle = 0;
    input->FirstLimitEnabled() = 0;
    input->SecondLimitEnabled() = 0;
    input->LimitMode() = 0;
    input->FirstLimitAddress() = 0;
    input->SecondLimitAddress() = 0;
    // The same 0 to 100 range that ResetDetailSettings uses as its default.
    input->SetLimitValues(0.0, 100.0);
    input->m_Trigger.m_ConditionKind = 0;
    input->m_Trigger.m_ModeWord = 0;
    input->m_Trigger.m_ConditionNumbers[0] = 0;
}

// What only the detail view sets goes back to its defaults.
void CNumericalInputGeneralPPage::ResetDetailSettings()
{
    NumInputRecord* input = Input();
    // The controls are cleared along with the record, so that a later Save does not write the old
    // address back.
    GeneralPageSteps::Check(*this, IDC_NUMIN_AUX_USED, false);
    ::SetDlgItemTextA(m_hWnd, IDC_NUMIN_AUX_ADDRESS, "");
    input->OptionsCheckFlag() = 0;
    input->m_LabelFlag = 0; // the Format page's message: shown, size, number
    input->m_LabelByte = 1;
    input->m_LabelMessageNumber = 1;
    input->m_ReferenceHandle = 0;
    GeneralPageSteps::ResetDetailTrigger(input->m_Trigger);
    input->m_InputFlag = 0;
    input->m_FirstUserGroup = 0;
    input->m_SecondUserGroup = 0;
    input->FirstLimitEnabled() = 0;
    input->SecondLimitEnabled() = 0;
    input->SetLimitValues(0.0, 100.0);
    input->LimitMode() = 0;
    input->FirstLimitAddress() = 0;
    input->FirstColour() = 0; // the Format page's colours and second colour off
    input->m_SecondColour = 0xFF0000;
    input->m_SecondColourOff = 0;
    // Save writes options A, B and C into these three places, so the default is A and B off and C
    // on.
    input->m_field13 = {0, 0, 1};
    input->Flag3170() = 0;
    // Brings this page to the front after the reset; a page without a sheet skips this.
    if (m_sheet != nullptr)
        m_sheet->SetActivePage(this);
}

void CNumericalInputGeneralPPage::Refuse(int editId, const CString& message)
{
    // The check may run while another page is in front. This page has to be visible before the
    // message and the focus change, or the user would not see the field in question.
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, editId);
}

bool CNumericalInputGeneralPPage::CheckKeypadScreen()
{
    // The fixed keypads 3001 and 3002 are the panel's own and lie above the popup screens' range:
    // only a number the user chose is checked.
    if (SelectedKeypadKind() != kKeypadByNumber)
        return true;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_NUMIN_KEYPAD_SCREEN);
    int32_t number = GeneralPageSteps::NumberOf(*this, IDC_NUMIN_KEYPAD_SCREEN);
    // An empty field is tested on its text, as the number alone does not show that nothing was
    // entered.
    if (text.IsEmpty() || number < 1 || number > m_highestPopup)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_SCREEN_NUMBER_RANGE), 1, static_cast<int>(m_highestPopup));
        Refuse(IDC_NUMIN_KEYPAD_SCREEN, message);
        return false;
    }
    // The screen list answers 1 when a popup screen has the number, which it leaves as it was.
    if (SendToProjectManager(WM_PM_SCREEN_NUMBER_EXISTS, kPopupScreens, reinterpret_cast<LPARAM>(&number)) != 0)
        return true;
    // Answering no accepts the number although no such screen exists: the focus goes to the field,
    // but the check passes. Answering yes passes only if the screen is really created.
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_KEYPAD_SCREEN_MISSING), nullptr, MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
    {
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_NUMIN_KEYPAD_SCREEN));
        return true;
    }
    // only a screen the project manager made passes: a cancelled screen sheet answers 2
    return SendToProjectManager(WM_PM_NEW_SCREEN, kNewKeypadScreen, number) == kScreenMade;
}

// A keypad corner: a decimal integer from 0 to the screen's last dot, on the series' grid of popup
// positions (a series whose popups lie anywhere has a step of 1).
bool CNumericalInputGeneralPPage::CheckCoordinate(int editId, int highest, int messageNumber, int gridMessageNumber)
{
    const CString text = GeneralPageSteps::TextOf(*this, editId);
    const int value = GeneralPageSteps::NumberOf(*this, editId);
    if (text.IsEmpty() || !WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) || value < 0 || value > highest)
    {
        CString message;
        message.Format(MessageText(messageNumber), 0, highest);
        Refuse(editId, message);
        return false;
    }
    // A step of 0 or 1 ends the check before the division, which also avoids dividing by zero.
    // With a step of 8, a position of 16 is accepted and 12 is refused, as 12 % 8 is 4.
    const int step = DialogLibraryState::Series().popupPositionStep;
    if (step <= 1 || value % step == 0)
        return true;
    Refuse(editId, MessageText(gridMessageNumber));
    return false;
}

bool CNumericalInputGeneralPPage::CheckDigits()
{
    // Reads the bounds from the spin control, so whatever ApplyRanges or the input mode last set
    // there is what counts. The value is handed back even when the test fails.
    const auto inRange = [this](int editId, int spinId, int& value) {
        int lowest = 0;
        int highest = 0;
        ::SendDlgItemMessageA(m_hWnd, spinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
        const CString text = GeneralPageSteps::TextOf(*this, editId);
        value = GeneralPageSteps::NumberOf(*this, editId);
        return !text.IsEmpty() && WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) && value >= lowest &&
               value <= highest;
    };
    int digits = 0;
    if (!inRange(IDC_NUMIN_DIGITS, IDC_NUMIN_DIGITS_SPIN, digits))
    {
        // a bad digit count ends the check: the places are judged against a count that holds
        Refuse(IDC_NUMIN_DIGITS, MessageText(TXT_MSG_DIGIT_COUNT_INVALID));
        return false;
    }
    // Places are judged only for a decimal input whose place spin is enabled, that is, when the
    // decimal point is in use.
    if (Hexadecimal() || !GeneralPageSteps::IsEnabled(*this, IDC_NUMIN_PLACES_SPIN))
        return true;
    int places = 0;
    // Normally the places may not outnumber the digits: 4 digits with 5 places are refused. For
    // some types, depending on the project option, the digit table lifts this rule, and only the
    // spin's range applies.
    const bool mayExceed = NumInputDigitTable::PlacesMayExceedDigits(m_dataType, m_projectOption != 0);
    if (inRange(IDC_NUMIN_PLACES, IDC_NUMIN_PLACES_SPIN, places) && (mayExceed || places <= digits))
        return true;
    Refuse(IDC_NUMIN_PLACES, MessageText(TXT_MSG_DECIMAL_PLACES_INVALID));
    return false;
}

// Checks the entries one after the other and stops at the first refusal, so the user sees one
// message at a time. The entries themselves are written to the record by Save, not here.
BOOL CNumericalInputGeneralPPage::OnApply()
{
    NumInputRecord* input = Input();
    if (input == nullptr)
        return TRUE;
    // With a nonzero mode the keypad, digit and address checks are skipped, since the controls
    // behind them are closed. The input address is emptied, and only the question about the simple
    // view remains.
    if (m_inputMode >= 1 && m_inputMode <= 3)
    {
        ClearForInputMode();
        ::SetDlgItemTextA(m_hWnd, IDC_NUMIN_ADDRESS, "");
        m_addressEdit.ModifyStyle(0, ES_UPPERCASE);
        return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
    }
    if (!CheckKeypadScreen())
        return FALSE;
    // without the panel's size from the project database there is no range to hold the corner to
    if (m_screenSize[0] > 0 && m_screenSize[1] > 0 && GeneralPageSteps::IsEnabled(*this, IDC_NUMIN_KEYPAD_X) && GeneralPageSteps::IsEnabled(*this, IDC_NUMIN_KEYPAD_X_SPIN) &&
        GeneralPageSteps::IsEnabled(*this, IDC_NUMIN_KEYPAD_Y) && GeneralPageSteps::IsEnabled(*this, IDC_NUMIN_KEYPAD_Y_SPIN) &&
        (!CheckCoordinate(IDC_NUMIN_KEYPAD_X, m_screenSize[0] - 1, TXT_MSG_POSITION_X_RANGE, TXT_MSG_ALOG_POPUP_X_STEP) ||
         !CheckCoordinate(IDC_NUMIN_KEYPAD_Y, m_screenSize[1] - 1, TXT_MSG_POSITION_Y_RANGE, TXT_MSG_ALOG_POPUP_Y_STEP)))
        return FALSE;
    // Digits are judged before the address, and both before the confirmation below. That
    // confirmation may reset the detail settings in the record, which should not happen for
    // entries that are then refused.
    if (!CheckDigits() || !CheckAddress(kInputField))
        return FALSE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    // The auxiliary address is checked after the confirmation, because in the simple view it is
    // not used and must not block the apply.
    if (IsDetail() && GeneralPageSteps::IsChecked(*this, IDC_NUMIN_AUX_USED) && !CheckAddress(kAuxiliaryField))
        return FALSE;
    return TRUE;
}

// Writes the whole page in two parts: first what both views share, then what only the detail view
// sets. It checks nothing, so the values are taken as OnApply left them.
void CNumericalInputGeneralPPage::Save()
{
    NumInputRecord* input = Input();
    if (input == nullptr)
        return;
    const auto checked = [this](int id) { return GeneralPageSteps::IsChecked(*this, id) ? 1u : 0u; };
    input->m_KindName = GeneralPageSteps::TextOf(*this, IDC_NUMIN_NAME);
    input->m_KeypadKind = static_cast<uint32_t>(SelectedKeypadKind());
    input->Flag3227() = checked(IDC_NUMIN_OPTION_D);
    input->m_KeypadScreenNumber = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMIN_KEYPAD_SCREEN));
    input->m_field2[0] = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMIN_KEYPAD_X));
    input->m_field2[1] = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMIN_KEYPAD_Y));
    input->NumberBase() = Hexadecimal() ? 1 : 0;
    input->DataKind() = static_cast<uint32_t>(m_dataType);
    input->m_DigitCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMIN_DIGITS));
    // The place count is 1 and the point flag 0 unless the block below finds a decimal input in
    // mode 0 with the point ticked.
    input->m_DecimalCount = 1;
    input->Flag3110() = 0;
    if (!Hexadecimal() && checked(IDC_NUMIN_DECIMAL_POINT) == 1 && m_inputMode == 0)
    {
        input->m_DecimalCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMIN_PLACES));
        input->Flag3110() = 1;
    }
    input->Flag3111() = checked(IDC_NUMIN_OPTION_E);
    input->Address3004() = StoreAddress(kInputField);
    // The simple view returns here, so the detail fields below keep what the record holds or what
    // ResetDetailSettings put there. Only the decimal option and the view flag are reset.
    if (!IsDetail())
    {
        input->Style5205() = 0;
        input->m_CommentFlag = 0;
        return;
    }
    // The auxiliary address counts only in input mode 0; otherwise its flag and handle are stored
    // as 0, even if the box is still ticked.
    const bool auxiliary = checked(IDC_NUMIN_AUX_USED) == 1 && m_inputMode == 0;
    input->Flag3170() = auxiliary ? 1 : 0;
    input->m_ReferenceHandle = auxiliary ? StoreAddress(kAuxiliaryField) : 0;
    input->m_InputFlag = checked(IDC_NUMIN_LEGACY);
    // Has to follow the two address assignments above, because in mode 1 it sets both handles back
    // to 0.
    ClearForInputMode();
    input->m_field13 = {static_cast<int32_t>(checked(IDC_NUMIN_OPTION_A)), static_cast<int32_t>(checked(IDC_NUMIN_OPTION_B)),
                        static_cast<int32_t>(checked(IDC_NUMIN_OPTION_C))};
    const LRESULT option = ::SendDlgItemMessageA(m_hWnd, IDC_NUMIN_DECIMAL_OPTION, CB_GETCURSEL, 0, 0);
    // A list without a selection returns -1, which is stored as 0, the first entry.
    input->Style5205() = option >= 0 ? static_cast<uint32_t>(option) : 0;
    input->m_CommentFlag = 1;
}

void CNumericalInputGeneralPPage::CommitToRecord()
{
    Save();
}

void CNumericalInputGeneralPPage::OnOK()
{
    // The record is written before the base class handles the OK, while the page's controls still
    // hold the entries.
    Save();
    CPartGeneralPage::OnOK();
}

// The pointer must refer to a NumInputRecord, since the cast is unchecked. The page is created
// with new and handed to the caller.
CPropertyPage* __cdecl CreateNumericalInputGeneralPage(void* record)
{
    return new CNumericalInputGeneralPPage(static_cast<NumInputRecord*>(record));
}
