/*
 * Runs the property page that edits an alarm log display's popup position, its choice of all or
 * listed numbers, and its security groups. Opening the page loads the record into members and
 * controls, then asks other parts of the program for the screen size and the current screen mode.
 * That mode decides whether the position fields are enabled and whether their contents are checked
 * at apply. Group selections reach the record at once, while positions and the number list wait
 * for OnApply. OnOK writes the number mask from what the last successful OnApply left in members,
 * so it relies on OnApply having run first.
 */
#include "ObjectPages/Alarm/CAlarmLogDisplayOptionPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "CommonPages/SecurityGroupLists.h"
#include "ObjectPages/Alarm/SelectedNumberList.h"
#include "SlotTable.h"

#include <commctrl.h>
#include <cstdlib>
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CAlarmLogDisplayOptionPPage, CPartPropertyPage)

namespace
{
// Three characters limit typed positions to at most 999, which fits the record's 16-bit fields.
constexpr int kPositionLength = 3;
constexpr uint32_t kSettingsChannels = 128;
constexpr uint32_t kAlarmsPerWord = 16;
constexpr uint32_t kPopupScreen = 2;
// the panel's own size, when the project database does not answer
constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;
} // namespace

CAlarmLogDisplayOptionPPage::CAlarmLogDisplayOptionPPage(AlarmLogRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LOG_OPTIONS, record)
{
    if (record == nullptr)
        return;
    m_group1 = static_cast<int32_t>(record->m_FirstUserGroup);
    m_group2 = static_cast<int32_t>(record->m_SecondUserGroup);
    // the page reads the project's screen mode again when it opens
    record->m_ScreenMode = 0;
    // Decided once from the owner key; the group lists use this flag later to choose the library
    // handling.
    m_libraryScreen = SecurityGroupLists::IsLibraryScreen(record->m_OwnerKey);
}

// Dereferences without a check, so callers must first make sure that Record() is not null.
AlarmLogRecord& CAlarmLogDisplayOptionPPage::Log() const
{
    return *static_cast<AlarmLogRecord*>(Record());
}

BOOL CAlarmLogDisplayOptionPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    AlarmLogRecord& log = Log();
    // Any flag value other than 1 is treated as all numbers.
    m_radio = log.m_ChannelSelectionFlag == 1 ? 1 : 0;
    if (m_radio == 1)
        m_openedNumbers = SelectedNumberList::Join(static_cast<uint32_t>(log.m_ChannelMask[0]),
                                                   static_cast<uint32_t>(log.m_ChannelMask[1]));
    int32_t size[2] = {0, 0};
    // The reply counts only if both dimensions are positive, because the limits for the spins and
    // the position checks are computed from them.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 1, reinterpret_cast<LPARAM>(size)) != 0 && size[0] > 0 &&
        size[1] > 0)
    {
        m_width = size[0];
        m_height = size[1];
    }
    else
    {
        m_width = kDefaultWidth;
        m_height = kDefaultHeight;
    }
    // Must follow the size query and the setting of m_radio and m_openedNumbers, since it reads
    // all of them.
    LoadPositionControls();
    if (!TakeScreenMode())
        log.m_ScreenMode = 0;
    ShowScreenMode();
    // The combo objects have to be attached to the dialog's controls before FillGroupCombos can
    // work through them.
    m_groups1.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALOG_GROUP_1));
    m_groups2.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALOG_GROUP_2));
    m_group1 = static_cast<int32_t>(log.m_FirstUserGroup);
    m_group2 = static_cast<int32_t>(log.m_SecondUserGroup);
    // The same condition guards filling and applying the second combo, so a hidden combo is
    // neither loaded nor written back at apply.
    if (!OffersSecondGroup())
        GeneralPageSteps::Show(*this, {IDC_ALOG_GROUP_2, IDC_ALOG_GROUP_2_LABEL, IDC_ALOG_GROUP_2_EDIT}, false);
    FillGroupCombos();
    GeneralPageSteps::Enable(*this,
                             {IDC_ALOG_GROUP_1_LABEL, IDC_ALOG_SECURITY_FRAME, IDC_ALOG_GROUP_1, IDC_ALOG_GROUP_1_EDIT,
                              IDC_ALOG_GROUP_2_LABEL, IDC_ALOG_GROUP_2, IDC_ALOG_GROUP_2_EDIT},
                             SecurityGroupLists::AreAvailable());
    return TRUE;
}

