/*
 * Shows a message beside the system's exclamation icon and ends with the id of the pressed button.
 * The constructor copies the text and loads the icon, which is a shared system icon that must not
 * be destroyed.
 */
#include "Dialogs/CExclamationMessageDlg.h"

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"

namespace
{
constexpr DWORD kHelpContext = 0x30000 + IDD_SEVA_EXCLAMATION_MESSAGE;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CExclamationMessageDlg, CBaseDlg)
    ON_COMMAND_ID(IDC_CONFIRM_NO, OnAnswer)
    ON_COMMAND_ID(IDC_EXCLAMATION_OTHER, OnAnswer)
END_MESSAGE_MAP()
// clang-format on

CExclamationMessageDlg::CExclamationMessageDlg(CString* message, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_EXCLAMATION_MESSAGE, pParentWnd), m_icon(::LoadIconA(nullptr, IDI_EXCLAMATION))
{
    if (message != nullptr)
        m_message = *message;
}

void CExclamationMessageDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    // The message reaches its control through this exchange; OnInitDialog sets no text itself.
    DDX_Text(pDX, IDC_EXCLAMATION_TEXT, m_message);
}

BOOL CExclamationMessageDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    ::SendDlgItemMessageA(m_hWnd, IDC_EXCLAMATION_ICON, STM_SETICON, reinterpret_cast<WPARAM>(m_icon), 0);
    return TRUE;
}

// Serves the two mapped buttons, whose ids become the modal result as they are.
void CExclamationMessageDlg::OnAnswer(UINT button)
{
    EndDialog(static_cast<int>(button));
}
