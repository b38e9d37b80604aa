#include "UserComm/CProtocolFileExistsDlg.h"

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kOverwrite = 1;
constexpr uint32_t kRename = 0;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CProtocolFileExistsDlg, CBaseDlg)
    ON_COMMAND_ID(IDC_PROTOCOL_EXISTS_OVERWRITE, OnChoice)
    ON_COMMAND_ID(IDC_PROTOCOL_EXISTS_RENAME, OnChoice)
END_MESSAGE_MAP()
// clang-format on

CProtocolFileExistsDlg::CProtocolFileExistsDlg(CommInterfaceSetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_PROTOCOL_FILE_EXISTS, pParentWnd), m_record(record)
{
}

BOOL CProtocolFileExistsDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    CString format, text;
    FetchMessageText(TXT_MSG_PROTOCOL_FILE_EXISTS, format);
    if (m_record != nullptr)
        text.Format(format, static_cast<LPCSTR>(m_record->m_ProtocolName));
    SetDlgItemText(IDC_PROTOCOL_EXISTS_MESSAGE, text);
    UpdateData(FALSE);
    return TRUE;
}

void CProtocolFileExistsDlg::OnChoice(UINT button)
{
    if (m_record != nullptr)
        m_record->m_StateWord = button == IDC_PROTOCOL_EXISTS_OVERWRITE ? kOverwrite : kRename;
    OnOK();
}
