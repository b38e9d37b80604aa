/*
 * Shows a copy of the caller's strings in a list that a button hides or shows. The constructor
 * copies the strings, so the caller's array is not needed afterwards; OnInitDialog attaches the
 * controls and fills the list from the copy. m_count, not the array's size, tells how many entries
 * are real.
 */
#include "Dialogs/CStringListDlg.h"

#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CStringListDlg, CDialog)

CStringListDlg::CStringListDlg(CStringArray* strings, CWnd* pParentWnd) : CDialog(IDD_SEVA_STRING_LIST, pParentWnd)
{
    m_strings.SetSize(kInitialEntries);
    if (strings == nullptr)
        return;
    m_count = static_cast<int>(strings->GetSize());
    // The array grows but does not shrink: 3 strings leave 1024 slots with m_count 3, and 1500
    // strings make 1500 slots.
    if (m_count > kInitialEntries)
        m_strings.SetSize(m_count);
    for (int i = 0; i < m_count; ++i)
        m_strings.SetAt(i, strings->GetAt(i));
}

BOOL CStringListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The controls are attached first, because the calls below act on their windows through these
    // members.
    m_toggle.SubclassWindow(::GetDlgItem(m_hWnd, IDC_STRLIST_TOGGLE));
    m_heading.SubclassWindow(::GetDlgItem(m_hWnd, IDC_STRLIST_HEADING));
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_STRLIST_LIST));
    CString heading;
    if (HWND texts = GetSlotWindow(SLOT_STRING_RESOURCES))
        ::SendMessageA(texts, WM_STR_GET_TEXT3, TXT3_STRING_LIST_HEADING, reinterpret_cast<LPARAM>(&heading));
    // When the string resources have no window, heading is still empty and replaces the template's
    // text.
    m_heading.SetWindowText(heading);
    m_list.AddCreationStyles(LBS_NOTIFY | LBS_MULTIPLESEL);
    for (int i = 0; i < m_count; ++i)
        m_list.AddString(m_strings.GetAt(i));
    return TRUE;
}

BOOL CStringListDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_STRLIST_TOGGLE && HIWORD(wParam) == BN_CLICKED)
    {
        // the list's own visibility, also while the dialog itself is not yet shown
        const bool shown = (m_list.GetStyle() & WS_VISIBLE) != 0;
        m_list.ShowWindow(shown ? SW_HIDE : SW_SHOW);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
