/*
 * Edits the lower and upper limits of a data part, given as constants or as device addresses,
 * together with the data-over address and option. m_mode (0 constants, 1 addresses) decides which
 * texts are loaded, which button stands beside each limit, and which checks and stores run.
 * OnInitDialog fills the controls; the first OnSetActive, and a later one after a change of data
 * type, sets the value range and reloads them. OnKillActive checks the page and then writes the
 * record, keeping tag names as text, while SaveForOk turns the texts into address handles.
 */
#include "CommonPages/CCommonDataOverPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Frame/DialogLibraryState.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CCommonDataOverPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonDataOverPPage, CPartPropertyPage)
    ON_COMMAND(IDC_DATAOVER_LOWER_ON, OnLowerLimit)
    ON_COMMAND(IDC_DATAOVER_UPPER_ON, OnUpperLimit)
    ON_COMMAND(IDC_DATAOVER_ADDRESS_ON, OnDataOverAddress)
    ON_COMMAND(IDC_DATAOVER_ADDRESS_BROWSE, OnBrowseDataOver)
    ON_COMMAND(IDC_DATAOVER_LOWER_BROWSE, OnBrowseLower)
    ON_COMMAND(IDC_DATAOVER_UPPER_BROWSE, OnBrowseUpper)
    ON_COMMAND(IDC_DATAOVER_CONSTANTS, OnConstants)
    ON_COMMAND(IDC_DATAOVER_ADDRESSES, OnAddresses)
END_MESSAGE_MAP()
// clang-format on

using Steps = GeneralPageSteps;

namespace
{
// Values of the record's m_TypeCode; they decide which controls the page offers and which address
// kind it uses.
constexpr int32_t kNumericInput = 507;
constexpr int32_t kNumericDisplay = 515;
constexpr int32_t kBarGraph = 516;
constexpr int32_t kTrendChart = 517;
// The project's tag kind for which this page keeps address texts as tag names.
constexpr int32_t kTagNameFileKind = 2;
constexpr int kLimitTextLength = 256;
constexpr int kTrendChartTextLength = 15;
// The label that follows the numeric input's input mode.
constexpr int kInputModeLabel = -1;

bool HexAccepted(const CString& text)
{
    // Starts at 1, so the text counts as valid unless the hub writes 0.
    int32_t valid = 1;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_HEX, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    return valid != 0;
}
} // namespace

// These two tables let one routine serve both limits; the first member tells the record accessors
// which side to return.
const CCommonDataOverPPage::Limit CCommonDataOverPPage::kLower = {false, IDC_DATAOVER_LOWER_ON, IDC_DATAOVER_LOWER,
                                                                  IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_LOWER_BROWSE};
const CCommonDataOverPPage::Limit CCommonDataOverPPage::kUpper = {true, IDC_DATAOVER_UPPER_ON, IDC_DATAOVER_UPPER,
                                                                  IDC_DATAOVER_UPPER_SPIN, IDC_DATAOVER_UPPER_BROWSE};

// Needed by run-time class creation, which makes the page without arguments and so without a
// record.
CCommonDataOverPPage::CCommonDataOverPPage() : CPartPropertyPage(IDD_SEVA_DATA_OVER_PAGE, nullptr) {}

CCommonDataOverPPage::CCommonDataOverPPage(DataPartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_DATA_OVER_PAGE, record)
{
}

CCommonDataOverPPage::~CCommonDataOverPPage() = default;

// --- the record's kind ---

int32_t CCommonDataOverPPage::TypeCode() const
{
    // Type 0, given for a page without a record, matches none of the known kinds, so every kind
    // test answers false there.
    return Data() != nullptr ? Data()->m_TypeCode : 0;
}

bool CCommonDataOverPPage::IsNumericInput() const
{
    return TypeCode() == kNumericInput;
}

bool CCommonDataOverPPage::IsTrendChart() const
{
    return TypeCode() == kTrendChart;
}

bool CCommonDataOverPPage::HasDataOverAddress() const
{
    return TypeCode() == kNumericDisplay || TypeCode() == kBarGraph;
}

bool CCommonDataOverPPage::InputModeSwitchesOff() const
{
    if (!IsNumericInput())
        return false;
    // The type test above must come first, because the cast holds only for a numeric input's
    // record.
    const uint32_t mode = static_cast<NumInputRecord*>(Data())->InputMode();
    return mode >= 1 && mode <= 3;
}

bool CCommonDataOverPPage::InputExcluded() const
{
    return Data() != nullptr && Data()->m_InputFlag == 1;
}

