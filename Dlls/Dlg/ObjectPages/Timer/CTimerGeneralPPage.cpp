/*
 * Edits a timer command: its name, its number and its time, which is either a constant or read
 * from an address. Two pairs of radio buttons hold the source and the form of the constant, and
 * EnableControls copies their state to the record at once. OnApply checks the fields and keeps the
 * accepted number and constant time in members; OnOK then copies these and the name to the record.
 * The constant is held as a total in seconds, whichever form shows it.
 */
#include "ObjectPages/Timer/CTimerGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/TimerRecord.h"

IMPLEMENT_DYNCREATE(CTimerGeneralPPage, CPartPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr int kNameLength = 21;
constexpr int kNumberLength = 2;
constexpr int kMinutesLength = 4;
constexpr int kSecondsLength = 5;
constexpr int kTimeUsage = 6;
// For this protocol kind CheckTime does not store the address; OnOK does so for a tag-name
// project.
constexpr int32_t kControllerTags = 2;
// The address edit, its browse button and its usage are bundled so that browsing, checking and
// storing work on the same field.
constexpr AddressField kTimeAddress = {IDC_TIMER_ADDRESS, IDC_TIMER_ADDRESS_BROWSE, kTimeUsage, 0};

constexpr std::initializer_list<int> kMinutesForm = {IDC_TIMER_MINUTES, IDC_TIMER_MINUTES_SPIN,
                                                     IDC_TIMER_MINUTES_CAPTION, IDC_TIMER_SECONDS,
                                                     IDC_TIMER_SECONDS_SPIN, IDC_TIMER_SECONDS_CAPTION};
constexpr std::initializer_list<int> kSecondsForm = {IDC_TIMER_SECONDS_ONLY, IDC_TIMER_SECONDS_ONLY_SPIN,
                                                     IDC_TIMER_SECONDS_ONLY_CAPTION};

// A decimal number, a '-' allowed first; false for an empty text or any other character, so that a
// text such as "12x" is refused rather than read as 12.
bool ReadNumber(const CString& text, long& value)
{
    LPCSTR begin = text;
    if (*begin == '\0')
        return false;
    char* end = nullptr;
    // An overlong number is clamped to the limits of long and does not wrap round, so the callers'
    // range checks see an extreme value.
    value = std::strtol(begin, &end, 10);
    // Both tests are needed: a text of blanks leaves end at begin because no digit was read, and
    // "12x" stops at the x.
    return end != begin && *end == '\0';
}

void SetText(CWnd& page, int id, LPCSTR text)
{
    ::SetDlgItemTextA(page.GetSafeHwnd(), id, text);
}
} // namespace

// IMPLEMENT_DYNCREATE needs a constructor without arguments. A page made this way has no record,
// which is why the message handlers, OnApply and OnOK test Timer() first.
CTimerGeneralPPage::CTimerGeneralPPage() : CTimerGeneralPPage(nullptr) {}

CTimerGeneralPPage::CTimerGeneralPPage(TimerRecord* record) : CPartPropertyPage(IDD_SEVA_TIMER_GENERAL, record) {}

CTimerGeneralPPage::~CTimerGeneralPPage() = default;

TimerRecord* CTimerGeneralPPage::Timer() const
{
    // The cast holds because the constructor accepts nothing but a TimerRecord.
    return static_cast<TimerRecord*>(Record());
}

bool CTimerGeneralPPage::FromAddress() const
{
    // The radio button is the source here, not the record's flag; the cast is there because the
    // helper takes a non-const page.
    return Steps::IsChecked(const_cast<CTimerGeneralPPage&>(*this), IDC_TIMER_FROM_ADDRESS);
}

bool CTimerGeneralPPage::SecondsOnly() const
{
    return Steps::IsChecked(const_cast<CTimerGeneralPPage&>(*this), IDC_TIMER_FORM_SECONDS);
}

