/*
 * Shows part of a CellTableSetting record in a property page and writes the edited values back.
 * OnInitDialog fills the controls from the record, and the click handlers change only the
 * controls. OnApply checks what was entered and OnOK then copies it into the record, except the
 * allocated size, which the last check in OnApply stores itself. The four optional addresses are
 * driven by one table, kAddressRows, which filling, enabling, browsing, checking and storing all
 * walk. With a null record the page still opens, but it fills, checks and stores nothing.
 */
#include "LogSettings/CAlarmLogSettingGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "LogSettings/CAlarmLogSettingPSheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "Frame/SeriesRequests.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingGeneralPPage, CAlarmLogSettingPage)

using Steps = GeneralPageSteps;

namespace
{
constexpr WPARAM kBaseScreens = 0;
constexpr WPARAM kPopupScreens = 1;

// The four optional addresses in the order OK checks them, each with its box and the record's words.
struct AddressRow
{
    int box;
    AddressField field;
    // Pointers to members let one loop read and write all four addresses. A handle of 0 means no
    // address and shows as an empty edit.
    uint32_t CellTableSetting::*handle;
    uint32_t CellTableSetting::*used;
};
// The order matters beyond display: DoDataExchange pairs row i with m_addressEdits[i], and OnApply
// treats row 0 differently from the rest. The rows therefore use the record's tags in the order 1,
// 3, 2, 4.
const AddressRow kAddressRows[] = {
    {IDC_ALSG_USE_WORD, {IDC_ALSG_WORD, IDC_ALSG_WORD_BROWSE, 2, 0}, &CellTableSetting::m_AlarmTag1,
     &CellTableSetting::m_AlarmTag1Enabled},
    {IDC_ALSG_USE_INTERNAL_1, {IDC_ALSG_INTERNAL_1, IDC_ALSG_INTERNAL_1_BROWSE, 9, 0},
     &CellTableSetting::m_AlarmTag3, &CellTableSetting::m_AlarmTag3Enabled},
    {IDC_ALSG_USE_BIT, {IDC_ALSG_BIT, IDC_ALSG_BIT_BROWSE, 5, 0}, &CellTableSetting::m_AlarmTag2,
     &CellTableSetting::m_AlarmTag2Enabled},
    {IDC_ALSG_USE_INTERNAL_2, {IDC_ALSG_INTERNAL_2, IDC_ALSG_INTERNAL_2_BROWSE, 9, 0},
     &CellTableSetting::m_AlarmTag4, &CellTableSetting::m_AlarmTag4Enabled},
};
// The bit address is browsed as kind 3 and stored as kind 5.
constexpr int kBitBrowseKind = 3;

// A null result is how OnCommand learns that a click belongs to some other control.
const AddressRow* RowOfBox(int box)
{
    for (const AddressRow& row : kAddressRows)
        if (row.box == box)
            return &row;
    return nullptr;
}

const AddressRow* RowOfBrowse(int browse)
{
    for (const AddressRow& row : kAddressRows)
        if (row.field.browse == browse)
            return &row;
    return nullptr;
}

// Callers pair this with their range test because atoi and strtol stop quietly at the first
// character that is no digit, so "12x" would read as 12.
bool IsInteger(const CString& text)
{
    return !text.IsEmpty() && WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text);
}
} // namespace

CAlarmLogSettingGeneralPPage::CAlarmLogSettingGeneralPPage(CellTableSetting* record)
    : CAlarmLogSettingPage(IDD_SEVA_ALARM_LOG_SETTING_GENERAL, record, kHelpContext)
{
}

void CAlarmLogSettingGeneralPPage::DoDataExchange(CDataExchange* pDX)
{
    CAlarmLogSettingPage::DoDataExchange(pDX);
    // Data exchange runs on every UpdateData, in both directions, and a window may be subclassed
    // only once, so edits that already have a handle are skipped. The count of 4 must match
    // kAddressRows.
    for (int i = 0; i < 4; ++i)
        if (m_addressEdits[i].GetSafeHwnd() == nullptr)
            if (HWND edit = pDX->PrepareCtrl(kAddressRows[i].field.edit))
                m_addressEdits[i].SubclassWindow(edit);
}