int CCommonDataOverPPage::DataOverKind() const
{
    // Numeric input, numeric display and bar graph share one address kind; any other type uses the
    // second.
    return IsNumericInput() || HasDataOverAddress() ? kNumericDataOverKind : kOtherDataOverKind;
}

uint32_t CCommonDataOverPPage::NumberFormat() const
{
    // Needs a record, as there is no fallback value like the one in TypeCode.
    return Data()->NumberFormat();
}

uint32_t CCommonDataOverPPage::DataType() const
{
    return Data()->DataType();
}

// A build without tag addresses validates every address alike, whatever the project names.
int32_t CCommonDataOverPPage::ProjectTagFileKind() const
{
    if (!DialogLibraryState::Series().addressTags)
        return 0;
    // The project manager is asked on every call; m_tagFileKind keeps an answer for
    // IsTagNameProject.
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return static_cast<int32_t>(settings.m_TagProtocolKind);
}

bool CCommonDataOverPPage::IsTagNameProject() const
{
    return m_tagFileKind == kTagNameFileKind;
}

// This accessor and the next two return references into the record, so an assignment through them
// changes the record at once.
uint32_t& CCommonDataOverPPage::LimitOn(const Limit& limit) const
{
    return limit.upper ? Data()->UpperLimitOn() : Data()->LowerLimitOn();
}

uint32_t& CCommonDataOverPPage::LimitAddress(const Limit& limit) const
{
    return limit.upper ? Data()->UpperLimitHandle() : Data()->LowerLimitHandle();
}

CString& CCommonDataOverPPage::LimitTagText(const Limit& limit) const
{
    return limit.upper ? Data()->UpperLimitTagText() : Data()->LowerLimitTagText();
}

// --- opening and activation ---

BOOL CCommonDataOverPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // The edits are attached before ApplyImeSetting is handed them, and also when the page has no
    // record.
    m_lowerEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_DATAOVER_LOWER));
    m_upperEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_DATAOVER_UPPER));
    m_dataOverEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_DATAOVER_ADDRESS));
    // A single entry with increment 1 keeps a held arrow at one unit a step; the control's default
    // table would speed up.
    UDACCEL acceleration = {1, 1};
    for (int spin : {IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&acceleration));
    if (Data() == nullptr)
        return TRUE;
    // Has to be known before an address is loaded, since LoadAddress chooses between tag name and
    // handle text by it.
    m_tagFileKind = ProjectTagFileKind();
    Steps::Check(*this, IDC_DATAOVER_LOWER_ON, Data()->LowerLimitOn() != 0);
    Steps::Check(*this, IDC_DATAOVER_UPPER_ON, Data()->UpperLimitOn() != 0);
    Steps::Check(*this, IDC_DATAOVER_ADDRESS_ON, Data()->DataOverAddressOn() != 0);
    Steps::Check(*this, IDC_DATAOVER_OPTION, Data()->DataOverOption() != 0);
    // The dependent controls start disabled; LoadChecks then enables those whose check allows it.
    Steps::Enable(*this,
                  {IDC_DATAOVER_LOWER, IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER, IDC_DATAOVER_UPPER_SPIN,
                   IDC_DATAOVER_ADDRESS_ON, IDC_DATAOVER_OPTION, IDC_DATAOVER_ADDRESS, IDC_DATAOVER_ADDRESS_BROWSE,
                   IDC_DATAOVER_ADDRESS_LABEL},
                  false);
    // A stored source other than 1 opens as constants. The mode must be set before LoadChecks,
    // which enables either the spin or the browse button according to it.
    m_mode = Data()->LimitSource() == 1 ? 1 : 0;
    m_lastType = DataType();
    Steps::Check(*this, IDC_DATAOVER_CONSTANTS, m_mode == 0);
    Steps::Check(*this, IDC_DATAOVER_ADDRESSES, m_mode == 1);
    Steps::Show(*this, {IDC_DATAOVER_LOWER_BROWSE, IDC_DATAOVER_UPPER_BROWSE}, m_mode == 1);
    Steps::Show(*this, {IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER_SPIN}, m_mode == 0);
    LoadChecks();
    Steps::ApplyImeSetting({&m_lowerEdit, &m_upperEdit, &m_dataOverEdit});
    if (Data()->DataOverAddressOn() != 0)
        LoadDataOverAddress();
    if (IsNumericInput())
        Steps::Show(*this, {IDC_DATAOVER_OPTION}, false);
    if (m_mode == 0)
        LoadConstants();
    else
        LoadAddresses();
    // Makes the first OnSetActive run ResetRange, which fills m_range for the data type.
    m_firstActivation = true;
    // A trend chart cannot be switched to addresses and shows no data-over controls; its limit
    // texts are held to 15 characters instead of 256.
    if (IsTrendChart())
    {
        Steps::Enable(*this, {IDC_DATAOVER_ADDRESSES}, false);
        Steps::Show(*this,
                    {IDC_DATAOVER_OPTION_LABEL, IDC_DATAOVER_OPTION, IDC_DATAOVER_ADDRESS_ON, IDC_DATAOVER_ADDRESS_LABEL,
                     IDC_DATAOVER_ADDRESS, IDC_DATAOVER_ADDRESS_BROWSE},
                    false);
    }
    const int length = IsTrendChart() ? kTrendChartTextLength : kLimitTextLength;
    for (int edit : {IDC_DATAOVER_LOWER, IDC_DATAOVER_UPPER})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, length, 0);
    return TRUE;
}

