/*
 * Lets the user pick one named list of the project database and hands its data to the caller's
 * record. Opening fills the list box with the names; each selection change asks for the
 * description again. Choosing sends the selected name in four separate queries and writes the
 * answers to the record before the dialog ends. The database answers 1 on success, and another
 * result leads to a zero or an empty text for most values. The record stays the caller's and may
 * be null.
 */
#include "Choosers/CListChoiceDlg.h"

#include <cstdlib>

#include "CStringArray.h"
#include "Contracts/DialogLibrary/ListChoiceRecord.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallChooserIds.h"
#include "SlotTable.h"

namespace
{
LRESULT Ask(UINT request, const CString& name, CString& answer)
{
    // The message carries the address of a non-const string, so a local copy goes out instead of
    // the caller's name.
    CString asked = name;
    return SendToSlot(SLOT_PROJECT_DB, request, reinterpret_cast<WPARAM>(&asked), reinterpret_cast<LPARAM>(&answer));
}

CString WithoutCommasAndBlanks(const CString& text)
{
    // For example "1, 2, 3" becomes "123"; the separators vanish and the digits run together.
    CString result = text;
    result.Remove(',');
    result.Remove(' ');
    return result;
}
} // namespace

CListChoiceDlg::CListChoiceDlg(ListChoiceRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_LIST_CHOICE, pParentWnd), m_record(record)
{
}

BOOL CListChoiceDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    CStringArray names;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIST_NAMES, 0, reinterpret_cast<LPARAM>(&names)) == 1)
        for (int i = 0; i < static_cast<int>(names.GetSize()); ++i)
            ::SendDlgItemMessageA(m_hWnd, IDC_LIST_CHOICE_NAMES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
    ::SendDlgItemMessageA(m_hWnd, IDC_LIST_CHOICE_NAMES, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the first description has to be fetched here.
    ShowDescription();
    return TRUE;
}

// The selected entry's text; the first entry's when none is selected, empty for an empty list.
CString CListChoiceDlg::SelectedName() const
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_LIST_CHOICE_NAMES);
    LRESULT index = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        index = 0;
    // The length excludes the terminator, hence the extra character in the buffer below. In an
    // empty list index 0 is refused here with LB_ERR.
    const LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR)
        return CString();
    CString name;
    ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name.GetBuffer(static_cast<int>(length) + 1)));
    name.ReleaseBuffer();
    return name;
}

void CListChoiceDlg::ShowDescription()
{
    CString description;
    if (Ask(WM_PDB_GET_LIST_DESCRIPTION, SelectedName(), description) != 1)
        description.Empty();
    ::SetDlgItemTextA(m_hWnd, IDC_LIST_CHOICE_DESCRIPTION, description);
}

// With an empty list there is nothing to choose, and the command does nothing.
void CListChoiceDlg::Choose()
{
    if (::SendDlgItemMessageA(m_hWnd, IDC_LIST_CHOICE_NAMES, LB_GETCOUNT, 0, 0) <= 0)
        return;
    const CString name = SelectedName();
    if (m_record != nullptr)
    {
        CString values;
        // Stays 0 when the query fails, when the answer is "None" and when only commas and blanks
        // come back.
        m_record->m_NumberB = 0;
        if (Ask(WM_PDB_GET_LIST_VALUES, name, values) == 1 && values != "None")
        {
            // Only the last character is converted: "1, 2, 3" becomes "123" and gives 3, so the
            // number has a single digit.
            const CString digits = WithoutCommasAndBlanks(values);
            if (!digits.IsEmpty())
                m_record->m_NumberB = std::atoi(digits.Right(1));
        }
        CString source;
        if (Ask(WM_PDB_GET_LIST_SOURCE, name, source) == 1)
        {
            // The conversion stops at the first comma: "12, 7" gives the number 12, while the text
            // below becomes "127".
            m_record->m_NumberA = std::atoi(source);
            m_record->m_TextA = WithoutCommasAndBlanks(source);
        }
        else
            m_record->m_NumberA = 0;
        CString textB, textC;
        // A failed query stores an empty text, so no value of an earlier choice remains in these
        // two fields.
        m_record->m_TextB = Ask(WM_PDB_GET_LIST_TEXT_B, name, textB) == 1 ? textB : CString();
        m_record->m_TextC = Ask(WM_PDB_GET_LIST_TEXT_C, name, textC) == 1 ? textC : CString();
    }
    EndDialog(IDC_LIST_CHOICE_CHOOSE);
}

BOOL CListChoiceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The notification code counts here, since the list box sends other notifications under the
    // same id.
    if (id == IDC_LIST_CHOICE_NAMES && code == LBN_SELCHANGE)
        ShowDescription();
    else if (id == IDC_LIST_CHOICE_CHOOSE && code == BN_CLICKED)
        Choose();
    else if (id == IDC_LIST_CHOICE_CLOSE && code == BN_CLICKED)
        EndDialog(IDC_LIST_CHOICE_CLOSE);
    else if (id == IDC_LIST_CHOICE_CANCEL && code == BN_CLICKED)
        EndDialog(IDCANCEL);
    else if (id == IDC_LIST_CHOICE_NOTHING)
        return TRUE;
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}
