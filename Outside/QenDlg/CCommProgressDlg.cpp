#include "CCommProgressDlg.h"

#include "CWinApp.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"

#include <commctrl.h>

CCommProgressDlg::CCommProgressDlg(const CommProgressRecord& record)
    : m_title(record.m_TitleText), m_firstText(record.m_FirstText), m_secondText(record.m_SecondText)
{
}

// clang-format off
BEGIN_MESSAGE_MAP(CCommProgressDlg, CDialog)
    ON_MESSAGE(WM_USER, OnProgressCommand)
END_MESSAGE_MAP()
// clang-format on

int CCommProgressDlg::Open(CommProgressRecord& record)
{
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&classes);
    CCommProgressDlg* dialog = new CCommProgressDlg(record);
    if (!dialog->Create(IDD_QEN_COMM_PROGRESS, AfxGetMainWnd()))
    {
        // A window that was never made sends no WM_NCDESTROY: the object is still ours.
        if (dialog->GetSafeHwnd() == nullptr)
            delete dialog;
        record.m_Window = 0;
        return IDCANCEL;
    }
    record.m_Window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(dialog->GetSafeHwnd()));
    return IDOK;
}

BOOL CCommProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    SetDlgItemText(IDC_PROGRESS_FIRST, m_firstText);
    SetDlgItemText(IDC_PROGRESS_SECOND, m_secondText);
    ::SendDlgItemMessageA(m_hWnd, IDC_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    return TRUE;
}

LRESULT CCommProgressDlg::OnProgressCommand(WPARAM wParam, LPARAM lParam)
{
    switch (wParam)
    {
    case PROGRESS_SET_STATUS:
        SetDlgItemText(IDC_PROGRESS_SECOND, lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
        return TRUE;
    case PROGRESS_SET_POSITION:
    {
        LPARAM percent = lParam < 0 ? 0 : (lParam > 100 ? 100 : lParam);
        ::SendDlgItemMessageA(m_hWnd, IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
        return TRUE;
    }
    case PROGRESS_CLOSE:
        DestroyWindow();
        return TRUE;
    default:
        return FALSE;
    }
}

void CCommProgressDlg::OnCancel() {}

void CCommProgressDlg::PostNcDestroy()
{
    delete this;
}
