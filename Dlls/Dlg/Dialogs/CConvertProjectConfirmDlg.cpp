/*
 * Shows a question and, on OK, stores in the settings file whether it is to be asked again. The
 * constructor copies the message, OnInitDialog shows it, and OnOK reads the box before it ends the
 * dialog. The hub supplies the settings folder and also receives the help request.
 */
#include "Dialogs/CConvertProjectConfirmDlg.h"

#include "CIniFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "SlotTable.h"

namespace
{
constexpr LPCSTR kSection = "CONFIRMATION_MESSAGE_STATUS";
constexpr LPCSTR kKey = "CONVERT_PROJECT";
constexpr DWORD kHelpTopic = 204649;
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CConvertProjectConfirmDlg, CBaseDlg)
    ON_COMMAND(IDC_CONVERT_QUESTION_HELP, OnHelpButton)
END_MESSAGE_MAP()
// clang-format on

CConvertProjectConfirmDlg::CConvertProjectConfirmDlg(CString* message, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_CONVERT_PROJECT_CONFIRM, pParentWnd)
{
    if (message != nullptr)
        m_message = *message;
}

BOOL CConvertProjectConfirmDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    SetDlgItemText(IDC_CONVERT_QUESTION, m_message);
    return TRUE;
}

// The conversion goes ahead whatever the write did.
void CConvertProjectConfirmDlg::OnOK()
{
    m_doNotAsk = ::IsDlgButtonChecked(m_hWnd, IDC_CONVERT_DO_NOT_ASK) == BST_CHECKED ? 1 : 0;
    // The file holds the opposite of the box: a ticked box gives m_doNotAsk 1 and writes 0, a
    // clear box writes 1.
    WriteAskAgain(m_doNotAsk != 0 ? 0 : 1);
    EndDialog(kAnswerOk);
}

void CConvertProjectConfirmDlg::OnCancel()
{
    EndDialog(kAnswerCancel);
}

void CConvertProjectConfirmDlg::WriteAskAgain(int askAgain)
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    // Without the hub there is no settings file to write, and none is made in the working folder.
    if (folder.IsEmpty())
        return;
    // The file name is appended without a separator, so the folder has to arrive with its trailing
    // backslash.
    CIniFile settings(folder + "VQ.INI", 0);
    settings.WriteInt(kKey, askAgain, kSection);
}

void CConvertProjectConfirmDlg::OnHelpButton()
{
    // The request has the form of a WM_HELP for the dialog window itself, with the topic set by
    // hand.
    HELPINFO help = {};
    help.cbSize = sizeof(help);
    help.iContextType = HELPINFO_WINDOW;
    help.iCtrlId = ::GetDlgCtrlID(m_hWnd);
    help.hItemHandle = m_hWnd;
    help.dwContextId = kHelpTopic;
    SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, reinterpret_cast<LPARAM>(&help));
}