void CAlarmLogDisplayOptionPPage::LoadPositionControls()
{
    for (auto [spin, extent] : {std::pair<int, int>{IDC_ALOG_POPUP_X_SPIN, m_width}, {IDC_ALOG_POPUP_Y_SPIN, m_height}})
    {
        // The largest position is one step short of the extent: a width of 320 allows 0 to 320 -
        // kStep.
        GeneralPageSteps::SetSpinRange(*this, spin, 0, extent - kStep);
        // The zero delay makes the arrows move by kStep from the first click. Typed values are not
        // held to this step, which is why CheckPopupPosition tests it again.
        UDACCEL step = {0, kStep};
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    for (auto [edit, value] : {std::pair<int, int16_t>{IDC_ALOG_POPUP_X, static_cast<int16_t>(Log().m_PopupX)},
                               {IDC_ALOG_POPUP_Y, static_cast<int16_t>(Log().m_PopupY)}})
    {
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kPositionLength, 0);
        // A stored 0xFFFF reads as -1 through the signed cast and marks a position that is not
        // set, shown as an empty field.
        if (value == -1)
            ::SetDlgItemTextA(m_hWnd, edit, "");
        else
            GeneralPageSteps::SetNumber(*this, edit, value);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_NUMBER_LIST, EM_LIMITTEXT, SelectedNumberList::kLongestText, 0);
    GeneralPageSteps::Check(*this, IDC_ALOG_LISTED_NUMBERS, m_radio == 1);
    GeneralPageSteps::Check(*this, IDC_ALOG_ALL_NUMBERS, m_radio != 1);
    ::SetDlgItemTextA(m_hWnd, IDC_ALOG_NUMBER_LIST, m_radio == 1 ? SelectedNumberList::ToText(m_openedNumbers) : CString());
    // The list stays visible but greyed while all numbers are chosen.
    GeneralPageSteps::Enable(*this, {IDC_ALOG_NUMBER_LIST}, m_radio == 1);
}

// The project's alarm-log settings give the screen mode; false when the project manager does not answer.
bool CAlarmLogDisplayOptionPPage::TakeScreenMode()
{
    CellTableSetting settings(kSettingsChannels, kAlarmsPerWord);
    // Only an answer of 1 counts as success. On failure the record's mode is left alone, so each
    // caller decides what to fall back to: OnInitDialog sets 0, the others keep the last known
    // mode.
    if (SendToProjectManager(WM_PM_GET_DEVICE_RECORD, 0, reinterpret_cast<LPARAM>(&settings)) != 1)
        return false;
    Log().m_ScreenMode = settings.m_AlarmCode;
    return true;
}

void CAlarmLogDisplayOptionPPage::ShowScreenMode()
{
    const uint32_t mode = Log().m_ScreenMode;
    // Mode 1 is shown as a base screen and 2 as a popup; any other value, including the fallback
    // 0, shows the text for none.
    const int text = mode == 1 ? TXT_UI_KIND_BASE_SCREEN : (mode == 2 ? TXT_UI_KIND_POPUP_SCREEN : TXT_UI_ALOG_SCREEN_MODE_NONE);
    ::SetDlgItemTextA(m_hWnd, IDC_ALOG_SCREEN_MODE, UiText(text));
    GeneralPageSteps::Enable(*this, {IDC_ALOG_POPUP_X_SPIN, IDC_ALOG_POPUP_Y_SPIN, IDC_ALOG_POPUP_X, IDC_ALOG_POPUP_Y},
                             mode == kPopupScreen);
}

void CAlarmLogDisplayOptionPPage::FillGroupCombos()
{
    const SecurityGroupLists lists(Log().m_OwnerKey, m_libraryScreen, SecurityGroupLists::kAlarmPages);
    const bool second = OffersSecondGroup();
    lists.Fill(m_groups1, m_group1);
    if (second)
        lists.Fill(m_groups2, m_group2);
    if (!m_libraryScreen)
        return;
    // The scope object stays alive to the end of the function, so it covers both name lookups
    // below.
    SecurityGroupLists::LibraryScope scope(true);
    // No selection after filling means the stored group matched no entry, so its library name is
    // shown instead.
    if (m_groups1.GetCurSel() < 0)
        lists.ShowLibraryName(m_groups1, m_group1);
    if (second && m_groups2.GetCurSel() < 0)
        lists.ShowLibraryName(m_groups2, m_group2);
}

