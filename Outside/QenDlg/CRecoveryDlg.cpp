/*
 * Fills the list box and m_folders together while the dialog opens, so that a list index picked
 * later finds its folder in the array. FindWorkingFolders adds to both or to neither, and OnOK
 * relies on that equal order, which holds only while the list box does not sort its entries. Until
 * OnOK succeeds, the record is only read.
 */
#include "CRecoveryDlg.h"

#include "CFileFind.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "SlotTable.h"
#include "WorkingFolderScan.h"

namespace
{
CString WithBackslash(CString folder)
{
    if (!folder.IsEmpty() && folder.Right(1) != "\\")
        folder += "\\";
    return folder;
}

// The packed project of a working folder; empty when it holds none.
CString PackedProjectOf(const CString& folder)
{
    CFileFind finder;
    BOOL more = finder.FindFile(folder + "*.t2f");
    while (more)
    {
        // FindNextFile comes before the first look at the finder, which describes a file only
        // after that call; its answer tells whether another file follows. Directories that match
        // the pattern are passed over.
        more = finder.FindNextFile();
        if (!finder.IsDirectory())
            return finder.GetFileName();
    }
    return CString();
}
} // namespace

CRecoveryDlg::CRecoveryDlg(UserSettingsRecord& record) : CDialog(IDD_QEN_RECOVERY), m_record(record) {}

BOOL CRecoveryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FindWorkingFolders(TempFolder());
    if (m_folders.GetSize() > 0)
        ::SendDlgItemMessageA(m_hWnd, IDC_RECOVERY_LIST, LB_SETCURSEL, 0, 0);
    else if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(FALSE);
    return TRUE;
}

void CRecoveryDlg::OnOK()
{
    LRESULT chosen = ::SendDlgItemMessageA(m_hWnd, IDC_RECOVERY_LIST, LB_GETCURSEL, 0, 0);
    // With nothing selected the dialog stays open and the record is untouched.
    if (chosen == LB_ERR || chosen >= m_folders.GetSize())
        return;
    m_record.m_WorkingFolder = m_folders[static_cast<int>(chosen)];
    EndDialog(IDOK);
}

CString CRecoveryDlg::TempFolder() const
{
    if (!m_record.m_InitialFolder.IsEmpty())
        return WithBackslash(m_record.m_InitialFolder);
    CString folder;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) != 1)
        return CString();
    return WithBackslash(folder);
}

// Each entry reads "<packed project>   (<working folder name>)"; the folders are those the start's
// clean-up kept as recoverable work, judged by its own rule.
void CRecoveryDlg::FindWorkingFolders(const CString& tempFolder)
{
    if (tempFolder.IsEmpty())
        return;
    const WorkingFolderScan scan(tempFolder);
    for (int i = 0; i < scan.Recoverable().GetSize(); ++i)
    {
        const CString folder = WithBackslash(scan.Recoverable()[i]);
        const CString packed = PackedProjectOf(folder);
        // Skipped before m_folders grows, so a folder without a packed project shifts no index.
        if (packed.IsEmpty())
            continue;
        m_folders.Add(folder);
        const CString name = scan.Recoverable()[i].Mid(scan.Recoverable()[i].ReverseFind('\\') + 1);
        CString entry = packed + "   (" + name + ")";
        ::SendDlgItemMessageA(m_hWnd, IDC_RECOVERY_LIST, LB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(entry)));
    }
}