// The limits' controls follow their checks; the data-over check and option are offered while a limit
// is on; the numeric input's option label too.
void CCommonDataOverPPage::LoadChecks()
{
    const bool lower = Steps::IsChecked(*this, IDC_DATAOVER_LOWER_ON);
    const bool upper = Steps::IsChecked(*this, IDC_DATAOVER_UPPER_ON);
    EnableLimit(kLower, lower);
    EnableLimit(kUpper, upper);
    // Both kinds leave before the data-over controls are enabled: a trend chart has them hidden,
    // and a numeric input gets them from ApplyInputMode on activation.
    if (IsNumericInput() || IsTrendChart())
    {
        if (IsNumericInput())
            Steps::Enable(*this, {IDC_DATAOVER_OPTION_LABEL}, lower || upper);
        return;
    }
    Steps::Enable(*this, {IDC_DATAOVER_ADDRESS_ON, IDC_DATAOVER_OPTION}, lower || upper);
    EnableDataOverControls();
}

void CCommonDataOverPPage::EnableLimit(const Limit& limit, bool on)
{
    // Just the button that belongs to the current mode is touched. The hidden one keeps its old
    // state, so a change of mode has to set it when showing it.
    Steps::Enable(*this, {limit.edit, m_mode == 0 ? limit.spin : limit.browse}, on);
}

void CCommonDataOverPPage::EnableDataOverControls()
{
    // The check alone is not enough: a record that takes no input, or a numeric input in mode 1 to
    // 3, keeps the address field disabled.
    const bool on = Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) && !InputExcluded() && !InputModeSwitchesOff();
    Steps::Enable(*this, {IDC_DATAOVER_ADDRESS, IDC_DATAOVER_ADDRESS_BROWSE, IDC_DATAOVER_ADDRESS_LABEL}, on);
}

void CCommonDataOverPPage::ResetRange()
{
    // m_range must match the data type, since Step clamps to it and CheckLimitConstant tests
    // against it.
    LimitTexts::RangeOf(DataType(), m_range);
    if (m_mode == 0)
    {
        SetSpinBases();
        // Hexadecimal 64 is decimal 100, so both formats get the same upper default. In
        // OnSetActive these texts are provisional: LoadConstants replaces them right after.
        const bool hex = NumberFormat() == LimitTexts::kHexadecimal;
        ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_LOWER, "0");
        ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_UPPER, hex ? "64" : "100");
    }
    m_workValue = 0;
    m_firstActivation = false;
}

void CCommonDataOverPPage::SetSpinBases()
{
    const WPARAM base = NumberFormat() == LimitTexts::kHexadecimal ? 16 : 10;
    for (int spin : {IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETBASE, base, 0);
}

void CCommonDataOverPPage::LoadConstants()
{
    for (const Limit* limit : {&kLower, &kUpper})
    {
        CString text;
        // A limit that is off shows a stand-by text for its side and format, not the constant in
        // the record.
        if (LimitOn(*limit) == 0)
            text = LimitTexts::OffText(NumberFormat(), limit->upper);
        else
            text = LimitTexts::Loaded(limit->upper ? Data()->UpperLimitConstant() : Data()->LowerLimitConstant(),
                                      NumberFormat(), DataType(), limit->upper);
        ::SetDlgItemTextA(m_hWnd, limit->edit, text);
    }
}

void CCommonDataOverPPage::LoadAddresses()
{
    LoadAddress(IDC_DATAOVER_LOWER, Data()->LowerLimitHandle(), Data()->LowerLimitTagText(), m_lastLower);
    LoadAddress(IDC_DATAOVER_UPPER, Data()->UpperLimitHandle(), Data()->UpperLimitTagText(), m_lastUpper);
    if (HasDataOverAddress() && Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON))
        LoadDataOverAddress();
}

