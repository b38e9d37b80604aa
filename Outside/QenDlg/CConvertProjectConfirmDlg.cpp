#include "CConvertProjectConfirmDlg.h"

#include "CIniFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "SlotTable.h"

namespace
{
constexpr LPCSTR kSection = "CONFIRMATION_MESSAGE_STATUS";
constexpr LPCSTR kKey = "CONVERT_PROJECT";
constexpr DWORD kHelpContext = 204649;
constexpr WPARAM kHelpTopic = 1;
} // namespace

CConvertProjectConfirmDlg::CConvertProjectConfirmDlg(const CString& message)
    : CDialog(IDD_QEN_CONVERT_CONFIRM), m_message(message)
{
}

// clang-format off
BEGIN_MESSAGE_MAP(CConvertProjectConfirmDlg, CDialog)
    ON_COMMAND(IDC_CONVERT_HELP, OnHelpButton)
END_MESSAGE_MAP()
// clang-format on

BOOL CConvertProjectConfirmDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_CONVERT_MESSAGE, m_message);
    return TRUE;
}

void CConvertProjectConfirmDlg::OnOK()
{
    m_dontAsk = ::IsDlgButtonChecked(m_hWnd, IDC_CONVERT_DONT_ASK) == BST_CHECKED ? 1 : 0;
    WriteAskAgain(m_dontAsk == 1 ? 0 : 1);
    // The answer does not depend on the write: the conversion goes ahead either way.
    EndDialog(IDOK);
}

void CConvertProjectConfirmDlg::WriteAskAgain(int askAgain) const
{
    CString folder;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0 ||
        folder.IsEmpty())
        return;
    if (folder.Right(1) != "\\")
        folder += "\\";
    CIniFile settings(folder + "VQ.INI", kSection, 0);
    settings.WriteInt(kKey, askAgain);
}

void CConvertProjectConfirmDlg::OnHelpButton()
{
    HELPINFO help = {};
    help.cbSize = sizeof(help);
    help.iContextType = HELPINFO_WINDOW;
    help.iCtrlId = ::GetDlgCtrlID(m_hWnd);
    help.hItemHandle = m_hWnd;
    help.dwContextId = kHelpContext;
    SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, kHelpTopic, reinterpret_cast<LPARAM>(&help));
}
