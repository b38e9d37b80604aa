/*
 * Edits a potentiometer record through one page. OnInitDialog fills the controls from the record,
 * and the chosen data type sets the range in m_lowest and m_highest that the spins and the checks
 * use. The edit fields hold the values being worked on: the checks and CommitToRecord read their
 * texts, while m_minimum and m_maximum only feed the display. OnApply decides whether the input
 * may stand, CommitToRecord writes it to the record without checks, and OnOK commits before the
 * base page finishes.
 */
#include "ObjectPages/Switch/CPotentiometerGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CPotentiometerGeneralPPage, CPartGeneralPage)

namespace
{
// page list 2001 (places from 0): General, View, Comment, Trigger condition, Options
const std::vector<int> kMeterDetailPlaces = {3, 4};
constexpr int kMeterCommentPlace = 2;
constexpr int kMeterNameLength = 20;
constexpr int kMeterValueLength = 12;
constexpr int kMeterAddressKind = 2;
// Browse, CheckAddress and StoreAddress are all given this one description, so they work on the
// same edit field and address kind.
constexpr AddressField kMeterAddress = {IDC_POT_ADDRESS, IDC_POT_BROWSE, kMeterAddressKind, 0};

// One data type: the number of its list text and the range its limits must keep. The bounds are
// doubles because 4294967295 does not fit a signed 32-bit integer.
struct MeterType
{
    int text;
    double lowest;
    double highest;
};

// The row index is the list index and also the data type stored in the record, so reordering rows
// would change the meaning of stored records.
const MeterType kMeterTypes[] = {
    {TXT_UI_POT_TYPE_BIN16, 0, 65535},
    {TXT_UI_POT_TYPE_SIGNED16, -32768, 32767},
    {TXT_UI_POT_TYPE_BIN32, 0, 4294967295.0},
    {TXT_UI_POT_TYPE_SIGNED32, -2147483648.0, 2147483647.0},
    {TXT_UI_POT_TYPE_BCD4, -999, 9999},
    {TXT_UI_POT_TYPE_BCD8, -9999999, 99999999},
};
constexpr int kMeterTypeCount = static_cast<int>(sizeof kMeterTypes / sizeof kMeterTypes[0]);

// "%f" cut at the decimal point.
CString WholePart(double value)
{
    CString text;
    text.Format("%f", value);
    // The digits are cut, not rounded: -999 is formatted as "-999.000000" and shown as "-999", and
    // 2.7 would be shown as "2". A text without a point is returned whole.
    const int point = text.Find('.');
    return point >= 0 ? text.Left(point) : text;
}
} // namespace

CPotentiometerGeneralPPage::CPotentiometerGeneralPPage(PotentioMeterRecord* record)
    : CPartGeneralPage(IDD_SEVA_POTENTIOMETER_GENERAL, record, kMeterDetailPlaces, kMeterCommentPlace)
{
}

PotentioMeterRecord& CPotentiometerGeneralPPage::Meter() const
{
    // The cast is unchecked and a null record would be dereferenced, so callers test Record()
    // first.
    return *static_cast<PotentioMeterRecord*>(Record());
}

int CPotentiometerGeneralPPage::TypeOf(int index)
{
    // An index outside the table becomes 0, so the result can index kMeterTypes directly: 5 stays
    // 5, while 6 and -1 give 0.
    return index >= 1 && index < kMeterTypeCount ? index : 0;
}

double CPotentiometerGeneralPPage::LowestOf(int type)
{
    return kMeterTypes[TypeOf(type)].lowest;
}

double CPotentiometerGeneralPPage::HighestOf(int type)
{
    return kMeterTypes[TypeOf(type)].highest;
}

int CPotentiometerGeneralPPage::SelectedType() const
{
    // With nothing selected the list answers CB_ERR (-1), which TypeOf turns into type 0.
    return TypeOf(static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_POT_DATA_TYPE, CB_GETCURSEL, 0, 0)));
}

