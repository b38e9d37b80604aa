/*
 * Edits a log item's number or text, its source and its format in a LogItemSetting. OnInitDialog
 * picks the layout from m_Mode and m_NumberedFlag, FillFormats fills the list, and ChooseSource
 * matches the format controls to the source. Browse and Step both write into the number edit; OnOK
 * reads it, checks it and fills the record. The dialog works directly on the record, which must be
 * non-null and outlive it.
 */
#include "LogSettings/CDeviceLogItemDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kLogItemHelp = 204620;
constexpr uint32_t kAddSeveralMode = 150;
constexpr uint32_t kEditNumberedMode = 148;
constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 32000;
constexpr int32_t kMixedFormats = -1;

// The formats of the two lists, each by its text and code.
struct FormatRow
{
    // The record stores the code, which travels as the row's item data; the row's position is
    // never stored.
    int text;
    int32_t code;
};
constexpr FormatRow kFirstFormats[] = {{TXT_UI_MONITOR_TYPE_UINT16, 0}, {TXT_UI_MONITOR_TYPE_INT16, 1}, {TXT_UI_MONITOR_TYPE_BCD4, 4}};
constexpr FormatRow kSecondFormats[] = {{TXT_UI_MONITOR_TYPE_UINT32, 2}, {TXT_UI_MONITOR_TYPE_INT32, 3},
                                        {TXT_UI_MONITOR_TYPE_BCD8, 5},  {TXT_UI_MONITOR_TYPE_REAL, 6}};

// Both 0 and -1 leave the number edit empty when the dialog opens.
bool IsNoNumber(uint32_t number)
{
    return number == 0 || static_cast<int32_t>(number) == -1;
}
} // namespace

CDeviceLogItemDlg::CDeviceLogItemDlg(LogItemSetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_DEVICE_LOG_ITEM, pParentWnd), m_record(record)
{
}

void CDeviceLogItemDlg::Show(int control, bool shown, bool enabled)
{
    HWND window = ::GetDlgItem(m_hWnd, control);
    ::EnableWindow(window, enabled);
    ::ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

BOOL CDeviceLogItemDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    const bool addsSeveral = m_record->m_Mode == kAddSeveralMode;
    const bool numbered = m_record->m_NumberedFlag == 1;
    SetWindowText(UiText(addsSeveral ? TXT_UI_LOGITEM_ADD_TITLE : TXT_UI_LOGITEM_EDIT_TITLE));
    SetDlgItemText(IDC_LOGITEM_LABEL, UiText(addsSeveral || numbered ? TXT_UI_LOGITEM_LABEL_NUMBER : TXT_UI_LOGITEM_LABEL_TEXT));
    if (static_cast<int32_t>(m_record->m_ItemPosition) != -1)
    {
        CString position;
        position.Format("%d", static_cast<int>(m_record->m_ItemPosition));
        SetDlgItemText(IDC_LOGITEM_POSITION, position);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_LOGITEM_NUMBER_SPIN, UDM_SETRANGE32, kLowestNumber, kHighestNumber);
    UDACCEL step = {1, 1}; // one step a second however long the arrow is held
    ::SendDlgItemMessageA(m_hWnd, IDC_LOGITEM_NUMBER_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    ::SetWindowContextHelpId(m_hWnd, kLogItemHelp);
    FillFormats();
    ::SendDlgItemMessageA(m_hWnd, IDC_LOGITEM_NUMBER, EM_LIMITTEXT, 5, 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_LOGITEM_TEXT), FALSE);
    // Either condition brings up the number layout, but the number edit and its spin are enabled
    // by the numbered flag alone. Adding several items without that flag starts with the edit
    // disabled until Browse picks a number.
    if (addsSeveral || numbered)
    {
        if (!IsNoNumber(m_record->m_ItemNumber))
        {
            CString number;
            number.Format("%d", static_cast<int>(m_record->m_ItemNumber));
            SetDlgItemText(IDC_LOGITEM_NUMBER, number);
        }
        Show(IDC_LOGITEM_TEXT, false, false);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_LOGITEM_BROWSE), TRUE);
    }
    else
    {
        SetDlgItemText(IDC_LOGITEM_TEXT, m_record->m_ItemName);
        Show(IDC_LOGITEM_TEXT, true, true);
        Show(IDC_LOGITEM_BROWSE, false, false);
    }
    for (int control : {IDC_LOGITEM_NUMBER, IDC_LOGITEM_NUMBER_SPIN})
        ::EnableWindow(::GetDlgItem(m_hWnd, control), numbered);
    // Any stored value but 1 counts as source 0, and ChooseSource writes it back that way: a
    // stored 7 becomes 0.
    const int source = m_record->m_ItemDisplayFlag == 1 ? 1 : 0;
    ::CheckRadioButton(m_hWnd, IDC_LOGITEM_SOURCE_DEVICE, IDC_LOGITEM_SOURCE_OTHER,
                       source == 0 ? IDC_LOGITEM_SOURCE_DEVICE : IDC_LOGITEM_SOURCE_OTHER);
    ::SetFocus(::GetDlgItem(m_hWnd, source == 0 ? IDC_LOGITEM_SOURCE_DEVICE : IDC_LOGITEM_SOURCE_OTHER));
    // This has to follow FillFormats: source 1 selects row 0, which needs a filled list and would
    // be undone by the selection made there.
    ChooseSource(source);
    if (m_record->m_Mode != kEditNumberedMode)
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_LOGITEM_FORMAT));
    // FALSE keeps the focus set above; with TRUE the dialog manager would move it to its default
    // control.
    return FALSE;
}