void CCommonDataOverPPage::LoadDataOverAddress()
{
    LoadAddress(IDC_DATAOVER_ADDRESS, Data()->DataOverAddress(), Data()->DataOverTagText(), m_lastDataOver);
}

// A tag-name project shows the name typed before; otherwise the stored address's text, or the text last
// typed when the address has none.
void CCommonDataOverPPage::LoadAddress(int editId, uint32_t handle, const CString& tagText, CString& lastText)
{
    CString text;
    if (IsTagNameProject() && !tagText.IsEmpty())
        text = tagText;
    else
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    if (text.IsEmpty())
        text = lastText;
    MarkUpperCaseWhenNoTag(editId, text);
    ::SetDlgItemTextA(m_hWnd, editId, text);
}

void CCommonDataOverPPage::MarkUpperCaseWhenNoTag(int editId, const CString& text)
{
    GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, editId, text);
}

BOOL CCommonDataOverPPage::OnSetActive()
{
    if (Data() == nullptr)
        return CPartPropertyPage::OnSetActive();
    // The data type can change on another page while this one is hidden. Range, enabling and texts
    // are then rebuilt from the record, which OnKillActive filled; with the type unchanged the
    // limit edits are not reloaded.
    if (DataType() != m_lastType || m_firstActivation)
    {
        m_lastType = DataType();
        ResetRange();
        LoadChecks();
        if (m_mode == 0)
            LoadConstants();
        else
            LoadAddresses();
    }
    // Has to follow LoadChecks, which goes by the check boxes alone and would enable the limits
    // again in input modes 1 to 3.
    if (IsNumericInput())
        ApplyInputMode();
    if (m_mode == 0)
        NormaliseConstantTexts();
    // A trend chart has these controls hidden, so it is left out even when its record has the
    // check set.
    if (Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) && !IsTrendChart())
    {
        EnableDataOverControls();
        LoadDataOverAddress();
    }
    return CPartPropertyPage::OnSetActive();
}

// Input modes 1 to 3 take no data-over settings.
void CCommonDataOverPPage::ApplyInputMode()
{
    const bool off = InputModeSwitchesOff();
    Steps::Enable(*this,
                  {IDC_DATAOVER_CONSTANTS, IDC_DATAOVER_ADDRESSES, IDC_DATAOVER_LOWER_ON, IDC_DATAOVER_UPPER_ON,
                   kInputModeLabel},
                  !off);
    if (off)
    {
        Steps::Enable(*this,
                      {IDC_DATAOVER_LOWER, IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_LOWER_BROWSE, IDC_DATAOVER_UPPER,
                       IDC_DATAOVER_UPPER_SPIN, IDC_DATAOVER_UPPER_BROWSE, IDC_DATAOVER_OPTION_LABEL,
                       IDC_DATAOVER_ADDRESS_ON, IDC_DATAOVER_OPTION, IDC_DATAOVER_ADDRESS, IDC_DATAOVER_ADDRESS_BROWSE,
                       IDC_DATAOVER_ADDRESS_LABEL},
                      false);
        return;
    }
    // For the other modes the enabling is rebuilt from the checks, because an earlier activation
    // may have disabled everything.
    const bool lower = Steps::IsChecked(*this, IDC_DATAOVER_LOWER_ON);
    const bool upper = Steps::IsChecked(*this, IDC_DATAOVER_UPPER_ON);
    Steps::Enable(*this, {IDC_DATAOVER_LOWER, IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_LOWER_BROWSE}, lower);
    Steps::Enable(*this, {IDC_DATAOVER_UPPER, IDC_DATAOVER_UPPER_SPIN, IDC_DATAOVER_UPPER_BROWSE}, upper);
    Steps::Enable(*this, {IDC_DATAOVER_OPTION_LABEL, IDC_DATAOVER_ADDRESS_ON, IDC_DATAOVER_OPTION}, lower || upper);
    // The address needs a limit that is on, its own check and a record that takes input: with the
    // lower limit on but the address check off, it stays disabled.
    Steps::Enable(*this, {IDC_DATAOVER_ADDRESS, IDC_DATAOVER_ADDRESS_BROWSE, IDC_DATAOVER_ADDRESS_LABEL},
                  (lower || upper) && Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) && !InputExcluded());
}