BOOL CAlarmLogSettingGeneralPPage::OnInitDialog()
{
    CAlarmLogSettingPage::OnInitDialog();
    // Attaches the address edits to their windows, which ApplyImeSetting below needs.
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    const CellTableSetting& r = *m_record;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, kBaseScreens, reinterpret_cast<LPARAM>(m_screenSize));
    // The default is set before the request so that the limit stays usable if the answer leaves it
    // untouched. The first number's spin range and CheckCounts both rely on it.
    m_limit = kDefaultLimit;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, kPopupScreens, reinterpret_cast<LPARAM>(&m_limit));
    Steps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3]});
    Steps::Check(*this, IDC_ALSG_MODE_1, r.m_ChannelOption0 == 1);
    // Any stored value other than 1 selects this mode, so the pair never opens with neither button
    // set. OnOK writes back only 0 or 1.
    Steps::Check(*this, IDC_ALSG_MODE_0, r.m_ChannelOption0 != 1);
    Steps::SetSpinRange(*this, IDC_ALSG_COUNT_SPIN, kCountLowest, kCountHighest);
    for (const AddressRow& row : kAddressRows)
    {
        Steps::Check(*this, row.box, r.*row.used == 1);
        Steps::Enable(*this, {row.field.edit, row.field.browse}, r.*row.used == 1);
    }
    Steps::Check(*this, IDC_ALSG_USE_NUMBERS, r.m_ChannelOption3 == 1);
    // Must follow the check above, because it reads the box to decide whether the number edits are
    // enabled.
    OnUseNumbers();
    Steps::SetSpinRange(*this, IDC_ALSG_NUMBER_1_SPIN, 1, m_limit);
    SetPositionSpin(IDC_ALSG_NUMBER_2_SPIN, m_screenSize[0]);
    SetPositionSpin(IDC_ALSG_NUMBER_3_SPIN, m_screenSize[1]);
    // Limits what can be typed to three digits, so at most 999. Text set by the program is not
    // cut, and the real ranges are checked in OnApply.
    for (int edit : {IDC_ALSG_NUMBER_2, IDC_ALSG_NUMBER_3, IDC_ALSG_COUNT})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 3, 0);
    for (int edit : {IDC_ALSG_NUMBER_1, IDC_ALSG_ALLOCATED_SIZE})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 4, 0);
    StartInRecordView();
    // The record's words are read as signed 16-bit values, so a stored 65535 shows as -1 and then
    // fails the range check in OnApply.
    Steps::SetNumber(*this, IDC_ALSG_COUNT, static_cast<int16_t>(r.m_AlarmValueD));
    Steps::SetNumber(*this, IDC_ALSG_NUMBER_1, static_cast<int16_t>(r.m_AlarmValueA));
    Steps::SetNumber(*this, IDC_ALSG_NUMBER_2, static_cast<int16_t>(r.m_AlarmValueB));
    Steps::SetNumber(*this, IDC_ALSG_NUMBER_3, static_cast<int16_t>(r.m_AlarmValueC));
    ShowAllocatedSize(static_cast<int16_t>(r.m_AlarmLogEntryCount));
    for (const AddressRow& row : kAddressRows)
        if (r.*row.handle != 0)
            Steps::ShowAddress(*this, row.field.edit, r.*row.handle);
        else
            SetDlgItemText(row.field.edit, "");
    // Makes this window the receiver of WM_DLGLOADER_NOTIFY, which WindowProc handles.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_SET_NOTIFY_WINDOW, DLGLOADER_FIRST_NOTIFY_WINDOW,
               reinterpret_cast<LPARAM>(m_hWnd));
    m_registered = true;
    return TRUE;
}

// A popup position lies within the panel less one step of the series' grid; the spin moves by the step.
void CAlarmLogSettingGeneralPPage::SetPositionSpin(int spin, int extent)
{
    const int step = DialogLibraryState::Series().popupPositionStep;
    // With an extent of 640 and a step of 4, the range is 0 to 636.
    Steps::SetSpinRange(*this, spin, 0, extent - step);
    if (step <= 1)
        return;
    // A spin moves by 1 unless told otherwise. The single entry with 0 seconds applies the step
    // from the first click on.
    UDACCEL accel = {0, static_cast<UINT>(step)};
    ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void CAlarmLogSettingGeneralPPage::ShowAllocatedSize(int size)
{
    Steps::SetNumber(*this, IDC_ALSG_ALLOCATED_SIZE, size);
}

void CAlarmLogSettingGeneralPPage::OnUseAddress(int box)
{
    const AddressRow* row = RowOfBox(box);
    if (row == nullptr)
        return;
    const bool on = Steps::IsChecked(*this, box);
    Steps::Enable(*this, {row->field.edit, row->field.browse}, on);
    // Unticking drops the address text, and ticking the box again does not bring it back. The
    // emptied edit is also what OnOK later hands to StoreAddress.
    if (!on)
        SetDlgItemText(row->field.edit, "");
}

// Unlike OnUseAddress, this only greys the edits and keeps their numbers, so they return when the
// box is ticked again.
void CAlarmLogSettingGeneralPPage::OnUseNumbers()
{
    Steps::Enable(*this,
                  {IDC_ALSG_NUMBER_1, IDC_ALSG_NUMBER_1_SPIN, IDC_ALSG_NUMBER_2, IDC_ALSG_NUMBER_2_SPIN,
                   IDC_ALSG_NUMBER_3, IDC_ALSG_NUMBER_3_SPIN},
                  Steps::IsChecked(*this, IDC_ALSG_USE_NUMBERS));
}

// The record changes only when the page is applied: the dialog's size goes into the edit.
void CAlarmLogSettingGeneralPPage::OnAllocateButton()
{
    // A local bundle is filled by the project manager and edited by the dialog. If the request
    // fails or the dialog is cancelled, the edit keeps its old size.
    ProjectSettingsBundle bundle;
    if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) != 1)
        return;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MEMORY_ALLOCATION,
                   reinterpret_cast<LPARAM>(&bundle)) != IDOK)
        return;
    ShowAllocatedSize(static_cast<int16_t>(bundle.m_CellTable.m_AlarmLogEntryCount));
}

