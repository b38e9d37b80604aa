/*
 * Edits the basic settings of one alarm log record and drives the sheet's switch between simple
 * and detail view. OnInitDialog copies the record into the controls, CommitToRecord writes them
 * back, and OnApply checks the number against the series limit and can refuse. Two actions write
 * to the record at once instead of waiting for a commit: leaving the detail view, which saves the
 * popup position, and confirming the 20-dot layout, which converts row height and positions.
 * OnKillActive also stores the view and one detail flag early, so that other pages can read them
 * from the record.
 */
#include "ObjectPages/Alarm/CAlarmLogDisplayGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"

#include <commctrl.h>
#include <cstdlib>
#include "Frame/DialogLibraryState.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CAlarmLogDisplayGeneralPPage, CPartGeneralPage)

namespace
{
// Used twice: as the typing limit, and to cut the stored name on loading, because EM_LIMITTEXT
// does not shorten text set by the program.
constexpr int kNameLength = 20;
constexpr uint32_t kFirstKind = 3;
constexpr uint32_t kSecondKind = 4;
// The place in this table is the index into m_DetailFlags and kDetailDefaults, so the three must
// keep the same order.
constexpr int kDetailBoxes[9] = {IDC_ALOG_DETAIL_1, IDC_ALOG_DETAIL_2, IDC_ALOG_DETAIL_3, IDC_ALOG_DETAIL_4, IDC_ALOG_DETAIL_5,
                                 IDC_ALOG_DETAIL_6, IDC_ALOG_DETAIL_7, IDC_ALOG_DETAIL_8, IDC_ALOG_DETAIL_9};
constexpr std::array<uint32_t, 9> kDetailDefaults = {0, 0, 1, 1, 1, 1, 0, 0, 0};
constexpr size_t kSelectedColourFlag = 7; // flag 8: the Format page's fifth colour
// the records the display keeps, from 1
int HighestNumber()
{
    // Asked for on each use, so the spin range, the clamp in OnNotify and the check in OnApply
    // share one bound.
    return DialogLibraryState::Series().alarmLogRecordLimit;
}
} // namespace

CAlarmLogDisplayGeneralPPage::CAlarmLogDisplayGeneralPPage(AlarmLogRecord* record)
    : CPartGeneralPage(IDD_SEVA_ALARM_LOG_GENERAL, record, {kOptionsPlace}, kCommentPlace)
{
}

AlarmLogRecord& CAlarmLogDisplayGeneralPPage::Log() const
{
    // Precondition: Record() is not null, since the result is a reference and nothing is tested
    // here.
    return *static_cast<AlarmLogRecord*>(Record());
}

int CAlarmLogDisplayGeneralPPage::SnapRowHeight(int height)
{
    // From 158 on the next step would be 177, above the highest row height, so the result stops at
    // 157.
    if (height >= 158)
        return 157;
    const int q = height / 20;
    const int r = height % 20;
    // Rounds up to the next 20k - 3: 16 gives 17, 37 stays 37, and 38 (q = 1, r = 18) gives 57. A
    // candidate outside 8 to 160 is dropped and the height returned unchanged.
    const int candidate = r <= 17 ? q * 20 + 17 : q * 20 + 37;
    return candidate >= 8 && candidate <= 160 ? candidate : height;
}

int CAlarmLogDisplayGeneralPPage::SnapToTwenty(int value)
{
    const int q = value / 20;
    const int r = value % 20;
    // A remainder of exactly 10 goes down: 30 gives 20, while 31 gives 40.
    return r <= 10 ? q * 20 : q * 20 + 20;
}

void CAlarmLogDisplayGeneralPPage::ResetDetailSettings(AlarmLogRecord& log)
{
    log.m_ScreenMode = 0;
    log.m_PopupX = 0;
    log.m_PopupY = 0;
    log.m_ChannelSelectionFlag = 0;
    // -1 sets every bit of both mask words.
    log.m_ChannelMask = {-1, -1};
    log.m_RowHeight = 16;
    log.m_LineHeightMode = 0;
    log.m_DetailFlags = kDetailDefaults;
    log.m_ColorFlagsA = {};
    log.m_ColorFlagsB = {};
    log.m_Colours[3] = 0x00FFFF; // the fifth colour
    log.m_NumberEnabled = 0;     // the 20-dot layout and its number
    log.m_Number = 0;
    log.m_InputFlag = 0; // the two part settings only the detail view has
    log.m_ScriptNumber = 0;
}

