/*
 * Shows the recording part of a settings record in a property page and writes the user's entries
 * back. OnInitDialog fills the controls from m_record; clicks and selections then pass through
 * OnCommand, which stores some of them at once. OnApply checks the address and the numbers, and
 * only when they pass calls OnOK, which copies the controls into the record without checking. The
 * tables at the top pair controls with texts, ranges and record fields by index, so their order
 * must agree with ChoiceWord and NumberWord.
 */
#include "Movies/CMovieAndVideoSettingsRecordPPage.h"

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/ResourceLibrary/SevaMovieVideoIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "UserComm/UserProtocolLists.h"

IMPLEMENT_DYNCREATE(CMovieAndVideoSettingsRecordPPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr int kChoices = 3;
const int kChoiceBoxes[kChoices] = {IDC_RECORD_CHOICE_1, IDC_RECORD_CHOICE_2, IDC_RECORD_CHOICE_3};
// Each entry is the first of four text numbers in a row: option 2 of a box takes its first number
// plus 2, so the four must stay consecutive.
const UINT kFirstChoiceText[kChoices] = {TXT_UI_RECORD_CHOICE_1A, TXT_UI_RECORD_CHOICE_2A, TXT_UI_RECORD_CHOICE_3A};
// The index stored for a box without a selection; CB_GETCURSEL then answers CB_ERR, which is -1.
const int kChoiceDefaults[kChoices] = {2, 1, 2};
// The control mode is written as 0, 1 or 3; a stored 2 counts as off, and OK then writes 0 unless
// the user switches the control on.
constexpr uint32_t kControlOff = 0;
constexpr uint32_t kControlSecondOption = 1;
constexpr uint32_t kControlFirstOption = 3;
} // namespace

// Defined here because the header only declares it. The length limits what can be typed into the
// edit, while lowest and highest serve both the spin and the check at Apply.
struct CMovieAndVideoSettingsRecordPPage::NumberField
{
    int edit;
    int spin;
    int lowest;
    int highest;
    int length;
    int message;
};

namespace
{
using NumberField = CMovieAndVideoSettingsRecordPPage::NumberField;
// Entries 0 and 1 belong to the control group and are checked only while the control is on;
// entries 2 and 3 are checked whether it is on or off. OnApply relies on this order through its
// loop bounds.
const NumberField kNumbers[4] = {
    {IDC_RECORD_VALUE_1, IDC_RECORD_VALUE_1_SPIN, 1, 15, 2, TXT_MSG_RECORD_VALUE_1_RANGE},
    {IDC_RECORD_VALUE_2, IDC_RECORD_VALUE_2_SPIN, 1, 15, 2, TXT_MSG_RECORD_VALUE_2_RANGE},
    {IDC_RECORD_VALUE_3, IDC_RECORD_VALUE_3_SPIN, 1, 512, 3, TXT_MSG_RECORD_VALUE_3_RANGE},
    {IDC_RECORD_VALUE_4, IDC_RECORD_VALUE_4_SPIN, 1, 100, 3, TXT_MSG_RECORD_VALUE_4_RANGE},
};

// Returning a reference lets one mapping serve both reading and storing; an index other than 0 or
// 1 falls to m_SelectorC.
uint32_t& ChoiceWord(SizeLimitsSetting& record, int index)
{
    return index == 0 ? record.m_SelectorA : index == 1 ? record.m_SelectorB : record.m_SelectorC;
}

uint16_t& NumberWord(SizeLimitsSetting& record, int index)
{
    switch (index)
    {
    case 0:
        return record.m_RecordValue1;
    case 1:
        return record.m_RecordValue2;
    case 2:
        return record.m_RecordValue3;
    default:
        return record.m_RecordValue4;
    }
}

// Decimal digits only, within the range: a pasted "5x" is no number.
bool InRange(const CString& text, int lowest, int highest)
{
    // Three characters are enough for the largest limit, 512, and keep the value at 999 or below,
    // so the sum cannot overflow.
    if (text.IsEmpty() || text.GetLength() > 3)
        return false;
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        // "512" builds up as 5, 51, 512.
        value = value * 10 + (text[i] - '0');
    }
    return value >= lowest && value <= highest;
}

bool ControlOn(uint32_t mode)
{
    return mode == kControlSecondOption || mode == kControlFirstOption;
}
} // namespace

CMovieAndVideoSettingsRecordPPage::CMovieAndVideoSettingsRecordPPage() : CMovieAndVideoSettingsRecordPPage(nullptr) {}

