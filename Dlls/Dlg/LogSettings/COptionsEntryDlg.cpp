/*
 * Edits a working copy, m_entry, of one log entry, or of a merged template when several entries
 * are selected. The tab pages are given a pointer to that copy, while the address and the entry
 * number are fields of the dialog itself. The spin button or a typed number loads another entry
 * through LoadEntry. OK collects the pages first, then the address, then checks the number and the
 * groups, and only then writes the copy into the record's table.
 */
#include "LogSettings/COptionsEntryDlg.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "LogSettings/DeviceLogPageSteps.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

using Steps = GeneralPageSteps;
using LogSteps = DeviceLogPageSteps;

namespace
{
CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}
} // namespace

COptionsEntryDlg::COptionsEntryDlg(RecordArraySetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_LOG_ENTRY, pParentWnd), m_record(record)
{
}

COptionsEntryDlg::~COptionsEntryDlg() = default;

// The index is kept unsigned, so the mark for several entries, -1, is recognised only after the
// cast.
bool COptionsEntryDlg::Several() const
{
    return static_cast<int32_t>(m_record->SelectedEntryIndex()) == -1;
}

int COptionsEntryDlg::EntryCount() const
{
    return static_cast<int>(m_record->m_Options.GetSize());
}

// The project's modes are fetched before ShowAddress, which needs m_tagMode, and m_entry is filled
// before the tabs create their pages on it.
BOOL COptionsEntryDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (HWND edit = ::GetDlgItem(m_hWnd, IDC_LOGENTRY_ADDRESS))
        m_address.SubclassWindow(edit);
    m_tabs.SubclassWindow(::GetDlgItem(m_hWnd, IDC_LOGENTRY_TABS));
    Steps::ApplyImeSetting({&m_address});
    const LogSteps::Project project = LogSteps::FetchProject();
    m_protocolKind = project.protocolKind;
    m_tagMode = project.tagMode;
    // Setting the number's text raises EN_CHANGE at once; this flag keeps OnNumberTyped from
    // loading an entry in the middle of the set-up.
    m_loading = true;
    if (Several())
    {
        Steps::Show(*this, {IDC_LOGENTRY_NUMBER_LABEL, IDC_LOGENTRY_NUMBER, IDC_LOGENTRY_NUMBER_SPIN}, false);
        // The merged template holds what the selected entries share.
        if (EntryCount() > 0)
            m_entry = m_record->m_Options[0];
        ShowAddress();
    }
    else
    {
        Steps::SetSpinRange(*this, IDC_LOGENTRY_NUMBER_SPIN, 1, EntryCount());
        // A single step of 1 from second 0 on, so holding the button down does not speed up the
        // count.
        UDACCEL step = {0, 1};
        ::SendDlgItemMessageA(m_hWnd, IDC_LOGENTRY_NUMBER_SPIN, UDM_SETACCEL, 1,
                              reinterpret_cast<LPARAM>(&step));
        const int index = static_cast<int32_t>(m_record->SelectedEntryIndex());
        // An index outside the table opens no entry: the number stays empty until one is typed.
        if (index >= 0 && index < EntryCount())
        {
            ::SetDlgItemTextA(m_hWnd, IDC_LOGENTRY_NUMBER, Number(index + 1));
            m_entry = m_record->m_Options[index];
            m_loadedNumber = index + 1;
        }
        ShowAddress();
    }
    m_tabs.SetEntry(&m_entry, 0);
    m_tabs.CreatePages();
    m_tabs.InsertItem(0, UiText(TXT_UI_LINKTABLE_MODE_FIRST));
    m_tabs.InsertItem(1, UiText(TXT_UI_LINKTABLE_MODE_SECOND));
    const uint32_t startTab = m_record->TableMode();
    // Only table mode 1 opens the second tab; any other value opens the first.
    m_tabs.SetCurSel(startTab == 1 ? 1 : 0);
    m_tabs.ShowSelectedPage();
    m_loading = false;
    ::SetFocus(m_tabs.GetSafeHwnd());
    // FALSE tells the dialog manager to leave the focus on the tabs, where it was just set.
    return FALSE;
}