BOOL CPotentiometerGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    PotentioMeterRecord& meter = Meter();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_POTENTIOMETER);
    // the detail-only pages out first, so that the detail view puts them back before the Comment page
    ShowInitialView(0);
    // 1 is the value CommitToRecord stores for the detail view.
    if (meter.m_CommentFlag == 1)
        ShowInitialView(1);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_POT_ADDRESS));
    // The selection index is later read as the type, so the texts must stand in table order.
    for (const MeterType& type : kMeterTypes)
        ::SendDlgItemMessageA(m_hWnd, IDC_POT_DATA_TYPE, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(type.text))));
    const int32_t stored = meter.DataType();
    ::SendDlgItemMessageA(m_hWnd, IDC_POT_DATA_TYPE, CB_SETCURSEL, stored >= 0 && stored < kMeterTypeCount ? stored : 0, 0);
    // Setting the selection by message sends no CBN_SELCHANGE, so the range is set up by hand.
    // This also resets the limits to 0 and 100 and must therefore run before the stored limits are
    // read below.
    OnTypeChange();
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    // A single entry with increment 1 keeps the step at 1 however long the arrow is held.
    UDACCEL step = {1, 1};
    for (int spin : {IDC_POT_MINIMUM_SPIN, IDC_POT_MAXIMUM_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    ::SetDlgItemTextA(m_hWnd, IDC_POT_NAME, meter.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_POT_NAME, EM_LIMITTEXT, kMeterNameLength, 0);
    m_minimum = meter.LowerLimit();
    m_maximum = meter.UpperLimit();
    GeneralPageSteps::ShowAddress(*this, IDC_POT_ADDRESS, meter.AddressHandle());
    for (int edit : {IDC_POT_MINIMUM, IDC_POT_MAXIMUM})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kMeterValueLength, 0);
    ShowWorkingValues();
    return TRUE;
}

void CPotentiometerGeneralPPage::ShowWorkingValues()
{
    ::SetDlgItemTextA(m_hWnd, IDC_POT_MAXIMUM, WholePart(m_maximum));
    ::SetDlgItemTextA(m_hWnd, IDC_POT_MINIMUM, WholePart(m_minimum));
}

// A new type starts with the range 0 to 100.
void CPotentiometerGeneralPPage::OnTypeChange()
{
    // 0 to 100 lies inside the range of every table row, so the new limits fit whichever type was
    // picked. Limits typed before are replaced.
    const int type = SelectedType();
    m_lowest = LowestOf(type);
    m_highest = HighestOf(type);
    m_minimum = 0;
    m_maximum = 100;
    ShowWorkingValues();
}

bool CPotentiometerGeneralPPage::IsIntegerText(int editId, int32_t preset)
{
    // The sign is taken off before the hub examines the text: "-25" is sent as "25".
    CString text = GeneralPageSteps::TextOf(*this, editId);
    if (text.Find('-') >= 0)
        text = text.Mid(1);
    // The preset is the verdict if the hub leaves the value unwritten: StepValue passes 0 and then
    // starts from the lowest value, CheckIntegers passes 1 and accepts the text.
    int32_t valid = preset;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

void CPotentiometerGeneralPPage::StepValue(int editId, int delta)
{
    const CString text = GeneralPageSteps::TextOf(*this, editId);
    // An empty or non-integer text steps to the type's lowest value. Otherwise the delta is
    // subtracted: 50 with a delta of -1 becomes 51. The result is held in the range, so 65535
    // stays 65535 for the unsigned 16-bit type.
    double value = m_lowest;
    if (!text.IsEmpty() && IsIntegerText(editId, 0))
        value = std::atof(text) - delta;
    if (value > m_highest)
        value = m_highest;
    if (value < m_lowest)
        value = m_lowest;
    CString shown;
    shown.Format("%.0f", value);
    ::SetDlgItemTextA(m_hWnd, editId, shown);
}

bool CPotentiometerGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_POT_BROWSE && code == BN_CLICKED)
        Browse(kMeterAddress);
    else if (id == IDC_POT_DATA_TYPE && code == CBN_SELCHANGE)
        OnTypeChange();
    else
        return false;
    return true;
}

BOOL CPotentiometerGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The null test stands before the header is read. Notices other than a step of the two limit
    // spins go to the base page.
    if (Record() == nullptr || header == nullptr || header->code != UDN_DELTAPOS ||
        (header->idFrom != IDC_POT_MINIMUM_SPIN && header->idFrom != IDC_POT_MAXIMUM_SPIN))
        return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
    StepValue(header->idFrom == IDC_POT_MINIMUM_SPIN ? IDC_POT_MINIMUM : IDC_POT_MAXIMUM,
              reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
    if (pResult != nullptr)
        *pResult = 1; // the spin does not move by itself
    return TRUE;
}

BOOL CPotentiometerGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    return CPartGeneralPage::OnSetActive();
}

BOOL CPotentiometerGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    return CPartGeneralPage::OnKillActive();
}

bool CPotentiometerGeneralPPage::CheckRange(int editId, int message)
{
    const CString text = GeneralPageSteps::TextOf(*this, editId);
    // Text that is no number reads as 0, which lies in every type's range, so only an empty field
    // or a value out of range is refused here. The integer form is tested in CheckIntegers.
    const double value = std::atof(text);
    if (!text.IsEmpty() && value >= m_lowest && value <= m_highest)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, editId);
    return false;
}