CMovieAndVideoSettingsRecordPPage::CMovieAndVideoSettingsRecordPPage(SizeLimitsSetting* record)
    : CPropertyPage(IDD_SEVA_MOVIE_RECORD_PAGE), m_record(record)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

CBasePSheet* CMovieAndVideoSettingsRecordPPage::Sheet() const
{
    // The runtime class is tested before the cast, so a page hosted by another kind of window
    // yields null instead of a wrong pointer.
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CBasePSheet)) ? static_cast<CBasePSheet*>(parent)
                                                                             : nullptr;
}

void CMovieAndVideoSettingsRecordPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The edit may be attached only once, but data exchange can run again later; an m_address that
    // already holds a window skips the step.
    if (m_address.GetSafeHwnd() == nullptr)
        if (HWND edit = ::GetDlgItem(m_hWnd, IDC_RECORD_ADDRESS))
            m_address.SubclassWindow(edit);
}

BOOL CMovieAndVideoSettingsRecordPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    for (int i = 0; i < kChoices; ++i)
    {
        HWND box = ::GetDlgItem(m_hWnd, kChoiceBoxes[i]);
        for (UINT option = 0; option < 4; ++option)
        {
            const CString text = UiText(static_cast<int>(kFirstChoiceText[i] + option));
            ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
        }
        // CB_SETCURSEL sends no CBN_SELCHANGE, so filling the boxes does not write to the record
        // through OnCommand. A stored value above 3 shows the option with index 2.
        const uint32_t stored = ChoiceWord(*m_record, i);
        ::SendMessageA(box, CB_SETCURSEL, stored <= 3 ? stored : 2, 0);
    }
    const bool on = ControlOn(m_record->m_ModeWord);
    Steps::Check(*this, IDC_RECORD_CONTROL_ON, on);
    EnableControlGroup(on);
    Steps::Check(*this, IDC_RECORD_CONTROL_MODE_1, m_record->m_ModeWord == kControlSecondOption);
    Steps::Check(*this, IDC_RECORD_CONTROL_MODE_3, m_record->m_ModeWord != kControlSecondOption);
    Steps::ApplyImeSetting({&m_address});
    Steps::ShowAddress(*this, IDC_RECORD_ADDRESS, m_record->m_ControlAddress);
    for (int i = 0; i < 4; ++i)
    {
        const NumberField& field = kNumbers[i];
        Steps::SetSpinRange(*this, field.spin, field.lowest, field.highest);
        ::SendDlgItemMessageA(m_hWnd, field.edit, EM_LIMITTEXT, static_cast<WPARAM>(field.length), 0);
        Steps::SetNumber(*this, field.edit, NumberWord(*m_record, i));
    }
    return TRUE;
}

void CMovieAndVideoSettingsRecordPPage::EnableControlGroup(bool on)
{
    Steps::Enable(*this,
                  {IDC_RECORD_ADDRESS_LABEL, IDC_RECORD_ADDRESS, IDC_RECORD_BROWSE, IDC_RECORD_VALUE_1_LABEL,
                   IDC_RECORD_VALUE_1, IDC_RECORD_VALUE_1_SPIN, IDC_RECORD_VALUE_2_LABEL, IDC_RECORD_VALUE_2,
                   IDC_RECORD_VALUE_2_SPIN, IDC_RECORD_MODE_LABEL, IDC_RECORD_CONTROL_MODE_3, IDC_RECORD_CONTROL_MODE_1},
                  on);
}

// Called only from OnCommand, which has made sure of m_record. Switching on starts with mode 3;
// switching off stores 0 and clears the address. In both directions the two values return to 15,
// the top of their range.
void CMovieAndVideoSettingsRecordPPage::OnControlSwitched()
{
    const bool on = Steps::IsChecked(*this, IDC_RECORD_CONTROL_ON);
    m_record->m_ModeWord = on ? kControlFirstOption : kControlOff;
    Steps::SetNumber(*this, IDC_RECORD_VALUE_1, 15);
    Steps::SetNumber(*this, IDC_RECORD_VALUE_2, 15);
    if (on)
    {
        Steps::Check(*this, IDC_RECORD_CONTROL_MODE_3, true);
        Steps::Check(*this, IDC_RECORD_CONTROL_MODE_1, false);
    }
    else
        SetDlgItemText(IDC_RECORD_ADDRESS, "");
    EnableControlGroup(on);
}