BOOL CAlarmLogSettingGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && m_record != nullptr)
    {
        if (RowOfBox(id) != nullptr)
        {
            OnUseAddress(id);
            return TRUE;
        }
        if (id == IDC_ALSG_USE_NUMBERS)
        {
            OnUseNumbers();
            return TRUE;
        }
        if (id == IDC_ALSG_ALLOCATE)
        {
            OnAllocateButton();
            return TRUE;
        }
        if (const AddressRow* row = RowOfBrowse(id))
        {
            // The row is copied because only browsing uses the other kind. The table entry keeps
            // kind 5 for CheckAddressField and StoreAddress.
            AddressField browsed = row->field;
            if (id == IDC_ALSG_BIT_BROWSE)
                browsed.kind = kBitBrowseKind;
            Steps::Browse(*this, Sheet(), browsed);
            return TRUE;
        }
    }
    return CAlarmLogSettingPage::OnCommand(wParam, lParam);
}

// The memory allocation dialog's notice: the bundle's size into the edit.
LRESULT CAlarmLogSettingGeneralPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DLGLOADER_NOTIFY)
    {
        // A null bundle leaves the edit as it is, but the message still counts as handled and does
        // not reach the base class.
        if (const auto* bundle = reinterpret_cast<const ProjectSettingsBundle*>(lParam))
            ShowAllocatedSize(static_cast<int16_t>(bundle->m_CellTable.m_AlarmLogEntryCount));
        return 1;
    }
    return CAlarmLogSettingPage::WindowProc(message, wParam, lParam);
}

void CAlarmLogSettingGeneralPPage::PostNcDestroy()
{
    // The window is gone by now, so the loader's entry is set to 0 to keep it from sending to a
    // dead handle. The flag limits this to a page that did register, which one with a null record
    // never does.
    if (m_registered)
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_SET_NOTIFY_WINDOW, DLGLOADER_FIRST_NOTIFY_WINDOW, 0);
    m_registered = false;
    CAlarmLogSettingPage::PostNcDestroy();
}

BOOL CAlarmLogSettingGeneralPPage::Refuse(int editId, const CString& text)
{
    // The page may be hidden behind another when the sheet applies, so it is brought forward
    // before the message and the focus change. The result is always FALSE, which lets a check
    // return this call directly.
    MakeActive();
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, editId);
    return FALSE;
}

BOOL CAlarmLogSettingGeneralPPage::CheckNumberRanges()
{
    const struct
    {
        int edit;
        int spin;
        UINT message;
        UINT offGrid;
    } checks[] = {
        {IDC_ALSG_NUMBER_2, IDC_ALSG_NUMBER_2_SPIN, TXT_MSG_ALARM_LIST_POPUP_X_RANGE, TXT_MSG_ALOG_POPUP_X_STEP},
        {IDC_ALSG_NUMBER_3, IDC_ALSG_NUMBER_3_SPIN, TXT_MSG_ALARM_LIST_POPUP_Y_RANGE, TXT_MSG_ALOG_POPUP_Y_STEP},
    };
    const int step = DialogLibraryState::Series().popupPositionStep;
    for (const auto& c : checks)
    {
        // a popup switched off keeps its position greyed, which no one can set: it is not judged
        if (!Steps::IsEnabled(*this, c.edit))
            continue;
        int value = 0;
        // Also delivers the parsed value that the step test below uses, so it has to come first.
        if (!Steps::InSpinRange(*this, c.edit, c.spin, value))
        {
            int lowest = 0;
            int highest = 0;
            Steps::SpinRange(*this, c.spin, lowest, highest);
            CString text;
            text.Format(MessageText(c.message), lowest, highest);
            return Refuse(c.edit, text);
        }
        // With a step of 4, 12 passes and 10 is refused because it leaves a remainder of 2. With a
        // step of 1 every value in range passes.
        if (value % step != 0)
            return Refuse(c.edit, MessageText(c.offGrid));
    }
    return TRUE;
}

