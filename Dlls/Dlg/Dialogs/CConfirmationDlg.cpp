/*
 * Asks a question on one of two templates and answers with the id of the button that closed it.
 * The constructor copies title and message out of the record; OnInitDialog then shows them, greys
 * the flagged buttons and moves the window. The record is read again at that point for flags and
 * position, so it must still be alive when the dialog starts.
 */
#include "Dialogs/CConfirmationDlg.h"

#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
// Both templates show the help of the first one.
constexpr DWORD kHelpContext = 0x30000 + IDD_SEVA_CONFIRMATION;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CConfirmationDlg, CBaseDlg)
    ON_COMMAND_ID(IDC_CONFIRM_YES, OnAnswer)
    ON_COMMAND_ID(IDC_CONFIRM_NO, OnAnswer)
    ON_COMMAND_ID(IDC_CONFIRM_YES_TO_ALL, OnAnswer)
END_MESSAGE_MAP()
// clang-format on

CConfirmationDlg::CConfirmationDlg(MonitorItemRecord* record, CWnd* pParentWnd)
    : CConfirmationDlg(IDD_SEVA_CONFIRMATION, record, pParentWnd)
{
}

CConfirmationDlg::CConfirmationDlg(UINT nIDTemplate, MonitorItemRecord* record, CWnd* pParentWnd)
    : CBaseDlg(nIDTemplate, pParentWnd), m_record(record)
{
    // A null record leaves both texts empty, and the return comes before the default caption is
    // fetched.
    if (m_record == nullptr)
        return;
    m_title = m_record->m_Texts[CONFIRM_TEXT_TITLE];
    if (m_title.IsEmpty())
        FetchUiText(TXT_UI_CONFIRMATION_TITLE, m_title);
    m_message = m_record->m_Texts[CONFIRM_TEXT_MESSAGE];
}

BOOL CConfirmationDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    DisableWhenFlagged(CONFIRM_DISABLE_YES_TO_ALL, IDC_CONFIRM_YES_TO_ALL);
    DisableWhenFlagged(CONFIRM_DISABLE_CANCEL, IDCANCEL);
    PlaceAtRecordCorner();
    DisableWhenFlagged(CONFIRM_DISABLE_NO, IDC_CONFIRM_NO);
    SetWindowText(m_title);
    SetDlgItemText(IDC_CONFIRM_MESSAGE, m_message);
    ::SendDlgItemMessageA(m_hWnd, IDC_CONFIRM_ICON, STM_SETICON,
                          reinterpret_cast<WPARAM>(::LoadIconA(nullptr, IDI_QUESTION)), 0);
    return TRUE;
}

// Just the exact value CONFIRM_DISABLED greys the button; a different flag value, or a null
// record, leaves it as the template has it.
void CConfirmationDlg::DisableWhenFlagged(int flagIndex, int button)
{
    if (m_record != nullptr && m_record->m_DisableFlags[flagIndex] == CONFIRM_DISABLED)
        ::EnableWindow(::GetDlgItem(m_hWnd, button), FALSE);
}

void CConfirmationDlg::PlaceAtRecordCorner()
{
    if (m_record == nullptr || m_record->m_UsePosition == 0)
        return;
    // The corner is taken as signed 32-bit, so it may be negative, as on a monitor to the left of
    // the primary one.
    const int left = static_cast<int32_t>(m_record->m_WindowRectangle[0]);
    const int top = static_cast<int32_t>(m_record->m_WindowRectangle[1]);
    ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// The three mapped buttons share this handler, because ON_COMMAND_ID passes the control id, which
// becomes the modal result.
void CConfirmationDlg::OnAnswer(UINT button)
{
    EndDialog(static_cast<int>(button));
}

CConfirmation2Dlg::CConfirmation2Dlg(MonitorItemRecord* record, CWnd* pParentWnd)
    : CConfirmationDlg(IDD_SEVA_CONFIRMATION2, record, pParentWnd)
{
}
