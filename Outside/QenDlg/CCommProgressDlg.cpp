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
    ON_COMMAND(IDC_PROGRESS_CANCEL, OnCancelPressed)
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
    dialog->PaintNow();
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

// The operation runs on this thread and takes no messages until it ends: every command it sends is
// painted at once, or the window would stay blank the whole time it is shown.
LRESULT CCommProgressDlg::OnProgressCommand(WPARAM wParam, LPARAM lParam)
{
    const LRESULT handled = RunCommand(wParam, lParam);
    if (wParam != PROGRESS_CLOSE && m_hWnd != nullptr)
        PaintNow();
    return handled;
}

void CCommProgressDlg::PaintNow()
{
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

LRESULT CCommProgressDlg::RunCommand(WPARAM wParam, LPARAM lParam)
{
    switch (wParam)
    {
    case PROGRESS_SET_FIRST_LINE:
        ShowLine(IDC_PROGRESS_FIRST, lParam);
        return TRUE;
    case PROGRESS_SET_STATUS:
    case PROGRESS_SET_RESULT_LINE:
        ShowLine(IDC_PROGRESS_SECOND, lParam);
        return TRUE;
    case PROGRESS_ASK_CANCELLED:
        ShowCancelButton();
        if (lParam != 0 && m_cancelRequested)
            *reinterpret_cast<int*>(lParam) = 1;
        return TRUE;
    case PROGRESS_START:
        ShowPosition(0.0f);
        return TRUE;
    case PROGRESS_SET_POSITION:
        ShowPosition(static_cast<float>(lParam));
        return TRUE;
    case PROGRESS_SET_STEP_SIZE:
        if (lParam != 0)
            m_stepSize = *reinterpret_cast<const float*>(lParam);
        return TRUE;
    case PROGRESS_STEP:
        ShowPosition(m_position + m_stepSize);
        return TRUE;
    case PROGRESS_ADVANCE:
        if (lParam != 0)
            ShowPosition(m_position + *reinterpret_cast<const float*>(lParam));
        return TRUE;
    case PROGRESS_CLOSE:
        DestroyWindow();
        return TRUE;
    default:
        return FALSE;
    }
}

void CCommProgressDlg::ShowLine(int controlId, LPARAM text)
{
    SetDlgItemText(controlId, text != 0 ? reinterpret_cast<LPCSTR>(text) : "");
}

// Only an operation that asks can be cancelled: the button shows from its first question on.
void CCommProgressDlg::ShowCancelButton()
{
    if (CWnd* button = GetDlgItem(IDC_PROGRESS_CANCEL))
        button->ShowWindow(SW_SHOW);
}

// The operation asks between its steps; the button shows that the request was taken.
void CCommProgressDlg::OnCancelPressed()
{
    m_cancelRequested = true;
    if (CWnd* button = GetDlgItem(IDC_PROGRESS_CANCEL))
        button->EnableWindow(FALSE);
}

// Steps of a fraction of a percent add up before the bar moves.
void CCommProgressDlg::ShowPosition(float percent)
{
    m_position = percent < 0.0f ? 0.0f : (percent > 100.0f ? 100.0f : percent);
    ::SendDlgItemMessageA(m_hWnd, IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(m_position), 0);
}

void CCommProgressDlg::OnCancel() {}

void CCommProgressDlg::PostNcDestroy()
{
    delete this;
}