void CCommonDataOverPPage::NormaliseConstantTexts()
{
    // Stepping by whole units is not offered for floating-point limits, so their spins are hidden.
    Steps::Show(*this, {IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER_SPIN}, DataType() != LimitTexts::kFloatType);
    for (int edit : {IDC_DATAOVER_LOWER, IDC_DATAOVER_UPPER})
    {
        CString text = Steps::TextOf(*this, edit);
        text.MakeLower();
        // Text not recognised as a real number stays exactly as typed, its case included; the
        // checks judge it when the page is left.
        if (text.IsEmpty() || !LimitTexts::IsRealNumberText(text))
            continue;
        if (DataType() == LimitTexts::kFloatType)
            text = LimitTexts::Normalised(text);
        ::SetDlgItemTextA(m_hWnd, edit, text);
    }
}

void CCommonDataOverPPage::NormaliseEdit(int editId)
{
    // In address mode the edits hold device addresses, which number formatting would spoil.
    if (m_mode != 0)
        return;
    const CString text = Steps::TextOf(*this, editId);
    const CString shown = LimitTexts::AfterEditing(text, DataType());
    // Writing only a changed text spares the edit a needless change notification.
    if (shown != text)
        ::SetDlgItemTextA(m_hWnd, editId, shown);
}

// --- the controls ---

BOOL CCommonDataOverPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // The notification code is in the high word and the control's id in the low word. Tidying when
    // the focus leaves, not at each keystroke, leaves half-typed numbers alone.
    if (HIWORD(wParam) == EN_KILLFOCUS && (id == IDC_DATAOVER_LOWER || id == IDC_DATAOVER_UPPER))
    {
        NormaliseEdit(id);
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CCommonDataOverPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        (header->idFrom == IDC_DATAOVER_LOWER_SPIN || header->idFrom == IDC_DATAOVER_UPPER_SPIN))
    {
        const auto& change = *reinterpret_cast<const NMUPDOWN*>(lParam);
        Step(header->idFrom == IDC_DATAOVER_LOWER_SPIN ? kLower : kUpper, change.iDelta);
        if (pResult != nullptr)
            *pResult = 1; // the spin's own position stays
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// The spins keep their default range, in which the up arrow reports -1.
void CCommonDataOverPPage::Step(const Limit& limit, int delta)
{
    // A spin that is disabled or hidden, as in address mode, must not alter the text.
    if (!Steps::IsEnabled(*this, limit.spin) || ::IsWindowVisible(::GetDlgItem(m_hWnd, limit.spin)) == FALSE)
        return;
    const CString text = Steps::TextOf(*this, limit.edit);
    // Stepping starts from the typed text, not from the spin's position, and an empty text counts
    // as 0. Hexadecimal passes through a signed 32-bit value, so FFFFFFFF becomes -1.
    if (NumberFormat() == LimitTexts::kHexadecimal)
        m_workValue = static_cast<int32_t>(std::strtoul(text, nullptr, 16));
    else
        m_workValue = std::strtoll(text, nullptr, 10);
    // Subtracting turns the control's direction round: with 5 in the edit, the up arrow's -1 gives
    // 5 - (-1) = 6.
    m_workValue -= delta;
    // Clamping also pulls in a typed value that was already outside: with a maximum of 100, the
    // text 250 and one step up end at 100.
    if (m_workValue < m_range.minimum)
        m_workValue = m_range.minimum;
    if (m_workValue > m_range.maximum)
        m_workValue = m_range.maximum;
    ::SetDlgItemTextA(m_hWnd, limit.edit, LimitTexts::StepText(m_workValue, NumberFormat()));
}

void CCommonDataOverPPage::OnLowerLimit()
{
    LimitChecked(kLower);
}

void CCommonDataOverPPage::OnUpperLimit()
{
    LimitChecked(kUpper);
}

void CCommonDataOverPPage::LimitChecked(const Limit& limit)
{
    const bool on = Steps::IsChecked(*this, limit.check);
    Steps::Enable(*this, {limit.edit}, on);
    // In address mode the text is cleared whether the limit was switched on or off, so each limit
    // starts from an empty address.
    if (m_mode == 1)
    {
        Steps::Enable(*this, {limit.browse}, on);
        ::SetDlgItemTextA(m_hWnd, limit.edit, "");
    }
    else
    {
        Steps::Enable(*this, {limit.spin}, on);
        // A bar graph or trend chart gets its default text again at each click; the other types
        // keep the text already there.
        if (TypeCode() == kBarGraph || IsTrendChart())
            ::SetDlgItemTextA(m_hWnd, limit.edit, LimitTexts::DefaultText(NumberFormat(), DataType(), limit.upper));
    }
    const Limit& other = limit.upper ? kLower : kUpper;
    // While the other limit is on, the data-over settings still apply and are kept. Otherwise this
    // click switched the first limit on or the last one off, and they start again unchecked. With
    // only the lower limit on, switching it off clears and disables both the address check and the
    // option.
    if (Steps::IsChecked(*this, other.check))
        return;
    Steps::Check(*this, IDC_DATAOVER_ADDRESS_ON, false);
    Steps::Check(*this, IDC_DATAOVER_OPTION, false);
    Steps::Enable(*this, {IDC_DATAOVER_ADDRESS_ON, IDC_DATAOVER_OPTION}, on);
    Steps::Enable(*this, {IDC_DATAOVER_ADDRESS, IDC_DATAOVER_ADDRESS_BROWSE, IDC_DATAOVER_ADDRESS_LABEL}, false);
    ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_ADDRESS, "");
    if (IsNumericInput())
        Steps::Enable(*this, {IDC_DATAOVER_OPTION_LABEL}, on);
}