BOOL CAlarmLogSettingGeneralPPage::CheckCounts()
{
    const CString count = Steps::TextOf(*this, IDC_ALSG_COUNT);
    const int value = std::atoi(count);
    if (!IsInteger(count) || value < kCountLowest || value > kCountHighest)
    {
        CString text;
        text.Format(MessageText(TXT_MSG_ALARM_LOG_COUNT_RANGE), kCountLowest, kCountHighest);
        return Refuse(IDC_ALSG_COUNT, text);
    }
    const CString number = Steps::TextOf(*this, IDC_ALSG_NUMBER_1);
    const int first = std::atoi(number);
    // The upper bound is the same m_limit that set the spin's range in OnInitDialog, so typing and
    // spinning obey one limit.
    if (!IsInteger(number) || first < 1 || first > m_limit)
        return Refuse(IDC_ALSG_NUMBER_1, MessageText(TXT_MSG_ALARM_LOG_POPUP_NUMBER_RANGE));
    return TRUE;
}

// The series bounds the alarm records its memory takes. Where it takes any count, a count below 1 leaves
// the log no memory and the record keeps it in a signed 16-bit word: those are refused like a text that
// is no number.
BOOL CAlarmLogSettingGeneralPPage::CheckAllocatedSize()
{
    const DialogSeries& series = DialogLibraryState::Series();
    const CString text = Steps::TextOf(*this, IDC_ALSG_ALLOCATED_SIZE);
    const long size = std::strtol(text, nullptr, 10);
    if (!IsInteger(text) || size < series.alarmLogMemoryLowest || size > series.alarmLogMemoryHighest)
    {
        // Follows the same steps as Refuse, but shows an exclamation icon instead of a stop icon.
        MakeActive();
        CString message;
        message.Format(MessageText(TXT_MSG_ALARM_LOG_ALLOCATED_SIZE), series.alarmLogMemoryLowest,
                       series.alarmLogMemoryHighest);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
        Steps::FocusAndSelect(*this, IDC_ALSG_ALLOCATED_SIZE);
        return FALSE;
    }
    // This is the one value stored before OnOK. Because OnApply runs this check last, it is
    // written only after all the others have passed.
    m_record->m_AlarmLogEntryCount = static_cast<uint16_t>(size);
    return TRUE;
}

BOOL CAlarmLogSettingGeneralPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    // The checks stop at the first failure, and each shows its own message, so the user deals with
    // one problem at a time.
    if (!UpdateData(TRUE) || !CheckNumberRanges() || !CheckCounts())
        return FALSE;
    for (int place : {0, 1, 2, 3})
    {
        // A row whose box is unticked has a greyed edit and is passed over. The others are checked
        // with the table's kind.
        const AddressRow& row = kAddressRows[place];
        // the word address is refused as every other; the three others show a range refusal alone
        if (Steps::IsEnabled(*this, row.field.edit) && !CheckAddressField(row.field, place != 0))
            return FALSE;
    }
    return CheckAllocatedSize();
}

// Nothing is checked again here, so the values are within range only if OnApply has succeeded
// first.
void CAlarmLogSettingGeneralPPage::OnOK()
{
    if (m_record == nullptr)
        return;
    CellTableSetting& r = *m_record;
    r.m_ChannelOption0 = Steps::IsChecked(*this, IDC_ALSG_MODE_1) ? 1u : 0u;
    for (const AddressRow& row : kAddressRows)
        r.*row.used = Steps::IsChecked(*this, row.box) ? 1u : 0u;
    r.m_ChannelOption3 = Steps::IsChecked(*this, IDC_ALSG_USE_NUMBERS) ? 1u : 0u;
    r.m_AlarmValueD = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_ALSG_COUNT));
    // Replaces every handle, including those of unticked rows, whose edits OnUseAddress or
    // OnInitDialog left under the control of their boxes.
    for (const AddressRow& row : kAddressRows)
        r.*row.handle = Steps::StoreAddress(*this, Sheet(), row.field);
    // The three numbers are stored even when their box is unticked, so they are still there when
    // the page is next opened.
    r.m_AlarmValueA = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_ALSG_NUMBER_1));
    r.m_AlarmValueB = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_ALSG_NUMBER_2));
    r.m_AlarmValueC = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_ALSG_NUMBER_3));
    CAlarmLogSettingPage::OnOK();
}

CPropertyPage* __cdecl CreateAlarmLogSettingGeneralPPage(void* record)
{
    // The pointer must really be a CellTableSetting, since the cast cannot check it. The page
    // keeps it and writes through it, so the record must outlive the page.
    return new CAlarmLogSettingGeneralPPage(static_cast<CellTableSetting*>(record));
}
