#include "Addresses/CRegMonitorFilesDlg.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Monitor/MonitorTextListRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
const char kListFolder[] = "RegMonitor";
const char kFallbackExtension[] = "csv";
} // namespace

CRegMonitorFilesDlg::CRegMonitorFilesDlg(MonitorTextListRecord* record, CWnd* pParentWnd)
    : CDialog(IDD_SEVA_USER_PROTOCOL_NAME, pParentWnd), m_record(record)
{
}

CString CRegMonitorFilesDlg::ListFilePath(const CString& projectFolder, const CString& name, const CString& extension)
{
    CString path;
    path.Format("%s%s\\%s.%s", static_cast<LPCSTR>(projectFolder), kListFolder, static_cast<LPCSTR>(name),
                static_cast<LPCSTR>(extension));
    return path;
}

BOOL CRegMonitorFilesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ::SendDlgItemMessageA(m_hWnd, IDC_UPN_NAME, EM_LIMITTEXT, kNameLimit, 0);
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    SetDlgItemText(IDC_UPN_NAME, m_record->m_Name);
    return TRUE;
}

void CRegMonitorFilesDlg::Refuse(int message, const CString& argument)
{
    CString text;
    text.Format(MessageText(message), static_cast<LPCSTR>(argument));
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONERROR, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_UPN_NAME);
}

// The hub's path rule, and more: the name is one file of the list folder, so no separator, no drive
// and no folder step may take the file elsewhere.
bool CRegMonitorFilesDlg::NameIsUsable(const CString& name)
{
    CString asked = name;
    int32_t valid = 0;
    const bool usable = !name.IsEmpty() && name.GetLength() <= kNameLimit && name.FindOneOf("\\/:") < 0 &&
                        name != "." && name != ".." &&
                        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_FILE_PATH, Ptr(asked), Ptr(valid)) != 0 && valid != 0;
    if (!usable)
        Refuse(TXT_MSG_REGMON_NAME_INVALID);
    return usable;
}

// Without a project folder there is no list folder: a file under the current directory would be
// listed nowhere, so nothing is written.
bool CRegMonitorFilesDlg::ListFolder(CString& projectFolder, CString& extension)
{
    if (SendToProjectManager(WM_PM_GET_PROJECT_FOLDER, 0, Ptr(projectFolder)) == 0 || projectFolder.IsEmpty())
    {
        Refuse(TXT_MSG_REGMON_NO_PROJECT_FOLDER);
        return false;
    }
    extension = kFallbackExtension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_REG_MONITOR_EXTENSION, 0, Ptr(extension));
    if (extension.IsEmpty())
        extension = kFallbackExtension;
    return true;
}

bool CRegMonitorFilesDlg::ConfirmOverwrite(const CString& path)
{
    CString asked = path;
    if (SendToSlot(SLOT_HUB, WM_HUB_PATH_EXISTS, Ptr(asked), 0) != 1)
        return true;
    CString question;
    question.Format("%s%s", static_cast<LPCSTR>(path), static_cast<LPCSTR>(MessageText(TXT_MSG_REGMON_OVERWRITE)));
    if (AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNO | MB_ICONQUESTION, 0) == IDYES)
        return true;
    GeneralPageSteps::FocusAndSelect(*this, IDC_UPN_NAME);
    return false;
}

bool CRegMonitorFilesDlg::SaveList(const CString& projectFolder, const CString& name, const CString& extension)
{
    CString folder = projectFolder + kListFolder;
    int32_t isFolder = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_FOLDER, Ptr(folder), Ptr(isFolder));
    if (isFolder == 0 && !::CreateDirectoryA(folder, nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    {
        Refuse(TXT_MSG_REGMON_FOLDER_FAILED, folder);
        return false;
    }
    CString path = ListFilePath(projectFolder, name, extension);
    if (!ConfirmOverwrite(path))
        return false;
    if (SendToCurrentSerializer(WM_SER_EXPORT_CSV_FILE, Ptr(m_record->m_Texts), Ptr(path)) != 1)
    {
        Refuse(TXT_MSG_REGMON_NOT_WRITTEN, path);
        return false;
    }
    return true;
}

// A confirmed replace is one move over the old file: a failed move leaves both files as they were.
bool CRegMonitorFilesDlg::RenameList(const CString& projectFolder, const CString& name, const CString& extension)
{
    const CString newPath = ListFilePath(projectFolder, name, extension);
    const CString oldPath = ListFilePath(projectFolder, m_record->m_Name, extension);
    if (!ConfirmOverwrite(newPath))
        return false;
    if (!::MoveFileExA(oldPath, newPath, MOVEFILE_REPLACE_EXISTING))
    {
        Refuse(TXT_MSG_REGMON_NOT_RENAMED, oldPath);
        return false;
    }
    return true;
}

void CRegMonitorFilesDlg::OnOK()
{
    const CString name = GeneralPageSteps::TextOf(*this, IDC_UPN_NAME);
    if (!NameIsUsable(name))
        return;
    const bool save = m_record->m_Mode == kSaveAsNew;
    const bool rename = m_record->m_Mode == kRename && name.CompareNoCase(m_record->m_Name) != 0;
    if (save || rename)
    {
        CString projectFolder;
        CString extension;
        if (!ListFolder(projectFolder, extension))
            return;
        if (save ? !SaveList(projectFolder, name, extension) : !RenameList(projectFolder, name, extension))
            return;
    }
    m_record->m_Name = name;
    EndDialog(IDOK);
}