BOOL CAlarmLogDisplayGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    AlarmLogRecord& log = Log();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_ALARM_LOG);
    // the Options page out first, so that the detail view puts it back before the Comment page
    ShowInitialView(0);
    if (m_sheet != nullptr)
        m_sheet->m_ExtraButtonState = 0;
    // The page starts in the simple view, so one toggle is enough to reach the detail view a
    // record was saved in.
    if (log.m_CommentFlag == 1)
        OnToggleDetail();
    LoadDetailFlags();
    // A single step of 1 from second 0: holding the arrow never speeds up the count.
    UDACCEL step = {0, 1};
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_NUMBER_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_NUMBER, EM_LIMITTEXT, DialogLibraryState::Series().alarmLogRecordDigits, 0);
    GeneralPageSteps::SetSpinRange(*this, IDC_ALOG_NUMBER_SPIN, kLowestNumber, HighestNumber());
    HWND kinds = ::GetDlgItem(m_hWnd, IDC_ALOG_KIND);
    ::SendMessageA(kinds, CB_RESETCONTENT, 0, 0);
    for (int text : {TXT_UI_ALOG_KIND_FIRST, TXT_UI_ALOG_KIND_SECOND})
        ::SendMessageA(kinds, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendMessageA(kinds, CB_SETCURSEL, log.m_LogMode == kFirstKind ? 0 : 1, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_ALOG_NAME, log.m_KindName.Left(kNameLength));
    // Read as a signed 16-bit value, so a stored 65535 would appear as -1.
    GeneralPageSteps::SetNumber(*this, IDC_ALOG_NUMBER, static_cast<int16_t>(log.m_LogValue));
    // Has to follow the number, because the state of detail box 7 is derived from that field.
    ShowDetailControls();
    return TRUE;
}

void CAlarmLogDisplayGeneralPPage::LoadDetailFlags()
{
    for (size_t i = 0; i < 9; ++i)
        GeneralPageSteps::Check(*this, kDetailBoxes[i], Log().m_DetailFlags[i] == 1);
}

void CAlarmLogDisplayGeneralPPage::EnableSelectedColour(int number)
{
    // Acts on detail box 7, which is flag index 6. The flag for the Format page's fifth colour is
    // the next one, index 7.
    GeneralPageSteps::Enable(*this, {IDC_ALOG_DETAIL_7}, number == 1);
}

void CAlarmLogDisplayGeneralPPage::ShowDetailControls()
{
    const bool detail = IsDetail();
    for (int box : kDetailBoxes)
        GeneralPageSteps::Show(*this, {box}, detail);
    GeneralPageSteps::Show(*this, {IDC_ALOG_DETAIL_FRAME_1, IDC_ALOG_DETAIL_FRAME_2}, detail);
    const int number = GeneralPageSteps::NumberOf(*this, IDC_ALOG_NUMBER);
    // This step can only disable the box. Enabling it again is left to EnableSelectedColour when
    // the number becomes 1; for 0 the box stays as it is.
    if (number != 0 && number != 1)
        GeneralPageSteps::Enable(*this, {IDC_ALOG_DETAIL_7}, false);
}

// Leaving the detail view, the Options page's popup position is kept though the page goes.
void CAlarmLogDisplayGeneralPPage::OnToggleDetail()
{
    CPropertyPage* options = m_sheet != nullptr ? m_sheet->GetPageAtListPlace(kOptionsPlace) : nullptr;
    // Must run before ToggleView takes the Options page out, since the values are read from that
    // page's controls. If its window was never created, the record already holds the right
    // position and is left alone.
    if (IsDetail() && options != nullptr && options->GetSafeHwnd() != nullptr)
    {
        Log().m_PopupX = static_cast<uint16_t>(::GetDlgItemInt(options->GetSafeHwnd(), IDC_ALOG_POPUP_X, nullptr, TRUE));
        Log().m_PopupY = static_cast<uint16_t>(::GetDlgItemInt(options->GetSafeHwnd(), IDC_ALOG_POPUP_Y, nullptr, TRUE));
    }
    CPropertyPage* comment = m_sheet != nullptr ? m_sheet->GetPageAtListPlace(kCommentPlace) : nullptr;
    // Noted before the toggle because inserting the Options page can change which page is active;
    // the Comment page is then activated again.
    const bool commentActive = comment != nullptr && m_sheet->GetActivePage() == comment;
    const int detail = ToggleView();
    if (m_sheet != nullptr)
        m_sheet->m_ExtraButtonState = detail;
    if (detail != 0 && commentActive)
        m_sheet->SetActivePage(comment);
    ShowDetailControls();
}

void CAlarmLogDisplayGeneralPPage::OnSnapLayout()
{
    // Only ticking the box converts. Clearing it does not bring the earlier height and positions
    // back.
    if (!GeneralPageSteps::IsChecked(*this, IDC_ALOG_DETAIL_9))
        return;
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALOG_SNAP_LAYOUT), nullptr, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
        return;
    AlarmLogRecord& log = Log();
    CString number;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SNAP_LAYOUT_VALUE, 0, reinterpret_cast<LPARAM>(&number));
    log.m_NumberEnabled = 1;
    log.m_Number = static_cast<uint16_t>(std::atoi(number));
    log.m_LineHeightMode = 1;
    // The default height 16 becomes 17 here, and the line mode set above marks the height as given
    // in dots rather than as a number of lines.
    log.m_RowHeight = static_cast<uint16_t>(SnapRowHeight(static_cast<int16_t>(log.m_RowHeight)));
    log.m_AreaX = static_cast<uint32_t>(SnapToTwenty(static_cast<int32_t>(log.m_AreaX)));
    log.m_AreaY = static_cast<uint32_t>(SnapToTwenty(static_cast<int32_t>(log.m_AreaY)));
    log.m_StartPoint.x = SnapToTwenty(log.m_StartPoint.x);
    log.m_StartPoint.y = SnapToTwenty(log.m_StartPoint.y);
}