void CCommonDataOverPPage::OnDataOverAddress()
{
    const bool on = Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON);
    // The address is emptied in both directions, so switching the check off and on again shows an
    // empty field.
    Steps::Enable(*this, {IDC_DATAOVER_ADDRESS, IDC_DATAOVER_ADDRESS_BROWSE, IDC_DATAOVER_ADDRESS_LABEL}, on);
    ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_ADDRESS, "");
}

void CCommonDataOverPPage::OnConstants()
{
    // Must be set first, because NormaliseEdit does nothing outside constant mode.
    m_mode = 0;
    ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_LOWER, "0");
    ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_UPPER, "100");
    NormaliseEdit(IDC_DATAOVER_LOWER);
    NormaliseEdit(IDC_DATAOVER_UPPER);
    Steps::Show(*this, {IDC_DATAOVER_LOWER_BROWSE, IDC_DATAOVER_UPPER_BROWSE}, false);
    // Floating-point limits have no stepping, so their spins stay hidden.
    if (DataType() == LimitTexts::kFloatType)
        return;
    Steps::Show(*this, {IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER_SPIN}, true);
    Steps::Enable(*this, {IDC_DATAOVER_LOWER_SPIN}, Steps::IsChecked(*this, IDC_DATAOVER_LOWER_ON));
    Steps::Enable(*this, {IDC_DATAOVER_UPPER_SPIN}, Steps::IsChecked(*this, IDC_DATAOVER_UPPER_ON));
}

void CCommonDataOverPPage::OnAddresses()
{
    // The record's constants are not touched: a page left in address mode writes no constants.
    m_mode = 1;
    ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_LOWER, "");
    ::SetDlgItemTextA(m_hWnd, IDC_DATAOVER_UPPER, "");
    Steps::Show(*this, {IDC_DATAOVER_LOWER_SPIN, IDC_DATAOVER_UPPER_SPIN}, false);
    Steps::Show(*this, {IDC_DATAOVER_LOWER_BROWSE, IDC_DATAOVER_UPPER_BROWSE}, true);
    // The browse buttons kept an old enabled state while hidden, so each is brought in line with
    // its limit's check.
    Steps::Enable(*this, {IDC_DATAOVER_LOWER_BROWSE}, Steps::IsChecked(*this, IDC_DATAOVER_LOWER_ON));
    Steps::Enable(*this, {IDC_DATAOVER_UPPER_BROWSE}, Steps::IsChecked(*this, IDC_DATAOVER_UPPER_ON));
}

void CCommonDataOverPPage::OnBrowseDataOver()
{
    Browse(IDC_DATAOVER_ADDRESS, DataOverKind());
}

void CCommonDataOverPPage::OnBrowseLower()
{
    Browse(IDC_DATAOVER_LOWER, kLimitAddressKind);
}

void CCommonDataOverPPage::OnBrowseUpper()
{
    Browse(IDC_DATAOVER_UPPER, kLimitAddressKind);
}

void CCommonDataOverPPage::Browse(int editId, int kind)
{
    // The returned tag kind replaces the kept one, so IsTagNameProject follows the browser's
    // answer from here on.
    m_tagFileKind = Steps::Browse(*this, PartSheet(), AddressField{editId, 0, kind, 0});
    MarkUpperCaseWhenNoTag(editId, Steps::TextOf(*this, editId));
}

// --- the checks ---

BOOL CCommonDataOverPPage::OnApply()
{
    if (Data() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (!ChecksPass())
        return FALSE;
    if (!(IsNumericInput() && InputExcluded()))
        Data()->DataOverAddressOn() = Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) ? 1 : 0;
    return TRUE;
}