void CAlarmLogDisplayOptionPPage::OnEditGroups(bool second)
{
    const SecurityGroupLists lists(Log().m_OwnerKey, m_libraryScreen, SecurityGroupLists::kAlarmPages);
    int32_t chosen = 0;
    bool edited = false;
    {
        // The inner block ends this scope before FillGroupCombos runs, which opens its own when
        // needed.
        SecurityGroupLists::LibraryScope scope(m_libraryScreen);
        edited = lists.EditGroups(second ? m_groups2 : m_groups1, chosen);
    }
    // Without an edit, both the group and the lists stay as they are.
    if (!edited)
        return;
    (second ? m_group2 : m_group1) = chosen < 1 ? 0 : chosen;
    // Both combos are refilled, not only the one whose button was pressed, and each is given its
    // current group again.
    FillGroupCombos();
}

void CAlarmLogDisplayOptionPPage::OnGroupSelected(bool second)
{
    CDisabledItemComboBox& list = second ? m_groups2 : m_groups1;
    const int selection = list.GetCurSel();
    // A missing selection or an entry with empty text means group 0. The index is tested first
    // because GetItemData on -1 would return the error value -1, which would be stored as a group.
    const int32_t group = selection >= 0 && !SecurityGroupLists::SelectedText(list).IsEmpty()
                              ? static_cast<int32_t>(list.GetItemData(selection))
                              : 0;
    (second ? m_group2 : m_group1) = group;
    (second ? Log().m_SecondUserGroup : Log().m_FirstUserGroup) = static_cast<uint32_t>(group);
}

BOOL CAlarmLogDisplayOptionPPage::OnSetActive()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        // The mode belongs to the project and may have changed while another page was in front. A
        // failed query keeps the previous mode.
        TakeScreenMode();
        ShowScreenMode();
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CAlarmLogDisplayOptionPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (code == BN_CLICKED && id == IDC_ALOG_LOG_SETTINGS)
    {
        if (SendToProjectManager(WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0) == 1)
            TakeScreenMode();
        ShowScreenMode();
    }
    else if (code == BN_CLICKED && (id == IDC_ALOG_ALL_NUMBERS || id == IDC_ALOG_LISTED_NUMBERS))
    {
        m_radio = id == IDC_ALOG_LISTED_NUMBERS ? 1 : 0;
        // Switching only enables or greys the list; its text survives, so going back to listed
        // numbers brings the earlier entry back.
        GeneralPageSteps::Enable(*this, {IDC_ALOG_NUMBER_LIST}, m_radio == 1);
    }
    else if (code == BN_CLICKED && (id == IDC_ALOG_GROUP_1_EDIT || id == IDC_ALOG_GROUP_2_EDIT))
        OnEditGroups(id == IDC_ALOG_GROUP_2_EDIT);
    else if (code == CBN_SELCHANGE && (id == IDC_ALOG_GROUP_1 || id == IDC_ALOG_GROUP_2))
        OnGroupSelected(id == IDC_ALOG_GROUP_2);
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

bool CAlarmLogDisplayOptionPPage::IsPopupValid(int edit, int extent) const
{
    // The cast is needed because TextOf takes a non-const window; the text is only read.
    const CString text = GeneralPageSteps::TextOf(const_cast<CAlarmLogDisplayOptionPPage&>(*this), edit);
    // Tested before the conversion because atoi turns an empty text into 0, which would pass as a
    // valid position.
    if (text.IsEmpty())
        return false;
    const int value = std::atoi(text);
    return value >= 0 && value <= extent - kStep && value % kStep == 0;
}

BOOL CAlarmLogDisplayOptionPPage::IsPopupXValid() const
{
    return IsPopupValid(IDC_ALOG_POPUP_X, m_width) ? TRUE : FALSE;
}

BOOL CAlarmLogDisplayOptionPPage::IsPopupYValid() const
{
    return IsPopupValid(IDC_ALOG_POPUP_Y, m_height) ? TRUE : FALSE;
}

void CAlarmLogDisplayOptionPPage::Refuse(int edit, const CString& message, UINT style)
{
    // Apply can reach this page while another one is in front, so it is activated first; otherwise
    // the focus would go to an edit field that is not visible.
    if (CPropertySheet* sheet = GetSheet(); sheet != nullptr && sheet->GetActivePage() != this)
        sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, message, nullptr, style, 0);
    GeneralPageSteps::FocusAndSelect(*this, edit);
}

