/*
 * Asks for a protocol name and hands it back in the caller's record together with the file path
 * made from it. OnOK checks the name with the hub, builds the path and, if something exists there,
 * asks a further question on a copy of the record. The caller's record is written just before the
 * dialog ends with IDOK, so a cancel leaves it unchanged.
 */
#include "UserComm/CUserProtocolNameDlg.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "SlotTable.h"
#include "UserComm/UserProtocolLists.h"

namespace
{
constexpr int kNameLimit = 40;
constexpr uint32_t kNoAnswer = 0xFFFFFFFFu;
constexpr uint32_t kOverwrite = 1;
} // namespace

CUserProtocolNameDlg::CUserProtocolNameDlg(CommInterfaceSetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_USER_PROTOCOL_NAME, pParentWnd), m_record(record)
{
}

// Folder "C:\prj", name "pump" and extension "usr" give "C:\prj\pump.usr". The folder is needed,
// so its absence ends the method early.
CString CUserProtocolNameDlg::ProtocolFilePath(const CString& name)
{
    CString folder;
    CString extension;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_USER_PROTOCOL_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 0 ||
        folder.IsEmpty())
        return CString();
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    return folder + "\\" + name + "." + extension;
}

bool CUserProtocolNameDlg::IsFileName(const CString& name)
{
    if (name.IsEmpty())
        return false;
    CString asked = name;
    // Preset to valid: the name is refused only if the hub writes 0.
    int32_t valid = 1;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_FILE_NAME, reinterpret_cast<WPARAM>(&asked), reinterpret_cast<LPARAM>(&valid));
    return valid != 0;
}

BOOL CUserProtocolNameDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    SetWindowText(UiText(TXT_UI_UCOMM_NAME_CAPTION));
    SetDlgItemText(IDC_UPN_LABEL, UiText(TXT_UI_UCOMM_NAME_LABEL));
    ::SendDlgItemMessageA(m_hWnd, IDC_UPN_NAME, EM_LIMITTEXT, kNameLimit, 0);
    if (m_record != nullptr)
        SetDlgItemText(IDC_UPN_NAME, m_record->m_ProtocolName);
    return TRUE;
}

void CUserProtocolNameDlg::OnOK()
{
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    const CString name = GeneralPageSteps::TextOf(*this, IDC_UPN_NAME);
    if (!IsFileName(name))
    {
        UserProtocolLists::ShowStop(m_hWnd, TXT_MSG_UCOMM_NAME_INVALID);
        GeneralPageSteps::FocusAndSelect(*this, IDC_UPN_NAME);
        return;
    }
    // An empty path skips the question and is still stored, so callers may get IDOK with an empty
    // m_FilePath.
    CString path = ProtocolFilePath(name);
    if (!path.IsEmpty() && SendToSlot(SLOT_HUB, WM_HUB_PATH_EXISTS, reinterpret_cast<WPARAM>(&path), 0) == 1)
    {
        CommInterfaceSetting question(*m_record);
        question.m_ProtocolName = name;
        question.m_StateWord = kNoAnswer;
        // Cancel or no answer keeps this dialog open. An answer other than overwrite also does,
        // and puts the focus on the name for another try.
        if (UserProtocolLists::RunDialog(DLG_PROTOCOL_FILE_EXISTS, &question) != IDOK || question.m_StateWord == kNoAnswer)
            return;
        if (question.m_StateWord != kOverwrite)
        {
            GeneralPageSteps::FocusAndSelect(*this, IDC_UPN_NAME);
            return;
        }
    }
    m_record->m_FilePath = path;
    m_record->m_ProtocolName = name;
    EndDialog(IDOK);
}