// Both values are examined; each failure shows its message.
bool CPotentiometerGeneralPPage::CheckIntegers()
{
    bool passed = true;
    bool maximumPassed = true;
    for (int editId : {IDC_POT_MINIMUM, IDC_POT_MAXIMUM})
    {
        const bool minimum = editId == IDC_POT_MINIMUM;
        const CString text = GeneralPageSteps::TextOf(*this, editId);
        const double value = std::atof(text);
        if (text.IsEmpty() || value < m_lowest || value > m_highest || !IsIntegerText(editId, 1))
        {
            AfxShowMessageBox(m_hWnd, MessageText(minimum ? TXT_MSG_LOWER_LIMIT_INVALID : TXT_MSG_UPPER_LIMIT_INVALID),
                              nullptr, MB_ICONSTOP, 0);
            GeneralPageSteps::FocusAndSelect(*this, editId);
            passed = false;
            // The maximum comes second in the loop, so this ends up false only when the maximum
            // failed. The order test below is then skipped, but it still runs after a failed
            // minimum.
            maximumPassed = minimum;
        }
    }
    // Equal limits pass; a minimum of 50 with a maximum of 20 does not.
    if (maximumPassed && std::atof(GeneralPageSteps::TextOf(*this, IDC_POT_MAXIMUM)) <
                             std::atof(GeneralPageSteps::TextOf(*this, IDC_POT_MINIMUM)))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIMITS_OUT_OF_ORDER), nullptr, MB_ICONSTOP, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_POT_MINIMUM);
        passed = false;
    }
    return passed;
}

// Handed to ConfirmSimpleView as a callback; clears the trigger, option and user groups in the
// record.
void CPotentiometerGeneralPPage::ResetDetailSettings()
{
    PotentioMeterRecord& meter = Meter();
    GeneralPageSteps::ResetDetailTrigger(meter.m_Trigger);
    meter.m_CheckOption = 0;
    meter.m_FirstUserGroup = 0;
    meter.m_SecondUserGroup = 0;
}

BOOL CPotentiometerGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // The first failure ends the check, so only one of these messages appears.
    if (!CheckRange(IDC_POT_MINIMUM, TXT_MSG_LOWER_LIMIT_INVALID) || !CheckRange(IDC_POT_MAXIMUM, TXT_MSG_UPPER_LIMIT_INVALID))
        return FALSE;
    if (std::atof(GeneralPageSteps::TextOf(*this, IDC_POT_MAXIMUM)) < std::atof(GeneralPageSteps::TextOf(*this, IDC_POT_MINIMUM)))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LIMITS_OUT_OF_ORDER), nullptr, MB_ICONSTOP, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_POT_MINIMUM);
        return FALSE;
    }
    // From here a failure is only noted, so the address and integer checks still run and can show
    // their own messages.
    BOOL result = TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        result = FALSE;
    if (GeneralPageSteps::IsEnabled(*this, IDC_POT_ADDRESS))
    {
        // a refused address shows its message on this page, whichever page was active
        if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
            m_sheet->SetActivePage(0);
        if (!CheckAddress(kMeterAddress))
            result = FALSE;
    }
    if (!CheckIntegers())
        result = FALSE;
    return result;
}

void CPotentiometerGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    PotentioMeterRecord& meter = Meter();
    meter.m_CommentFlag = IsDetail() ? 1 : 0;
    meter.DataType() = SelectedType();
    meter.m_KindName = GeneralPageSteps::TextOf(*this, IDC_POT_NAME);
    // The limits come from the edit texts, not from m_minimum and m_maximum, which do not follow
    // typing or spin steps.
    meter.SetLowerLimit(std::atof(GeneralPageSteps::TextOf(*this, IDC_POT_MINIMUM)));
    meter.UpperLimit() = std::atof(GeneralPageSteps::TextOf(*this, IDC_POT_MAXIMUM));
    meter.AddressHandle() = StoreAddress(kMeterAddress);
    // The record keeps its direction unless the representation manager answers 1.
    int32_t knob = -1;
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_POTENTIOMETER_ORIENTATION, reinterpret_cast<WPARAM>(&meter),
                   reinterpret_cast<LPARAM>(&knob)) == 1)
        meter.m_Direction = static_cast<uint32_t>(knob);
}

void CPotentiometerGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreatePotentiometerGeneralPage(void* record)
{
    // The caller must pass a PotentioMeterRecord, as the cast from void* checks nothing. The page
    // is created with new and nothing here deletes it.
    return new CPotentiometerGeneralPPage(static_cast<PotentioMeterRecord*>(record));
}