int CMovieAndVideoSettingsRecordPPage::ChoiceOf(int index) const
{
    const LRESULT chosen = ::SendDlgItemMessageA(m_hWnd, kChoiceBoxes[index], CB_GETCURSEL, 0, 0);
    return chosen >= 0 && chosen <= 3 ? static_cast<int>(chosen) : kChoiceDefaults[index];
}

bool CMovieAndVideoSettingsRecordPPage::CheckNumber(const NumberField& field)
{
    if (InRange(Steps::TextOf(*this, field.edit), field.lowest, field.highest))
        return true;
    UserProtocolLists::ShowStop(m_hWnd, field.message);
    Steps::FocusAndSelect(*this, field.edit);
    return false;
}

BOOL CMovieAndVideoSettingsRecordPPage::OnApply()
{
    // A page that was never opened has no window; it passes and leaves the record as it was, since
    // there are no controls to read.
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return TRUE;
    if (Steps::IsChecked(*this, IDC_RECORD_CONTROL_ON))
    {
        if (Steps::IsEnabled(*this, IDC_RECORD_ADDRESS))
        {
            AddressTextRequest request;
            request.m_Usage = kAddressKind;
            if (AddressCheck::CheckEdit(*this, IDC_RECORD_ADDRESS, request) == FALSE)
                return FALSE;
        }
        for (int i = 0; i < 2; ++i)
            if (!CheckNumber(kNumbers[i]))
                return FALSE;
    }
    for (int i = 2; i < 4; ++i)
        if (!CheckNumber(kNumbers[i]))
            return FALSE;
    OnOK();
    return TRUE;
}

void CMovieAndVideoSettingsRecordPPage::OnOK()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return;
    for (int i = 0; i < kChoices; ++i)
        ChoiceWord(*m_record, i) = static_cast<uint32_t>(ChoiceOf(i));
    if (!Steps::IsChecked(*this, IDC_RECORD_CONTROL_ON))
        m_record->m_ModeWord = kControlOff;
    else
        m_record->m_ModeWord =
            Steps::IsChecked(*this, IDC_RECORD_CONTROL_MODE_3) ? kControlFirstOption : kControlSecondOption;
    // Apply's commit and the sheet's that follows it register one text once.
    const CString text = Steps::TextOf(*this, IDC_RECORD_ADDRESS);
    // The lookup runs again only when the text has changed: once Apply has stored a text with its
    // handle, a following OK with the same text reuses that handle. An empty text stores handle 0
    // without a lookup.
    if (text != m_registeredText || !m_registered)
    {
        AddressHandle handle = 0;
        if (!text.IsEmpty())
            CBasePSheet::FindTagByName(kAddressKind, text, &handle);
        m_registeredText = text;
        m_registeredHandle = handle;
        m_registered = true;
    }
    m_record->m_ControlAddress = m_registeredHandle;
    for (int i = 0; i < 4; ++i)
        NumberWord(*m_record, i) = static_cast<uint16_t>(Steps::NumberOf(*this, kNumbers[i].edit));
}

BOOL CMovieAndVideoSettingsRecordPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // The first choice is not among these, so it reaches the record only through OnOK.
    if (m_record != nullptr && HIWORD(wParam) == CBN_SELCHANGE && (id == IDC_RECORD_CHOICE_2 || id == IDC_RECORD_CHOICE_3))
    {
        const int index = id == IDC_RECORD_CHOICE_2 ? 1 : 2;
        ChoiceWord(*m_record, index) = static_cast<uint32_t>(ChoiceOf(index));
        return TRUE;
    }
    if (m_record != nullptr && HIWORD(wParam) == BN_CLICKED)
    {
        if (id == IDC_RECORD_CONTROL_ON)
        {
            OnControlSwitched();
            return TRUE;
        }
        if (id == IDC_RECORD_BROWSE)
        {
            Steps::Browse(*this, Sheet(), AddressField{IDC_RECORD_ADDRESS, IDC_RECORD_BROWSE, kAddressKind, 1});
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

CPropertyPage* __cdecl CreateMovieAndVideoSettingsRecordPPage(void* record)
{
    // The pointer must address a SizeLimitsSetting, because the cast checks nothing, and it must
    // stay valid as long as the page uses it: the page keeps the pointer, not a copy of the
    // record.
    return new CMovieAndVideoSettingsRecordPPage(static_cast<SizeLimitsSetting*>(record));
}