// A numeric input that takes no input passes without checks.
bool CCommonDataOverPPage::ChecksPass()
{
    if (IsNumericInput() && InputExcluded())
        return true;
    // The mode selects which limit check runs. The data-over address comes last and is checked
    // only while its box is on.
    if (!(m_mode == 0 ? CheckConstants() : CheckAddresses()))
        return false;
    return !Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) || CheckAddress(IDC_DATAOVER_ADDRESS, DataOverKind());
}

void CCommonDataOverPPage::Refuse(int editId, int message)
{
    // The message box comes before the focus change, so the failing edit has the focus when
    // OnKillActive reads it.
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, editId);
}

bool CCommonDataOverPPage::CheckLimitConstant(const Limit& limit, int message, LimitTexts::Reading& reading)
{
    const CString text = Steps::TextOf(*this, limit.edit);
    reading = LimitTexts::Read(text, NumberFormat(), DataType());
    // A hexadecimal text must pass both the local reading and the hub, which is asked only after
    // the reading has succeeded.
    if (NumberFormat() == LimitTexts::kHexadecimal && reading.valid)
        reading.valid = HexAccepted(text);
    if (reading.valid && LimitTexts::InRange(reading, DataType(), m_range))
        return true;
    Refuse(limit.edit, message);
    return false;
}

bool CCommonDataOverPPage::CheckConstants()
{
    LimitTexts::Reading lower;
    LimitTexts::Reading upper;
    // Disabled edits are passed over, so leftover text in a limit that is off cannot hold the
    // page.
    const bool lowerEnabled = Steps::IsEnabled(*this, IDC_DATAOVER_LOWER);
    const bool upperEnabled = Steps::IsEnabled(*this, IDC_DATAOVER_UPPER);
    if (lowerEnabled && !CheckLimitConstant(kLower, TXT_MSG_LOWER_LIMIT_INVALID, lower))
        return false;
    if (upperEnabled && !CheckLimitConstant(kUpper, TXT_MSG_UPPER_LIMIT_INVALID, upper))
        return false;
    // The order is compared only between two active limits, as real numbers for the float type and
    // as integers otherwise. Equal values pass: 50 and 50 are accepted, while a lower limit of 100
    // with an upper one of 50 is refused at the lower edit.
    if (!lowerEnabled || !upperEnabled)
        return true;
    const bool inOrder = DataType() == LimitTexts::kFloatType ? lower.real <= upper.real : lower.integer <= upper.integer;
    if (inOrder)
        return true;
    Refuse(IDC_DATAOVER_LOWER, TXT_MSG_LIMITS_OUT_OF_ORDER);
    return false;
}

bool CCommonDataOverPPage::CheckAddresses()
{
    // The upper limit goes first here, unlike in CheckConstants, so with two bad addresses the
    // upper one is refused.
    for (const Limit* limit : {&kUpper, &kLower})
        if (Steps::IsChecked(*this, limit->check) && !CheckAddress(limit->edit, kLimitAddressKind))
            return false;
    return true;
}

bool CCommonDataOverPPage::CheckAddress(int editId, int kind)
{
    AddressTextRequest request;
    request.m_Usage = kind;
    // The tag kind is asked for again, so the check goes by the project's present setting and not
    // by the kept value.
    request.m_TextKind = ProjectTagFileKind();
    return AddressCheck::CheckEdit(*this, editId, request) != FALSE;
}

// --- saving ---

uint32_t CCommonDataOverPPage::StoreAddress(int editId, int kind)
{
    return Steps::StoreAddress(*this, PartSheet(), AddressField{editId, 0, kind, 0});
}

// Each enabled limit edit into its constant; a disabled one keeps the record's.
void CCommonDataOverPPage::StoreConstants()
{
    if (Steps::IsEnabled(*this, IDC_DATAOVER_LOWER))
        Data()->SetLowerLimitConstant(
            LimitTexts::StoredValue(Steps::TextOf(*this, IDC_DATAOVER_LOWER), NumberFormat(), DataType()));
    if (Steps::IsEnabled(*this, IDC_DATAOVER_UPPER))
        Data()->SetUpperLimitConstant(
            LimitTexts::StoredValue(Steps::TextOf(*this, IDC_DATAOVER_UPPER), NumberFormat(), DataType()));
}