// In tag mode the entry's tag text is its address; otherwise the device manager's text of its handle.
void COptionsEntryDlg::ShowAddress()
{
    // In a tag project, an entry with a handle but an empty tag text is still shown through its
    // handle.
    LogSteps::ShowField(*this, IDC_LOGENTRY_ADDRESS, m_entry.m_FirstAddress, m_entry.m_TagName,
                        m_tagMode && (!m_entry.m_TagName.IsEmpty() || m_entry.m_FirstAddress == 0));
}

// Replaces m_entry without writing the former one back to the table, which only OnOK does. The
// copy must be made before SetEntry, since the tabs get the same pointer again with new contents
// behind it. A number outside the table changes nothing.
void COptionsEntryDlg::LoadEntry(int number, int direction)
{
    if (number < 1 || number > EntryCount())
        return;
    m_entry = m_record->m_Options[number - 1];
    m_loadedNumber = number;
    m_direction = direction;
    ShowAddress();
    m_tabs.SetEntry(&m_entry, direction);
}

// Works from the number in the field, which may have been typed and lie outside the table, rather
// than from the spin button's own position.
void COptionsEntryDlg::OnSpin(const NMUPDOWN& step)
{
    const int value = LogSteps::NumberAt(*this, IDC_LOGENTRY_NUMBER);
    const int count = EntryCount();
    int number = 0;
    int direction = 0;
    if (step.iDelta < 0)
    {
        direction = -1;
        // With 5 entries, stepping down from 3 gives 2, from 1 stays at 1, and from a typed 9
        // gives 4.
        number = value <= 1 ? 1 : (value > count ? count - 1 : value - 1);
    }
    else
    {
        direction = 1;
        // With 5 entries, stepping up from 3 gives 4, and from 5 or a typed 9 gives 5.
        number = value < count ? value + 1 : count;
    }
    // Catches small tables: with one entry, a typed 5 stepped down gives 0, and an empty table
    // gives 0 or less. LoadEntry then still turns 1 down if there is no entry.
    if (number < 1)
        number = 1;
    // Without the flag, the text change would load the entry through OnNumberTyped before
    // LoadEntry does it below.
    m_loading = true;
    ::SetDlgItemTextA(m_hWnd, IDC_LOGENTRY_NUMBER, Number(number));
    m_loading = false;
    LoadEntry(number, direction);
}

// A typed number loads its entry too, so that OK never writes one entry's settings over another's.
void COptionsEntryDlg::OnNumberTyped()
{
    if (m_loading || Several())
        return;
    const int number = LogSteps::NumberAt(*this, IDC_LOGENTRY_NUMBER);
    // Runs on each keystroke: in a table of 20, typing 12 loads entry 1 and then entry 12. An
    // empty or too large number keeps the loaded entry, and going back to its number does not
    // reload it, so its edits stay.
    if (number != m_loadedNumber && number >= 1 && number <= EntryCount())
        LoadEntry(number, number > m_loadedNumber ? 1 : -1);
}

// A chosen address goes into the edit only; m_entry takes it when OK runs CheckAndStoreAddress. A
// cancelled choice leaves the text alone.
void COptionsEntryDlg::Browse()
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_SpareValue = 1;
    request.m_AddressText = Steps::TextOf(*this, IDC_LOGENTRY_ADDRESS);
    if (CBasePSheet::ShowAddressHelp(&request) != 1)
        return;
    AskTagProtocolKind(m_protocolKind);
    ::SetDlgItemTextA(m_hWnd, IDC_LOGENTRY_ADDRESS, request.m_AddressText);
}