void CDeviceLogItemDlg::FillFormats()
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_LOGITEM_FORMAT);
    auto add = [list](const CString& text, int32_t code) {
        // The code is attached through the returned index, because a sorted list may insert the
        // row somewhere other than at the end.
        const LRESULT index = ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
        ::SendMessageA(list, CB_SETITEMDATA, index, code);
    };
    if (m_record->m_SourceOptionCopy == 1)
        for (const FormatRow& row : kSecondFormats)
            add(UiText(row.text), row.code);
    else
        for (const FormatRow& row : kFirstFormats)
            add(UiText(row.text), row.code);
    const int32_t code = static_cast<int32_t>(m_record->m_ItemDataType);
    // The blank row is added only for a record that holds -1, so that leaving it selected lets
    // OnOK write -1 back.
    if (code == kMixedFormats)
        add("  ", kMixedFormats);
    // Row 0 is the fallback for a code the list lacks: code 2 finds no match among the first
    // list's 0, 1 and 4, so row 0 stays selected and OnOK stores that row's code instead.
    int selected = 0;
    const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int32_t>(::SendMessageA(list, CB_GETITEMDATA, i, 0)) == code)
            selected = i;
    ::SendMessageA(list, CB_SETCURSEL, selected, 0);
}

void CDeviceLogItemDlg::ChooseSource(int choice)
{
    for (int control : {IDC_LOGITEM_SOURCE_DETAIL, IDC_LOGITEM_FORMAT})
        ::EnableWindow(::GetDlgItem(m_hWnd, control), choice == 0);
    // The list is disabled for source 1, yet OnOK still reads it, so the code stored is that of
    // row 0.
    if (choice == 1)
        ::SendDlgItemMessageA(m_hWnd, IDC_LOGITEM_FORMAT, CB_SETCURSEL, 0, 0);
    // OnOK does not write the source; the record takes it here, on a click and once from
    // OnInitDialog.
    m_record->m_ItemDisplayFlag = static_cast<uint32_t>(choice);
}

BOOL CDeviceLogItemDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_LOGITEM_SOURCE_DEVICE:
        ChooseSource(0);
        return TRUE;
    case IDC_LOGITEM_SOURCE_OTHER:
        ChooseSource(1);
        return TRUE;
    case IDC_LOGITEM_BROWSE:
        Browse();
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