BOOL CTimerGeneralPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Timer() == nullptr)
        return TRUE;
    TimerRecord& timer = *Timer();
    ::SendDlgItemMessageA(m_hWnd, IDC_TIMER_NAME, EM_LIMITTEXT, kNameLength, 0);
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetTitleFromText(TXT_UI_KIND_TEXT_TIMER);
    // The digits-only style is added to the bits already set. ES_NUMBER blocks typing but not
    // pasting, so CheckTimerNumber still has to test the text.
    HWND number = ::GetDlgItem(m_hWnd, IDC_TIMER_NUMBER);
    ::SendMessageA(number, EM_LIMITTEXT, kNumberLength, 0);
    ::SetWindowLongA(number, GWL_STYLE, ::GetWindowLongA(number, GWL_STYLE) | ES_NUMBER);
    ::SendDlgItemMessageA(m_hWnd, IDC_TIMER_MINUTES, EM_LIMITTEXT, kMinutesLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TIMER_SECONDS, EM_LIMITTEXT, kSecondsLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TIMER_SECONDS_ONLY, EM_LIMITTEXT, kSecondsLength, 0);
    SetText(*this, IDC_TIMER_NAME, timer.m_KindName);
    m_timerNumber = static_cast<int16_t>(timer.m_TimerNumber);
    // Holds the last accepted constant time. With an address as source CheckTime does not touch
    // it, so OnOK writes the same value back.
    m_timeValue = timer.m_TimerValue;
    Steps::SetSpinRange(*this, IDC_TIMER_NUMBER_SPIN, 0, kHighestTimer);
    Steps::SetSpinRange(*this, IDC_TIMER_MINUTES_SPIN, 0, kHighestMinutes);
    Steps::SetSpinRange(*this, IDC_TIMER_SECONDS_SPIN, 0, kHighestSeconds);
    Steps::SetSpinRange(*this, IDC_TIMER_SECONDS_ONLY_SPIN, 0, kHighestSeconds);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TIMER_ADDRESS));
    Steps::ApplyImeSetting({&m_addressEdit});
    // LoadModes must run first: it sets the radio buttons from the record, and EnableControls
    // writes their state back to the record. In the reverse order the stored source and form would
    // be overwritten by the buttons' initial state.
    LoadModes();
    EnableControls();
    Steps::SetNumber(*this, IDC_TIMER_NUMBER, m_timerNumber);
    return TRUE;
}

// The source and the form of the record, with the time fields of the constant (the address's fields
// start from 0 minutes 1 second); a source the page does not know opens as the constant with no time.
void CTimerGeneralPPage::LoadModes()
{
    TimerRecord& timer = *Timer();
    const bool secondsOnly = timer.m_TimeForm == 1;
    const bool fromAddress = timer.m_ValueFlag == 1;
    Steps::Check(*this, IDC_TIMER_FROM_CONSTANT, !fromAddress);
    Steps::Check(*this, IDC_TIMER_FROM_ADDRESS, fromAddress);
    Steps::Check(*this, IDC_TIMER_FORM_MINUTES, !secondsOnly);
    Steps::Check(*this, IDC_TIMER_FORM_SECONDS, secondsOnly);
    // ShowForm puts its own starting time in the fields, so it has to come before the numbers set
    // at the end of this method.
    ShowForm(secondsOnly);
    int minutes = 0, seconds = 0, alone = 0;
    if (fromAddress)
    {
        Steps::ShowAddress(*this, IDC_TIMER_ADDRESS, timer.m_ValueAddress);
        ApplyAddressCase();
        seconds = 1;
        alone = 1;
    }
    else if (timer.m_ValueFlag == 0)
    {
        // A stored 125 opens as 2 minutes 5 seconds in the minutes form, or as 125 in the seconds
        // form; the fields of the form not in use get 0.
        minutes = secondsOnly ? 0 : timer.m_TimerValue / 60;
        seconds = secondsOnly ? 0 : timer.m_TimerValue % 60;
        alone = secondsOnly ? timer.m_TimerValue : 0;
    }
    Steps::SetNumber(*this, IDC_TIMER_MINUTES, minutes);
    Steps::SetNumber(*this, IDC_TIMER_SECONDS, seconds);
    Steps::SetNumber(*this, IDC_TIMER_SECONDS_ONLY, alone);
}

// Switching the form starts its time again from 0 minutes 1 second, or 1 second.
void CTimerGeneralPPage::ShowForm(bool secondsOnly)
{
    Steps::Show(*this, kMinutesForm, !secondsOnly);
    Steps::Show(*this, kSecondsForm, secondsOnly);
    if (secondsOnly)
        SetText(*this, IDC_TIMER_SECONDS_ONLY, "1");
    else
    {
        SetText(*this, IDC_TIMER_MINUTES, "0");
        SetText(*this, IDC_TIMER_SECONDS, "1");
    }
}

