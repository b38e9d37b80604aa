// "Save as" with notice to the tag editor: the project is copied into a new working folder under the
// chosen name and kept as a packed project file in the chosen folder; the parameter file tells the tag
// editor the new folder, the new and the old name before the project is saved. A failed copy is the
// answer, so the caller never takes a project that was not saved as one.
#include <windows.h>

#include "CProjectManagerWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "PackedProjectFile.h"
#include "Records/Project/UserSettingsRecord.h"
#include "SlotTable.h"
#include "StampedWorkingFolder.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kPackedProjectSaveMode = 137;
constexpr uint32_t kClosingSaveCode = 154;
constexpr uint32_t kOpenedProjectCode = 26;
const char* const kParameterFileName = "WM_SAVEAS_ABTAGPROJECT.LParam.xml";

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}
} // namespace

LRESULT CProjectManagerWnd::OnSaveAsTagProject(WPARAM, LPARAM)
{
    const CString oldName = m_settings.m_ProjectName;
    UserSettingsRecord saveAs;
    saveAs.m_PurposeCode = kSaveAsMode;
    saveAs.m_ProjectName = DefaultSaveAsName(oldName);
    LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_CHOOSER, Ptr(&saveAs));
    if (answer == 1)
        answer = SaveAsTagProject(saveAs, oldName);
    HWND mainWindow = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(&mainWindow));
    if (mainWindow != nullptr)
        ::SendMessageA(mainWindow, WM_CORE_MAIN_REFRESH_PANES, 0, 0);
    return answer;
}

LRESULT CProjectManagerWnd::SaveAsTagProject(const UserSettingsRecord& saveAs, const CString& oldName)
{
    if (!IsValidProjectName(saveAs.m_ProjectName))
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_PROJECT_NAME_INVALID), MB_OK | MB_ICONERROR);
        return 0;
    }
    int32_t settingB = 0;
    SendOwnRequest(WM_PM_SET_PROJECT_SETTING_B, reinterpret_cast<WPARAM>(&settingB), 0);
    if (m_settings.m_OpenCode == kClosingSaveCode)
        m_settings.m_OpenCode = kOpenedProjectCode;

    ProjectSettings copy(m_settings);
    copy.SaveMode() = saveAs.m_FormatWord;
    copy.m_ProjectName = saveAs.m_ProjectName;
    copy.m_ProjectPath = saveAs.m_WorkingFolder;
    CString temp;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, Ptr(&temp)) == 0 || temp.IsEmpty())
        return 0;
    ::CreateDirectoryA(saveAs.m_WorkingFolder, nullptr);
    copy.m_ProjectFolder = StampedWorkingFolder::Claim(temp);
    if (copy.m_ProjectFolder.IsEmpty())
        return 0;
    LRESULT result = 1;
    if (copy.m_ProjectFolder.CompareNoCase(m_projectFolder) != 0)
    {
        DeleteAutoSaveCopy();
        result = SaveProjectIntoNewFolder(copy, 1, kSaveAsMode);
        if (result == 1)
            NotifyTagEditorOfSaveAs(saveAs, oldName);
        else
            ::RemoveDirectoryA(copy.m_ProjectFolder); // the working folder made above, still empty
    }
    if (IsInHubTemporaryFolder(m_projectFolder))
    {
        CString csvFile;
        csvFile.Format("%s%s.%s", static_cast<LPCSTR>(m_projectFolder), static_cast<LPCSTR>(m_settings.m_ProjectName),
                       "csv");
        ::DeleteFileA(csvFile);
    }
    return result;
}

// The auto-saved copy of the project under its old name is no copy of the project saved as now.
void CProjectManagerWnd::DeleteAutoSaveCopy() const
{
    int32_t autoSave = 0;
    CString folder;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_AUTO_SAVE, Ptr(&autoSave));
    if (autoSave == 0 || SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_AUTO_SAVE_PATH, Ptr(&folder)) == 0 ||
        folder.IsEmpty())
        return;
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(&model));
    ::DeleteFileA(folder + "\\" + m_settings.m_ProjectName + "." + PackedProjectFile::FirstProjectExtension(model));
}

// The parameter file first, then the notice, then the save: the tag editor finds the file it is told of.
void CProjectManagerWnd::NotifyTagEditorOfSaveAs(const UserSettingsRecord& saveAs, const CString& oldName)
{
    m_settings.SaveMode() = kPackedProjectSaveMode;
    m_settings.m_ProjectPath = saveAs.m_WorkingFolder;
    SendToSlot(SLOT_CORE, WM_CORE_UPDATE_TITLE, 0, 0);
    m_modified = 1;
    CString fileName = kParameterFileName;
    CString text = m_projectFolder + "|" + m_settings.m_ProjectName + "|" + oldName + "|" + "TCE";
    SendToSlot(SLOT_HUB, WM_HUB_WRITE_PARAMETER_FILE, reinterpret_cast<WPARAM>(&fileName), Ptr(&text));
    SendToSlot(SLOT_TAG_EDITOR, WM_TCE_SAVED_AS_TAG_PROJECT, 0, 0);
    SendOwnRequest(WM_PM_SAVE_PROJECT, 0, 0);
}