BOOL CDeviceLogItemDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != IDC_LOGITEM_NUMBER_SPIN || header->code != UDN_DELTAPOS)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    const NMUPDOWN* change = reinterpret_cast<const NMUPDOWN*>(lParam);
    // Only the sign of iDelta counts, so one notice moves the number by one however large the step
    // it reports.
    Step(change->iDelta > 0 ? 1 : -1);
    *pResult = 1; // the number is written here, not by the spin
    return TRUE;
}

void CDeviceLogItemDlg::Step(int delta)
{
    CString text;
    GetDlgItemText(IDC_LOGITEM_NUMBER, text);
    // An empty edit parses as 0, so up gives 1 and down gives -1, which is raised to 1. At 32000,
    // up gives 32001, which is cut back to 32000.
    long number = std::strtol(text, nullptr, 10) + delta;
    if (number > kHighestNumber)
        number = kHighestNumber;
    if (number < kLowestNumber)
        number = kLowestNumber;
    text.Format("%ld", number);
    SetDlgItemText(IDC_LOGITEM_NUMBER, text);
}

void CDeviceLogItemDlg::Browse()
{
    Show(IDC_LOGITEM_TEXT, true, true);
    CString text;
    GetDlgItemText(IDC_LOGITEM_NUMBER, text);
    // An empty edit enters the chooser as 0. The edit is rewritten only when Choose reports a
    // choice; otherwise the typed text stays.
    int number = text.IsEmpty() ? 0 : std::atoi(text);
    if (MessagePreview::Choose(number))
    {
        text.Format("%d", number);
        SetDlgItemText(IDC_LOGITEM_NUMBER, text);
        Show(IDC_LOGITEM_NUMBER, true, true);
    }
    Show(IDC_LOGITEM_TEXT, false, false);
}

void CDeviceLogItemDlg::OnOK()
{
    const bool numbered = m_record->m_NumberedFlag == 1;
    CString text;
    GetDlgItemText(IDC_LOGITEM_NUMBER, text);
    // An empty edit is accepted when the record holds -1: number is then 0, and the test before
    // m_ItemNumber is written leaves the -1 in place. With 12 in a numbered record, the same empty
    // edit is refused.
    const bool keepsNumbers = text.IsEmpty() && static_cast<int32_t>(m_record->m_ItemNumber) == -1;
    const long number = std::strtol(text, nullptr, 10);
    // Entries such as 0, 32001 or letters, which parse as 0, are refused before OnOK has written
    // anything, and the dialog stays open with the text selected for retyping.
    if (numbered && !keepsNumbers && (text.IsEmpty() || number < kLowestNumber || number > kHighestNumber))
    {
        CString message;
        message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kLowestNumber, kHighestNumber);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK, 0);
        HWND edit = ::GetDlgItem(m_hWnd, IDC_LOGITEM_NUMBER);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        return;
    }
    // A numbered item keeps no text of its own, so an earlier name is removed.
    if (numbered)
        m_record->m_ItemName.Empty();
    else
        GetDlgItemText(IDC_LOGITEM_TEXT, m_record->m_ItemName);
    if (number != 0)
        m_record->m_ItemNumber = static_cast<uint32_t>(number);
    const LRESULT selected = ::SendDlgItemMessageA(m_hWnd, IDC_LOGITEM_FORMAT, CB_GETCURSEL, 0, 0);
    // With no row selected the code falls back to 0, so CB_ERR is never used as a row index.
    const LRESULT code = selected == CB_ERR ? 0 : ::SendDlgItemMessageA(m_hWnd, IDC_LOGITEM_FORMAT, CB_GETITEMDATA, selected, 0);
    m_record->m_ItemDataType = static_cast<uint32_t>(code);
    EndDialog(IDOK);
}
