/*
 * Lets the user edit two numbers that the project database puts into the caller's record. The
 * database is asked when the dialog opens, and OK parses both edits back into that record.
 */
#include "Dialogs/CTwoNumbersDlg.h"

#include <cstdlib>

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "SlotTable.h"

CTwoNumbersDlg::CTwoNumbersDlg(TwoNumbersRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_TWO_NUMBERS, pParentWnd), m_record(record)
{
}

BOOL CTwoNumbersDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // The null test comes first, so no request is sent without a record; when the database answers
    // 0 the edits keep the template's content.
    if (m_record != nullptr &&
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TWO_NUMBERS, 0, reinterpret_cast<LPARAM>(m_record)) != 0)
    {
        CString text;
        text.Format("%d", m_record->m_First);
        SetDlgItemText(IDC_TWO_NUMBERS_FIRST, text);
        text.Format("%d", m_record->m_Second);
        SetDlgItemText(IDC_TWO_NUMBERS_SECOND, text);
    }
    return FALSE;
}

void CTwoNumbersDlg::OnOK()
{
    if (m_record != nullptr)
    {
        CString text;
        GetDlgItemText(IDC_TWO_NUMBERS_FIRST, text);
        // atoi takes the leading digits: "12ab" gives 12, and an empty or wordy text gives 0.
        m_record->m_First = std::atoi(text);
        GetDlgItemText(IDC_TWO_NUMBERS_SECOND, text);
        m_record->m_Second = std::atoi(text);
    }
    EndDialog(IDOK);
}

void CTwoNumbersDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