bool CAlarmLogDisplayGeneralPPage::OnControl(int id, int code)
{
    // The sheet's two buttons and the edit's focus loss are tested before the BN_CLICKED filter,
    // since EN_KILLFOCUS would otherwise be rejected by it.
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnToggleDetail();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_ALOG_NUMBER && code == EN_KILLFOCUS)
        EnableSelectedColour(GeneralPageSteps::NumberOf(*this, IDC_ALOG_NUMBER));
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_ALOG_DETAIL_9)
        OnSnapLayout();
    else if (id == IDC_ALOG_SETTINGS)
        SendToProjectManager(WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0);
    else
        return false;
    return true;
}

BOOL CAlarmLogDisplayGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->idFrom == IDC_ALOG_NUMBER_SPIN &&
        header->code == UDN_DELTAPOS)
    {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        // Starts from the text in the field, not from the spin's own position, so a number just
        // typed is the one that gets stepped. Clamping holds it at the limits: at 1 a further step
        // down stays at 1.
        int value = GeneralPageSteps::NumberOf(*this, IDC_ALOG_NUMBER) + change->iDelta;
        value = value < kLowestNumber ? kLowestNumber : (value > HighestNumber() ? HighestNumber() : value);
        GeneralPageSteps::SetNumber(*this, IDC_ALOG_NUMBER, value);
        EnableSelectedColour(value);
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CAlarmLogDisplayGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    if (Record() != nullptr)
        ShowDetailControls();
    return CPartGeneralPage::OnSetActive();
}

BOOL CAlarmLogDisplayGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (Record() != nullptr)
    {
        // The Format page depends on flag 8, so it is stored as soon as this page is left. The
        // other boxes wait for CommitToRecord, and in the simple view the stored flag is kept.
        Log().m_CommentFlag = IsDetail() ? 1 : 0;
        if (IsDetail())
            Log().m_DetailFlags[kSelectedColourFlag] = GeneralPageSteps::IsChecked(*this, IDC_ALOG_DETAIL_8) ? 1 : 0;
    }
    return TRUE;
}

BOOL CAlarmLogDisplayGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    const int number = GeneralPageSteps::NumberOf(*this, IDC_ALOG_NUMBER);
    if (number < kLowestNumber || number > HighestNumber())
    {
        // The check can fail while another page is showing; this page must be in front before its
        // number field can take the focus.
        if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
            m_sheet->SetActivePage(this);
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALOG_DISPLAY_NUMBER_RANGE), nullptr, MB_ICONHAND, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_ALOG_NUMBER);
        return FALSE;
    }
    // The callback resets the record first and then reloads the boxes from it, so both agree. In
    // the simple view CommitToRecord does not write the flags, which keeps the reset values.
    if (!ConfirmSimpleView([this] {
            ResetDetailSettings(Log());
            LoadDetailFlags();
        }))
        return FALSE;
    return TRUE;
}

void CAlarmLogDisplayGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    AlarmLogRecord& log = Log();
    // Index 1 gives kind 4; index 0 and no selection (CB_ERR) both give 3.
    log.m_LogMode = ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_KIND, CB_GETCURSEL, 0, 0) == 1 ? kSecondKind : kFirstKind;
    log.m_KindName = GeneralPageSteps::TextOf(*this, IDC_ALOG_NAME);
    log.m_CommentFlag = IsDetail() ? 1 : 0;
    log.m_LogValue = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_ALOG_NUMBER));
    if (IsDetail())
        for (size_t i = 0; i < 9; ++i)
            log.m_DetailFlags[i] = GeneralPageSteps::IsChecked(*this, kDetailBoxes[i]) ? 1 : 0;
}

WPARAM CAlarmLogDisplayGeneralPPage::ApplyUpdateCode() const
{
    // A record flagged as part of a multiple selection yields 0; otherwise, and also without a
    // record, the code is 169.
    return Record() != nullptr && Log().m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

void CAlarmLogDisplayGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateAlarmLogDisplayGeneralPage(void* record)
{
    // The untyped pointer must be an AlarmLogRecord or null. The page is created with new and
    // handed to the caller.
    return new CAlarmLogDisplayGeneralPPage(static_cast<AlarmLogRecord*>(record));
}