BOOL COptionsEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_LOGENTRY_ADDRESS_BROWSE && HIWORD(wParam) == BN_CLICKED)
    {
        Browse();
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_LOGENTRY_NUMBER && HIWORD(wParam) == EN_CHANGE)
    {
        OnNumberTyped();
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL COptionsEntryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // UDN_DELTAPOS arrives before the position changes, so the dialog can choose the number and
    // cancel the control's own step.
    if (header != nullptr && header->idFrom == IDC_LOGENTRY_NUMBER_SPIN && header->code == UDN_DELTAPOS)
    {
        OnSpin(*reinterpret_cast<const NMUPDOWN*>(lParam));
        *pResult = 1; // the dialog has set the number itself
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// The address as the user left it: checked with the tag address mode around it in a tag project,
// stored as the tag text there and as the device manager's handle elsewhere. A merged template's
// empty address stands for addresses that differ and is kept.
BOOL COptionsEntryDlg::CheckAndStoreAddress()
{
    const CString text = Steps::TextOf(*this, IDC_LOGENTRY_ADDRESS);
    if (Several() && text.IsEmpty())
        return TRUE;
    // The edit's own visibility: the dialog itself may not be shown yet.
    HWND edit = ::GetDlgItem(m_hWnd, IDC_LOGENTRY_ADDRESS);
    // A disabled or hidden address field is not checked, but its text is still stored below.
    if (Steps::IsEnabled(*this, IDC_LOGENTRY_ADDRESS) &&
        (::GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE) != 0)
    {
        AddressTextRequest request;
        request.m_Usage = kAddressKind;
        request.m_TextKind = LogSteps::FetchProject().protocolKind;
        m_protocolKind = request.m_TextKind;
        if (!AddressCheck::CheckEdit(*this, IDC_LOGENTRY_ADDRESS, request, true))
            return FALSE;
    }
    // Only one of the two forms is written; the other keeps the value it had in the entry.
    if (m_tagMode)
        m_entry.m_TagName = text;
    else
    {
        // Starts at 0, so a lookup that writes nothing stores 0.
        AddressHandle handle = 0;
        CBasePSheet::FindTagByName(kAddressKind, text, &handle);
        m_entry.m_FirstAddress = handle;
    }
    return TRUE;
}

void COptionsEntryDlg::OnOK()
{
    // The pages are collected first; if one refuses, its tab is brought forward and the dialog
    // stays open.
    const INT_PTR saved = m_tabs.SaveEntry();
    if (saved == CLogEntryTabCtrl::kFirstPageRefused || saved == CLogEntryTabCtrl::kSecondPageRefused)
    {
        const int tab = saved == CLogEntryTabCtrl::kFirstPageRefused ? 0 : 1;
        m_tabs.SetCurSel(tab);
        m_tabs.ShowSelectedPage();
        return;
    }
    // Taken after the pages are saved, so a later refusal undoes the address but keeps what the
    // pages wrote. A refused address needs no undoing, as it fails before m_entry is changed.
    const OptionsSetting kept = m_entry;
    if (!CheckAndStoreAddress())
        return;
    // The merged template is in the table's first place, so it is handled as number 1.
    const int number = Several() ? 1 : LogSteps::NumberAt(*this, IDC_LOGENTRY_NUMBER);
    if (number < 1 || number > EntryCount())
    {
        m_entry = kept;
        LogSteps::Refuse(*this, Several() ? 0 : IDC_LOGENTRY_NUMBER,
                         MessageText(TXT_MSG_LOGENTRY_NUMBER_RANGE));
        return;
    }
    // An entry needs at least one of its two groups; it is refused only when both words are 0.
    if (m_entry.LogGroupWord(0, 1) == 0 && m_entry.LogGroupWord(1, 1) == 0)
    {
        m_entry = kept;
        LogSteps::Refuse(*this, 0, MessageText(TXT_MSG_LOGENTRY_NO_GROUP));
        return;
    }
    // The template stands for several entries, so its m_Number is left as it is.
    if (!Several())
        m_entry.m_Number = static_cast<uint32_t>(number);
    // The one place where the table changes, reached only after every check has passed.
    m_record->m_Options[number - 1] = m_entry;
    CBaseDlg::OnOK();
}
