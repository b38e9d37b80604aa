/*
 * Runs the General page: it loads the alarm list record into radio buttons, a combo, a name field
 * and an optional address, and writes them back. The choices live in m_source, m_content and
 * m_link, which the click handlers update together with the controls that depend on them. Changing
 * the source also puts the List page into the sheet or takes it out, and the detail toggle does
 * the same for the Options page. OnApply only checks, while CommitToRecord, called from OnOK,
 * writes the whole page. OnKillActive writes the source, content and view choices early.
 * OnTakeSettings bypasses the controls and replaces the record's alarm words directly.
 */
#include "ObjectPages/Alarm/CAlarmListDisplayGeneralPPage.h"

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CAlarmListDisplayGeneralPPage, CPartGeneralPage)

namespace
{
constexpr int kNameLength = 20;
constexpr int kLinkAddressKind = 2;
// Browse, CheckAddress and StoreAddress are all given this one descriptor, so picking, checking
// and storing work on the same edit control and address kind.
constexpr AddressField kLinkAddress = {IDC_ALARM_LINK_ADDRESS, IDC_ALARM_LINK_BROWSE, kLinkAddressKind, 0};
// the alarm-log settings as the project manager copies them: 128 channels of 16 alarms
constexpr uint32_t kSettingsChannels = 128;
// Doubles as the bound of the bit loop in TakeAlarmWords, so the bit arrays of a FlagTable need at
// least this many entries.
constexpr uint32_t kAlarmsPerWord = 16;
// the content kinds every source offers, and the two only the alarm-log settings add
constexpr int kCommonKinds[] = {TXT_UI_ALARM_CONTENT_ANY_FIRST, TXT_UI_ALARM_CONTENT_ANY_SECOND};
constexpr int kSettingsKinds[] = {TXT_UI_ALARM_CONTENT_LOG_FIRST, TXT_UI_ALARM_CONTENT_LOG_SECOND};
} // namespace

CAlarmListDisplayGeneralPPage::CAlarmListDisplayGeneralPPage(AlarmListDisplayRecord* record)
    : CPartGeneralPage(IDD_SEVA_ALARM_LIST_GENERAL, record, {kOptionsPlace}, kCommentPlace)
{
}

// Dereferences the result of Record() without a test, so a null record has to be ruled out before
// the call, as OnInitDialog, OnApply and CommitToRecord do.
AlarmListDisplayRecord& CAlarmListDisplayGeneralPPage::Alarms() const
{
    return *static_cast<AlarmListDisplayRecord*>(Record());
}

int CAlarmListDisplayGeneralPPage::ItemOfContentKind(uint32_t kind)
{
    return kind >= 1 && kind <= 4 ? static_cast<int>(kind) - 1 : 0;
}

// The combo's "no selection" answer, -1, falls outside 1..3 and gives kind 1, the same as item 0.
// Item 3 gives kind 4, which ItemOfContentKind turns back into 3.
uint32_t CAlarmListDisplayGeneralPPage::ContentKindOfItem(int item)
{
    return item >= 1 && item <= 3 ? static_cast<uint32_t>(item) + 1 : 1;
}

BOOL CAlarmListDisplayGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    AlarmListDisplayRecord& alarms = Alarms();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_ALARM_LIST_DISPLAY);
    // The control must be attached to m_addressEdit before the next line, which applies the IME
    // setting through that object.
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALARM_LINK_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    // the Options page out first, so that the detail view puts it back before the Comment page
    ShowInitialView(0);
    // The page starts in the simple view; a record stored with the detail view is switched over
    // further down by OnToggleDetail, which sets the flag again.
    SetDetailFlag(0);

    ::SetDlgItemTextA(m_hWnd, IDC_ALARM_NAME, alarms.m_KindName);
    // Unexpected stored values fall to different sides: a stored 2 becomes source 0, because only
    // 1 means the own list, but content 1, because only 0 means the fixed content.
    m_source = alarms.m_AlarmSource == 1 ? 1 : 0;
    m_content = alarms.m_ContentSelect == 0 ? 0 : 1;
    m_link = alarms.m_LinkAddressOn != 0 ? 1 : 0;
    if (m_link == 1)
        GeneralPageSteps::ShowAddress(*this, IDC_ALARM_LINK_ADDRESS, alarms.m_LinkAddress);
    GeneralPageSteps::Check(*this, m_source == 1 ? IDC_ALARM_SOURCE_OWN_LIST : IDC_ALARM_SOURCE_SETTINGS,
                            true);
    GeneralPageSteps::Check(*this, m_content == 1 ? IDC_ALARM_CONTENT_CHOSEN : IDC_ALARM_CONTENT_FIXED, true);
    GeneralPageSteps::Check(*this, IDC_ALARM_LINK_ON, m_link == 1);
    GeneralPageSteps::Enable(*this, {IDC_ALARM_LINK_ADDRESS, IDC_ALARM_LINK_BROWSE}, m_link == 1);
    GeneralPageSteps::Enable(*this, {IDC_ALARM_CONTENT_KIND}, m_content == 1);
    GeneralPageSteps::Enable(*this, {IDC_ALARM_TAKE_SETTINGS}, m_source == 0);
    // Only the removal is handled here; with the own list the sheet's pages are left as they are.
    if (m_source == 0)
        ShowListPage(false);
    if (alarms.m_CommentFlag == 1)
        OnToggleDetail();
    // Must come before the selection is set, since refilling empties the combo. It also has the
    // last word on the link controls: with source 0 and a stored link, the address field enabled
    // above is disabled again here.
    RefillContentKinds();
    ::SendDlgItemMessageA(m_hWnd, IDC_ALARM_CONTENT_KIND, CB_SETCURSEL,
                          ItemOfContentKind(alarms.m_ContentKind), 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALARM_NAME, EM_LIMITTEXT, kNameLength, 0);
    return TRUE;
}

