// The library screen dialog's renaming in place: the edit over the cell, its keys and the commit
// through the project manager.
#include "Screens/CLibraryDlg.h"

#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/LibraryScreenRename.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageParam.h"
#include "CWinApp.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

void CLibraryDlg::NotifyPartPane()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_CORE_MAIN_NOTIFY_PART_PANE_2, 2, 0);
}

// By the edit's own style: the dialog may not be on the screen yet.
bool CLibraryDlg::RenameOpen() const
{
    return m_renameEdit.GetSafeHwnd() != nullptr && (m_renameEdit.GetWindowLongPtr(GWL_STYLE) & WS_VISIBLE) != 0;
}

void CLibraryDlg::BeginRename(int row)
{
    m_renameRow = row;
    m_renameColumn = 0;
    m_textBeforeRename = m_list.GetItemText(row, 0);
    m_list.EnsureVisible(row, FALSE);
    RECT cell = {};
    m_list.GetSubItemRect(row, 0, LVIR_LABEL, cell);
    ::MapWindowPoints(m_list.GetSafeHwnd(), m_hWnd, reinterpret_cast<POINT*>(&cell), 2);
    ::SetWindowPos(m_renameEdit.GetSafeHwnd(), HWND_TOP, cell.left, cell.top, cell.right - 2 - cell.left,
                   cell.bottom - 1 - cell.top, SWP_SHOWWINDOW);
    m_renameEdit.SetWindowText(m_textBeforeRename);
    m_renameEdit.SetLimitText(kLongestName);
    m_renameEdit.SetFocus();
    m_renameEdit.SetSel(0, -1);
}

void CLibraryDlg::CancelRename()
{
    m_renameEdit.ShowWindow(SW_HIDE);
    m_renameEdit.SetWindowText(m_textBeforeRename);
    if (m_renameRow >= 0)
        m_list.SetItemText(m_renameRow, 0, m_textBeforeRename);
    m_list.SetFocus();
}

// False when the new name was refused.
bool CLibraryDlg::CommitRename()
{
    if (!RenameOpen() || m_renameRow < 0)
        return true;
    CString name;
    m_renameEdit.GetWindowText(name);
    m_renameEdit.ShowWindow(SW_HIDE);
    if (name == m_textBeforeRename)
        return true;
    if (!NameAccepted(name, true))
    {
        m_renameEdit.SetWindowText("");
        return false;
    }
    int index = -1;
    ScreenViewInfo* entry = RequestEntryNamed(m_textBeforeRename, &index);
    m_list.SetItemText(m_renameRow, 0, name);
    if (entry == nullptr)
        return true;
    entry->m_Title = name;
    LibraryScreenRename rename;
    rename.m_ScreenKey = entry->m_ScreenKey;
    rename.m_NewName = name;
    SendToProjectManager(WM_PM_RENAME_LIBRARY_SCREEN, 0, Ptr(rename));
    NotifyPartPane();
    return true;
}

// Enter and Escape in the rename edit, and a click in the list while it is open.
BOOL CLibraryDlg::PreTranslateMessage(MSG* pMsg)
{
    if (RenameOpen())
    {
        if (pMsg->hwnd == m_renameEdit.GetSafeHwnd() && pMsg->message == WM_KEYDOWN &&
            (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        {
            if (pMsg->wParam == VK_RETURN)
                CommitRename();
            else
                CancelRename();
            return TRUE;
        }
        if (pMsg->hwnd == m_list.GetSafeHwnd() && pMsg->message == WM_LBUTTONDOWN && !CommitRename())
            m_renameEdit.ShowWindow(SW_HIDE);
    }
    return CBaseDlg::PreTranslateMessage(pMsg);
}