// Takes the values from the record, so OnApply must store them beforehand; the edit fields are
// consulted only for emptiness. Both ranges are tested before either step, so an x off the step
// together with a y out of range reports y first.
bool CAlarmLogDisplayOptionPPage::CheckPopupPosition()
{
    AlarmLogRecord& log = Log();
    const int x = static_cast<int16_t>(log.m_PopupX);
    const int y = static_cast<int16_t>(log.m_PopupY);
    CString range;
    if (GeneralPageSteps::TextOf(*this, IDC_ALOG_POPUP_X).IsEmpty() || x < 0 || x > m_width - kStep)
    {
        range.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), 0, m_width - kStep);
        Refuse(IDC_ALOG_POPUP_X, range, MB_OK);
        return false;
    }
    if (GeneralPageSteps::TextOf(*this, IDC_ALOG_POPUP_Y).IsEmpty() || y < 0 || y > m_height - kStep)
    {
        range.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), 0, m_height - kStep);
        Refuse(IDC_ALOG_POPUP_Y, range, MB_OK);
        return false;
    }
    if (x % kStep != 0)
    {
        Refuse(IDC_ALOG_POPUP_X, MessageText(TXT_MSG_ALOG_POPUP_X_STEP), MB_OK);
        return false;
    }
    if (y % kStep != 0)
    {
        Refuse(IDC_ALOG_POPUP_Y, MessageText(TXT_MSG_ALOG_POPUP_Y_STEP), MB_OK);
        return false;
    }
    return true;
}

BOOL CAlarmLogDisplayOptionPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    AlarmLogRecord& log = Log();
    if (log.m_ScreenMode == kPopupScreen)
    {
        // Stored before the check because CheckPopupPosition reads the record. A typed -5 becomes
        // 65531 here and turns back into -5 through the signed cast there, so it is refused as
        // below 0.
        log.m_PopupX = static_cast<uint16_t>(std::atoi(GeneralPageSteps::TextOf(*this, IDC_ALOG_POPUP_X)));
        log.m_PopupY = static_cast<uint16_t>(std::atoi(GeneralPageSteps::TextOf(*this, IDC_ALOG_POPUP_Y)));
        if (!CheckPopupPosition())
            return FALSE;
    }
    else
    {
        log.m_PopupX = 0;
        log.m_PopupY = 0;
    }
    log.m_ChannelSelectionFlag = static_cast<uint32_t>(m_radio);
    if (m_radio == 1)
    {
        const SelectedNumberList::Parsed parsed =
            SelectedNumberList::Parse(GeneralPageSteps::TextOf(*this, IDC_ALOG_NUMBER_LIST));
        if (!parsed.ok)
        {
            Refuse(IDC_ALOG_NUMBER_LIST, parsed.message, MB_ICONHAND);
            return FALSE;
        }
        // Kept in a member for OnOK, which builds the record's mask from it.
        m_parsedNumbers = parsed.numbers;
    }
    // Reached only after the list has parsed, so an applied value of 1 guarantees that
    // m_parsedNumbers holds the matching numbers.
    m_appliedRadio = m_radio;
    const SecurityGroupLists lists(log.m_OwnerKey, m_libraryScreen, SecurityGroupLists::kAlarmPages);
    SecurityGroupLists::LibraryScope scope(m_libraryScreen);
    lists.AppliedGroup(m_groups1, log.m_FirstUserGroup);
    if (OffersSecondGroup())
        lists.AppliedGroup(m_groups2, log.m_SecondUserGroup);
    return TRUE;
}

void CAlarmLogDisplayOptionPPage::OnOK()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        AlarmLogRecord& log = Log();
        log.m_ChannelSelectionFlag = static_cast<uint32_t>(m_radio);
        // Unless listed numbers were applied, the mask goes back to the numbers taken when the
        // page opened.
        const uint64_t numbers = m_appliedRadio == 1 ? m_parsedNumbers : m_openedNumbers;
        // The low 32 bits go into the first word and the high 32 into the second:
        // 0x0000000100000002 is stored as 2 and 1.
        log.m_ChannelMask = {static_cast<int32_t>(numbers & 0xFFFFFFFFu), static_cast<int32_t>(numbers >> 32)};
    }
    CPartPropertyPage::OnOK();
}

WPARAM CAlarmLogDisplayOptionPPage::ApplyUpdateCode() const
{
    // The null test comes first so that Log() is not called without a record; a missing record
    // yields kSingleObjectUpdate.
    return Record() != nullptr && Log().m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

CPropertyPage* __cdecl CreateAlarmLogDisplayOptionsPage(void* record)
{
    // The caller receives a heap object that nothing here deletes. The pointer must really be an
    // AlarmLogRecord, as the cast from void cannot check it; null is accepted by the constructor.
    return new CAlarmLogDisplayOptionPPage(static_cast<AlarmLogRecord*>(record));
}