// The sheet's detail flag, which the other pages read, follows the page's view.
void CAlarmListDisplayGeneralPPage::SetDetailFlag(int detail)
{
    if (m_sheet != nullptr)
        m_sheet->m_ExtraButtonState = detail != 0 ? 1 : 0;
}

// Two kinds with the own list, four with the alarm-log settings; each text at most once.
void CAlarmListDisplayGeneralPPage::RefillContentKinds()
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_ALARM_CONTENT_KIND);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    // Both sources start from these two, so their items stay 0 and 1 in the order added, and the
    // two settings kinds follow.
    for (int text : kCommonKinds)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    const bool ownList = m_source == 1;
    for (int text : kSettingsKinds)
    {
        const CString item = UiText(text);
        // The start index -1 makes the search cover the whole list. As the list was reset above, a
        // hit means that the text equals one already added in this call.
        const LRESULT found = ::SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(static_cast<LPCSTR>(item)));
        if (ownList && found != CB_ERR)
            ::SendMessageA(combo, CB_DELETESTRING, static_cast<WPARAM>(found), 0);
        else if (!ownList && found == CB_ERR)
            ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(item)));
    }
    // OnApply looks at this enabled state before it checks the address, so disabling the box also
    // switches the address check off.
    GeneralPageSteps::Enable(*this, {IDC_ALARM_LINK_ON}, ownList);
    GeneralPageSteps::Enable(*this, {IDC_ALARM_LINK_ADDRESS, IDC_ALARM_LINK_BROWSE}, ownList && m_link == 1);
}

// The List page goes in before the Comment page, or out.
void CAlarmListDisplayGeneralPPage::ShowListPage(bool show)
{
    if (m_sheet == nullptr)
        return;
    CPropertyPage* list = m_sheet->GetPageAtListPlace(kListPlace);
    if (list == nullptr)
        return;
    // Testing for membership first makes repeated calls harmless: a page already in the sheet is
    // not inserted twice, and an absent one is not removed.
    const bool listed = m_sheet->GetPageIndex(list) >= 0;
    if (!show && listed)
        m_sheet->RemovePage(list);
    else if (show && !listed)
    {
        // The tab index of the Comment page shifts as pages come and go, so it is looked up at the
        // moment of insertion. If that page is not in the sheet, the List page goes to the end.
        const int comment = m_sheet->GetPageIndex(m_sheet->GetPageAtListPlace(kCommentPlace));
        if (comment >= 0)
            m_sheet->InsertPage(comment, list);
        else
            m_sheet->AddPage(list);
    }
    RedrawTabs();
}

void CAlarmListDisplayGeneralPPage::OnSource(int source)
{
    // Comparing with the previous source keeps a second click on the button already chosen from
    // touching the sheet's pages.
    const int previous = m_source;
    GeneralPageSteps::Enable(*this, {IDC_ALARM_TAKE_SETTINGS}, source == 0);
    if (source == 0)
    {
        if (previous == 1)
            ShowListPage(false);
        GeneralPageSteps::Check(*this, IDC_ALARM_LINK_ON, false);
        ::SetDlgItemTextA(m_hWnd, IDC_ALARM_LINK_ADDRESS, "");
    }
    else
    {
        if (previous == 0)
            ShowListPage(true);
        // Cleared before RefillContentKinds reads it, so the address field and its browse button
        // stay disabled until the link box is ticked.
        m_link = 0;
        GeneralPageSteps::Check(*this, IDC_ALARM_LINK_ON, false);
    }
    // RefillContentKinds decides by m_source, so the new value has to be stored first. The
    // selection then returns to the first kind, because the old item may no longer exist.
    m_source = source;
    RefillContentKinds();
    ::SendDlgItemMessageA(m_hWnd, IDC_ALARM_CONTENT_KIND, CB_SETCURSEL, 0, 0);
}