void CTimerGeneralPPage::ApplyAddressCase()
{
    // Whether the address edit gets the case style depends on the device series, so this runs
    // after loading and after browsing.
    if (DialogLibraryState::Series().timerAddressCase)
        Steps::ApplyCaseStyle(*this, IDC_TIMER_ADDRESS);
}

// Brings the controls and the record in line with the radio buttons, so the buttons must be set
// before the call. The source and form reach the record here, without waiting for OnOK.
void CTimerGeneralPPage::EnableControls()
{
    const bool fromAddress = FromAddress();
    const bool secondsOnly = SecondsOnly();
    Timer()->m_ValueFlag = fromAddress ? 1 : 0;
    Timer()->m_TimeForm = secondsOnly ? 1 : 0;
    // The visible form is enabled for a constant and the address fields for an address, never
    // both; the hidden form is always disabled.
    Steps::Enable(*this, secondsOnly ? kSecondsForm : kMinutesForm, !fromAddress);
    Steps::Enable(*this, secondsOnly ? kMinutesForm : kSecondsForm, false);
    Steps::Enable(*this, {IDC_TIMER_ADDRESS, IDC_TIMER_ADDRESS_BROWSE}, fromAddress);
    // Must follow the calls above, since they can disable this caption as part of the seconds
    // form.
    if (DialogLibraryState::Series().timerSecondsCaptionStaysEnabled)
        Steps::Enable(*this, {IDC_TIMER_SECONDS_ONLY_CAPTION}, true);
}

BOOL CTimerGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Timer() != nullptr && m_hWnd != nullptr)
    {
        if (id == IDC_TIMER_NUMBER && code == EN_KILLFOCUS)
        {
            // Taken over unchecked when the focus leaves; CheckTimerNumber reads the text again
            // and tests its range.
            m_timerNumber = static_cast<int16_t>(Steps::NumberOf(*this, IDC_TIMER_NUMBER));
            return TRUE;
        }
        if (code == BN_CLICKED)
            switch (id)
            {
            case IDC_TIMER_FORM_MINUTES:
            case IDC_TIMER_FORM_SECONDS:
                // Both buttons are set explicitly, so exactly one of the pair is checked before
                // ShowForm and EnableControls run.
                Steps::Check(*this, IDC_TIMER_FORM_MINUTES, id == IDC_TIMER_FORM_MINUTES);
                Steps::Check(*this, IDC_TIMER_FORM_SECONDS, id == IDC_TIMER_FORM_SECONDS);
                ShowForm(id == IDC_TIMER_FORM_SECONDS);
                EnableControls();
                return TRUE;
            case IDC_TIMER_FROM_CONSTANT:
            case IDC_TIMER_FROM_ADDRESS:
                Steps::Check(*this, IDC_TIMER_FROM_CONSTANT, id == IDC_TIMER_FROM_CONSTANT);
                Steps::Check(*this, IDC_TIMER_FROM_ADDRESS, id == IDC_TIMER_FROM_ADDRESS);
                EnableControls();
                return TRUE;
            case IDC_TIMER_ADDRESS_BROWSE:
                // The protocol kind returned by the browse is kept because CheckTime passes it to
                // the address check and decides by it whether to store the address.
                m_protocolKind = Steps::Browse(*this, PartSheet(), kTimeAddress);
                ApplyAddressCase();
                return TRUE;
            default:
                break;
            }
    }
    if (id == ID_APPLY_NOW)
        return TRUE; // a command's sheet previews nothing
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

// The up arrow of these spins reports a negative change: it adds a second.
void CTimerGeneralPPage::StepSeconds(int editId, int delta)
{
    long value = Steps::NumberOf(*this, editId);
    // The step stays within the seconds field: 59 goes up to 60 and the minutes do not change. At
    // 0 a step down stays at 0.
    value += delta < 0 ? 1 : -1;
    if (value < 0)
        value = 0;
    if (value > kHighestSeconds)
        value = kHighestSeconds;
    Steps::SetNumber(*this, editId, static_cast<int>(value));
}

