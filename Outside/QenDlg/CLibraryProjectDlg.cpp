#include "CLibraryProjectDlg.h"

#include "Contracts/ResourceLibrary/LexiroIds.h"

CLibraryProjectDlg::CLibraryProjectDlg(const SecurityEntriesRecord& record)
    : CDialog(IDD_QEN_LIBRARY_PROJECT), m_record(record)
{
}

BOOL CLibraryProjectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_LIBRARY_VERSION, m_record.m_FormatVersion);
    for (int i = 0; i < m_record.m_Entries.GetSize(); ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_LIBRARY_NAMES, LB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_record.m_Entries[i].m_Name)));
    return TRUE;
}