// Going back to the fixed content also resets the combo to item 0, so CommitToRecord stores kind 1
// and not a kind left over from the other choice.
void CAlarmListDisplayGeneralPPage::OnContent(int content)
{
    m_content = content;
    if (content == 0)
        ::SendDlgItemMessageA(m_hWnd, IDC_ALARM_CONTENT_KIND, CB_SETCURSEL, 0, 0);
    GeneralPageSteps::Enable(*this, {IDC_ALARM_CONTENT_KIND}, content == 1);
}

// The member holds the state and the box is set from it, so each click flips 0 to 1 or back
// whatever the box shows. Switching off also clears the address text.
void CAlarmListDisplayGeneralPPage::OnLinkCheck()
{
    m_link = m_link == 0 ? 1 : 0;
    GeneralPageSteps::Check(*this, IDC_ALARM_LINK_ON, m_link == 1);
    if (m_link == 0)
        ::SetDlgItemTextA(m_hWnd, IDC_ALARM_LINK_ADDRESS, "");
    GeneralPageSteps::Enable(*this, {IDC_ALARM_LINK_ADDRESS, IDC_ALARM_LINK_BROWSE}, m_link == 1);
}

// The browsed text keeps upper case as it is typed on unless it names a tag.
void CAlarmListDisplayGeneralPPage::OnBrowse()
{
    Browse(kLinkAddress);
    if (!AddressCheck::NamesTag(GeneralPageSteps::TextOf(*this, IDC_ALARM_LINK_ADDRESS)))
        m_addressEdit.ModifyStyle(0, ES_UPPERCASE);
}

void CAlarmListDisplayGeneralPPage::TakeAlarmWords(const CellTableSetting& settings,
                                                   AlarmListDisplayRecord& record)
{
    const uint32_t channels = settings.m_ChannelCount;
    record.m_AlarmWordCount = static_cast<uint8_t>(channels);
    record.m_ScreenMode = settings.m_AlarmCode;
    // The previous words are dropped, not merged: settings with 3 channels leave exactly 3
    // entries, read from 48 cells.
    record.m_FlagTables.RemoveAll();
    for (uint32_t channel = 0; channel < channels; ++channel)
    {
        FlagTable word;
        for (uint32_t bit = 0; bit < kAlarmsPerWord; ++bit)
        {
            DeviceAddressRef item = settings.Cell(channel, bit);
            // The sense is inverted: a cleared flag A marks the alarm as in use, a set one marks
            // it as unused.
            word.m_BitInUse[bit] = item.BitFlagA() == 0 ? 1 : 0;
            word.m_BitOptionB[bit] = item.BitFlagB() != 0 ? 1 : 0;
            // Written again on every pass, so the address of item 15 is the one that remains.
            word.m_WordAddress = item.AddressHandle();
        }
        record.m_FlagTables.Add(word);
    }
}

// A settings table of fewer channels than it claims is not taken: the record stays as it was.
void CAlarmListDisplayGeneralPPage::OnTakeSettings()
{
    if (SendToProjectManager(WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, 0) != 1)
        return;
    // The settings are copied into a local table, and the record is touched only after the answer
    // and the sizes have been checked.
    CellTableSetting settings(kSettingsChannels, kAlarmsPerWord);
    if (SendToProjectManager(WM_PM_GET_DEVICE_RECORD, 0, reinterpret_cast<LPARAM>(&settings)) !=
        1)
        return;
    // These tests keep every cell that TakeAlarmWords reads inside the table. For example, 128
    // rows of 16 columns need at least 2048 cells, and the channel count may not exceed 128.
    if (settings.m_ColumnCount != kAlarmsPerWord || settings.m_ChannelCount > settings.m_RowCount ||
        static_cast<uint32_t>(settings.m_Cells.GetSize()) < settings.m_RowCount * settings.m_ColumnCount)
        return;
    TakeAlarmWords(settings, Alarms());
}

void CAlarmListDisplayGeneralPPage::OnToggleDetail()
{
    CPropertyPage* options = m_sheet != nullptr ? m_sheet->GetPageAtListPlace(kOptionsPlace) : nullptr;
    // leaving the detail view: the Options page keeps what it shows before it goes
    if (IsDetail() && options != nullptr && options->GetSafeHwnd() != nullptr)
        options->OnOK();
    CPropertyPage* comment = m_sheet != nullptr ? m_sheet->GetPageAtListPlace(kCommentPlace) : nullptr;
    // Remembered before the switch, because ToggleView rearranges the view. IsDetail() above tells
    // the old view, while the call after ToggleView tells the new one.
    const bool commentActive = comment != nullptr && m_sheet->GetActivePage() == comment;
    SetDetailFlag(ToggleView());
    if (IsDetail() && commentActive)
        m_sheet->SetActivePage(comment);
}