// Leaving the page writes its settings into the record, so a refused limit keeps the sheet here and
// writes nothing.
BOOL CCommonDataOverPPage::OnKillActive()
{
    if (Data() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (!ChecksPass())
    {
        // the sheet moves the focus when a page refuses to be left: it goes back to the failing edit
        ::PostMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetFocus()), TRUE);
        return FALSE;
    }
    // Refreshed before the saving below, where IsTagNameProject decides between storing names and
    // storing handles.
    m_tagFileKind = ProjectTagFileKind();
    m_firstActivation = false;
    Data()->LimitSource() = static_cast<uint32_t>(m_mode);
    Data()->LowerLimitOn() = Steps::IsChecked(*this, IDC_DATAOVER_LOWER_ON) ? 1 : 0;
    Data()->UpperLimitOn() = Steps::IsChecked(*this, IDC_DATAOVER_UPPER_ON) ? 1 : 0;
    if (HasDataOverAddress())
    {
        Data()->DataOverAddressOn() = Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) ? 1 : 0;
        Data()->DataOverOption() = Steps::IsChecked(*this, IDC_DATAOVER_OPTION) ? 1 : 0;
    }
    if (m_mode == 1)
    {
        for (const Limit* limit : {&kLower, &kUpper})
        {
            // A disabled limit leaves its address, tag name and remembered text as they were.
            if (!Steps::IsEnabled(*this, limit->edit))
                continue;
            // The text is remembered for every kind of project, as LoadAddress shows it when
            // neither a tag name nor a handle gives one.
            LastText(*limit) = Steps::TextOf(*this, limit->edit);
            // In a tag-name project only the name is stored on leaving the page; the handle waits
            // for SaveForOk. LoadAddress prefers the name, so the page shows it again on return.
            if (IsTagNameProject())
                LimitTagText(*limit) = LastText(*limit);
            else
                LimitAddress(*limit) = StoreAddress(limit->edit, kLimitAddressKind);
        }
    }
    else
        StoreConstants();
    Data()->DataOverAddressOn() = Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) ? 1 : 0;
    const CString dataOver = Steps::TextOf(*this, IDC_DATAOVER_ADDRESS);
    // An empty text leaves the stored address and tag name unchanged.
    if (!dataOver.IsEmpty())
    {
        m_lastDataOver = dataOver;
        if (IsTagNameProject())
            Data()->DataOverTagText() = dataOver;
        else
            Data()->DataOverAddress() = StoreAddress(IDC_DATAOVER_ADDRESS, DataOverKind());
    }
    return TRUE;
}

// OK turns every text into an address handle and empties the tag texts.
void CCommonDataOverPPage::SaveForOk()
{
    // A property sheet creates a page's window when it is first shown, so a page never opened has
    // no controls to read and leaves the record alone.
    if (Data() == nullptr || m_hWnd == nullptr)
        return;
    // Nothing is checked from here on: the texts must already have passed ChecksPass, as they do
    // when the page is left.
    Data()->LowerLimitOn() = Steps::IsChecked(*this, IDC_DATAOVER_LOWER_ON) ? 1 : 0;
    Data()->UpperLimitOn() = Steps::IsChecked(*this, IDC_DATAOVER_UPPER_ON) ? 1 : 0;
    Data()->DataOverAddressOn() = Steps::IsChecked(*this, IDC_DATAOVER_ADDRESS_ON) ? 1 : 0;
    Data()->DataOverOption() = Steps::IsChecked(*this, IDC_DATAOVER_OPTION) ? 1 : 0;
    Data()->LimitSource() = static_cast<uint32_t>(m_mode);
    if (!Steps::TextOf(*this, IDC_DATAOVER_ADDRESS).IsEmpty())
        Data()->DataOverAddress() = StoreAddress(IDC_DATAOVER_ADDRESS, DataOverKind());
    if (m_mode == 1)
    {
        // Unlike OnKillActive, this stores handles in a tag-name project too, so the names need
        // not be kept in the record.
        for (const Limit* limit : {&kLower, &kUpper})
            if (Steps::IsEnabled(*this, limit->edit))
                LimitAddress(*limit) = StoreAddress(limit->edit, kLimitAddressKind);
    }
    else
        StoreConstants();
    // With the tag texts empty, a later LoadAddress goes by the stored handles.
    Data()->DataOverTagText().Empty();
    Data()->LowerLimitTagText().Empty();
    Data()->UpperLimitTagText().Empty();
    m_firstActivation = false;
    m_workValue = 0;
}

void CCommonDataOverPPage::CommitToRecord()
{
    SaveForOk();
}

void CCommonDataOverPPage::OnOK()
{
    SaveForOk();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonDataOverPage(void* record)
{
    // The pointer is cast without a check, so it must point at a DataPartsRecord; the caller
    // receives the new page.
    return new CCommonDataOverPPage(static_cast<DataPartsRecord*>(record));
}