BOOL CTimerGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The two seconds spins are stepped by the page itself; notices of the other spins go on to
    // the base class.
    if (Timer() != nullptr && header != nullptr && header->code == UDN_DELTAPOS &&
        (header->idFrom == IDC_TIMER_SECONDS_SPIN || header->idFrom == IDC_TIMER_SECONDS_ONLY_SPIN))
    {
        StepSeconds(header->idFrom == IDC_TIMER_SECONDS_SPIN ? IDC_TIMER_SECONDS : IDC_TIMER_SECONDS_ONLY,
                    reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        // A nonzero result to UDN_DELTAPOS stops the control from changing its own position, as
        // StepSeconds has already written the new value.
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// Returns false in every case, so a check can report, put the focus on the field at fault and fail
// in one statement.
bool CTimerGeneralPPage::Refuse(int message, int editId)
{
    AfxShowMessageBox(m_hWnd, MessageText(static_cast<UINT>(message)), nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, editId);
    return false;
}

bool CTimerGeneralPPage::CheckTimerNumber()
{
    long number = -1;
    // ReadNumber comes first in the condition, so the range is tested only on a text that was read
    // in full.
    if (!ReadNumber(Steps::TextOf(*this, IDC_TIMER_NUMBER), number) || number < 0 || number > kHighestTimer)
        return Refuse(TXT_MSG_TIMER_NUMBER_RANGE, IDC_TIMER_NUMBER);
    m_timerNumber = static_cast<int16_t>(number);
    return true;
}

bool CTimerGeneralPPage::CheckTime()
{
    if (FromAddress())
    {
        if (!GeneralPageSteps::CheckAddress(*this, kTimeAddress, false, m_protocolKind))
            return false;
        // The address is stored as soon as it passes the check, except for controller tags, which
        // wait for OnOK.
        if (m_protocolKind != kControllerTags)
            Timer()->m_ValueAddress = Steps::StoreAddress(*this, PartSheet(), kTimeAddress);
        return true;
    }
    long total = 0;
    if (SecondsOnly())
    {
        // A time of 0 is refused, so 1 second is the shortest constant.
        if (!ReadNumber(Steps::TextOf(*this, IDC_TIMER_SECONDS_ONLY), total) || total <= 0 || total > kHighestSeconds)
            return Refuse(TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_SECONDS_ONLY);
    }
    else
    {
        CString minutesText = Steps::TextOf(*this, IDC_TIMER_MINUTES);
        // An up-down control can write thousands separators into its edit, and ReadNumber refuses
        // a comma; "1,000" becomes "1000" here.
        minutesText.Remove(',');
        long minutes = 0, seconds = 0;
        if (!ReadNumber(minutesText, minutes) || minutes < 0 || minutes > kHighestMinutes)
            return Refuse(TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_MINUTES);
        // Seconds above 59 are accepted and simply added: 1 minute 75 seconds gives 135.
        if (!ReadNumber(Steps::TextOf(*this, IDC_TIMER_SECONDS), seconds) || seconds < 0 || seconds > kHighestSeconds)
            return Refuse(TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_SECONDS);
        total = minutes * 60 + seconds;
        // Both fields can be in range while their sum is not, so the total is tested again. 0
        // minutes alone is allowed, but 0 in both fields is refused below.
        if (total > kHighestSeconds)
            return Refuse(TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_SECONDS);
        if (total == 0)
            return Refuse(TXT_MSG_TIMER_TIME_RANGE, IDC_TIMER_MINUTES);
    }
    m_timeValue = static_cast<int>(total);
    // A constant drops any address the record still held.
    Timer()->m_ValueAddress = 0;
    return true;
}

BOOL CTimerGeneralPPage::OnApply()
{
    if (Timer() == nullptr)
        return TRUE;
    // The number is checked first, and a failure there skips the time, so the user sees one
    // message at a time. The name, number and constant time are not written to the record here.
    return CheckTimerNumber() && CheckTime() ? TRUE : FALSE;
}

void CTimerGeneralPPage::OnOK()
{
    if (Timer() != nullptr)
    {
        TimerRecord& timer = *Timer();
        timer.m_KindName = Steps::TextOf(*this, IDC_TIMER_NAME);
        // The number and time come from the members set by the checks, not from the edits, so they
        // are the values last accepted.
        timer.m_TimerNumber = static_cast<uint16_t>(m_timerNumber);
        timer.m_TimerValue = static_cast<uint16_t>(m_timeValue);
        // a project of controller-native tags registers its tag names only once the sheet is confirmed
        if (FromAddress() && AddressCheck::IsTagNameProject())
            timer.m_ValueAddress = Steps::StoreAddress(*this, PartSheet(), kTimeAddress);
    }
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateTimerGeneralPage(void* record)
{
    // The untyped pointer must be a TimerRecord or null; the new page is handed to the caller.
    return new CTimerGeneralPPage(static_cast<TimerRecord*>(record));
}