// Returns true only for a control handled here. The extra button and Apply are matched before the
// test for BN_CLICKED, so they act on any notification code; the remaining controls react to
// clicks alone.
bool CAlarmListDisplayGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnToggleDetail();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_ALARM_SOURCE_SETTINGS || id == IDC_ALARM_SOURCE_OWN_LIST)
        OnSource(id == IDC_ALARM_SOURCE_OWN_LIST ? 1 : 0);
    else if (id == IDC_ALARM_CONTENT_FIXED || id == IDC_ALARM_CONTENT_CHOSEN)
        OnContent(id == IDC_ALARM_CONTENT_CHOSEN ? 1 : 0);
    else if (id == IDC_ALARM_LINK_ON)
        OnLinkCheck();
    else if (id == IDC_ALARM_LINK_BROWSE)
        OnBrowse();
    else if (id == IDC_ALARM_TAKE_SETTINGS)
        OnTakeSettings();
    else
        return false;
    return true;
}

BOOL CAlarmListDisplayGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    return CPartGeneralPage::OnSetActive();
}

BOOL CAlarmListDisplayGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (Record() != nullptr)
    {
        // Leaving the page already stores the source, view and content choices. The name, content
        // kind and link wait for CommitToRecord.
        Alarms().m_AlarmSource = static_cast<uint32_t>(m_source);
        Alarms().m_CommentFlag = IsDetail() ? 1 : 0;
        Alarms().m_ContentSelect = static_cast<uint32_t>(m_content);
    }
    return CPartGeneralPage::OnKillActive();
}

// Puts the detail settings back to their starting values; the row height 16 and option value 3
// equal the Format page's own defaults. The screen mode taken over by TakeAlarmWords is reset to 0
// as well.
void CAlarmListDisplayGeneralPPage::ResetDetailSettings()
{
    AlarmListDisplayRecord& alarms = Alarms();
    alarms.m_ScreenMode = 0;
    alarms.m_PopupX = 0;
    alarms.m_PopupY = 0;
    alarms.m_ScreenNoEntryMode = 0;
    alarms.m_RowHeight = 16;
    alarms.m_LineHeightMode = 0;
    alarms.m_MessageOption = 0;
    alarms.m_MessageOptionValue = 3;
    alarms.m_FirstUserGroup = 0;
    alarms.m_SecondUserGroup = 0;
}

BOOL CAlarmListDisplayGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // The reset is passed as a callback, so nothing is cleared unless ConfirmSimpleView runs it. A
    // false answer stops the apply before the address is looked at.
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    // The address is checked only when the link is on and its box is enabled, which
    // RefillContentKinds allows for the own list alone. Activating page 0 relies on this page
    // being the first in the sheet.
    if (m_link != 0 && GeneralPageSteps::IsEnabled(*this, IDC_ALARM_LINK_ON))
    {
        // a refused address shows its message on this page, whichever page was active
        if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
            m_sheet->SetActivePage(0);
        if (!CheckAddress(kLinkAddress))
            return FALSE;
    }
    return TRUE;
}

void CAlarmListDisplayGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    AlarmListDisplayRecord& alarms = Alarms();
    alarms.m_KindName = GeneralPageSteps::TextOf(*this, IDC_ALARM_NAME);
    alarms.m_AlarmSource = static_cast<uint32_t>(m_source);
    alarms.m_ContentSelect = static_cast<uint32_t>(m_content);
    alarms.m_ContentKind = ContentKindOfItem(
        static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_ALARM_CONTENT_KIND, CB_GETCURSEL, 0, 0)));
    alarms.m_LinkAddressOn = static_cast<uint32_t>(m_link);
    // With the link off a 0 is stored, so the record does not keep the handle of an earlier
    // address.
    alarms.m_LinkAddress = m_link == 1 ? StoreAddress(kLinkAddress) : 0;
    alarms.m_CommentFlag = IsDetail() ? 1 : 0;
}

WPARAM CAlarmListDisplayGeneralPPage::ApplyUpdateCode() const
{
    // The condition covers both tests before the choice is made: 0 is returned only for an
    // existing record whose multi-object flag is 1, and a null record gives kSingleObjectUpdate.
    return Record() != nullptr && Alarms().m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

void CAlarmListDisplayGeneralPPage::OnOK()
{
    // The controls are read before the base class handles OK.
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

// The pointer is cast unchecked, so it must point to an AlarmListDisplayRecord or be null. The new
// page is handed to the caller and is not deleted here.
CPropertyPage* __cdecl CreateAlarmListDisplayGeneralPage(void* record)
{
    return new CAlarmListDisplayGeneralPPage(static_cast<AlarmListDisplayRecord*>(record));
}
