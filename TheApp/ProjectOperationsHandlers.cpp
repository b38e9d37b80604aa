// The handlers of the application-thread messages and the launching program's requests.
#include "ProjectOperations.h"

#include "Contracts/AppThread/AppThreadMessages.h"
#include "CTime.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/HostProtocols.h"
#include "ProjectFolders.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "ProjectOperationsHost.h"
#include "ProjectRequests.h"
#include "ProjectWorkingCopy.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"

#include <memory>

namespace
{
const uint32_t kTagProtocolLogix = 2;

// Takes over the text posted with a thread message.
std::unique_ptr<CString> TakePostedText(LPARAM lParam)
{
    return std::unique_ptr<CString>(reinterpret_cast<CString*>(lParam));
}

// Keeps the busy count raised while the converting open runs, however it ends.
class BusyScope
{
public:
    explicit BusyScope(ProjectOperationsHost& host) : m_host(host) { m_host.IncrementBusyCount(); }
    ~BusyScope() { m_host.DecrementBusyCount(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ProjectOperationsHost& m_host;
};
} // namespace

int ProjectOperations::OnNewProject(WPARAM, LPARAM)
{
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_NEW_PROJECT, FALSE) || !ConfirmCloseCurrent())
        return 0;
    auto record = std::make_unique<ProjectOpenRecord>();
    return OpenProjectInEditor(CORE_OP_NEW_PROJECT, record.get());
}

int ProjectOperations::ExternalCreateProject()
{
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_NEW_PROJECT, FALSE) || !ConfirmCloseCurrent())
        return 0;
    auto record = std::make_unique<ProjectOpenRecord>();
    int result = OpenProjectInEditor(CORE_OP_NEW_EXTERNAL, record.get());
    TellCoreLaunched();
    return result;
}

int ProjectOperations::OnOpenProjectPath(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<CString> folder = TakePostedText(lParam);
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_OPEN_PROJECT, FALSE) || !ConfirmCloseCurrent())
        return 0;
    auto record = std::make_unique<ProjectOpenRecord>();
    record->m_OpenCode = static_cast<uint32_t>(wParam);
    if (wParam == OPEN_CODE_RECOVERY && folder != nullptr)
        record->m_ProjectFolder = *folder;
    int result = OpenProjectInEditor(CORE_OP_OPEN_PROJECT, record.get());
    if (result == 1)
        m_host.AddToRecentFileList(RecentEntryOf(*record));
    // The user chose a project that the series' core could not open: said as a failed project file
    // is. Nothing chosen leaves the record without a folder and says nothing.
    else if (result == 0 && record->m_Cancelled != 1 && !record->m_ProjectFolder.IsEmpty())
        ProjectRequests::ShowMessageText(TXT_MSG_PROJECT_OPEN_FAILED, MB_OK, ChosenProjectOf(*record));
    record.reset();
    SendToMainWindow(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
    return result;
}

// What the user chose: the project file, or the folder that is the project.
CString ProjectOperations::ChosenProjectOf(const ProjectOpenRecord& record)
{
    if (record.m_SourceKind == SOURCE_KIND_PROJECT_FILE)
        return record.m_ProjectPath + record.m_ProjectName + "." +
               ProjectRequests::FirstProjectExtension(record.m_ModelCode);
    return RecentEntryOf(record);
}

CString ProjectOperations::RecentEntryOf(const ProjectOpenRecord& record)
{
    if (record.m_SourceKind == SOURCE_KIND_PROJECT_FILE)
        return record.m_ProjectPath + record.m_ProjectName + "." +
               ProjectRequests::FirstProjectExtension(ProjectRequests::CurrentModel());
    return record.m_ProjectFolder.Left(record.m_ProjectFolder.GetLength() - 1);
}

int ProjectOperations::OnOpenRecent(WPARAM wParam, LPARAM)
{
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_OPEN_PROJECT_FILE, FALSE))
        return 0;
    if (wParam < ID_FILE_MRU_FIRST || wParam > ID_FILE_MRU_LAST)
        return 0;
    CString entry = m_host.GetRecentFile(static_cast<int>(wParam - ID_FILE_MRU_FIRST));
    // Already open: nothing happens. Gone: the user is told, and the entry that leads nowhere goes.
    int check = CheckProjectPath(entry);
    if (check == 0)
    {
        ProjectRequests::ShowMessageText(TXT_MSG_RECENT_FILE_MISSING, MB_OK | MB_ICONWARNING, entry);
        m_host.RemoveFromRecentFileList(entry);
    }
    if (check != 1)
        return 1;
    if (CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO, SAVE_CODE_DEFAULT) != 1)
        return 0;
    if (ProjectRequests::HasProjectFileExtension(entry))
    {
        int result = OpenProjectFile(entry);
        if (result == 0)
            m_host.RemoveFromRecentFileList(entry);
        return result;
    }
    int result = OpenFolderInEditor(entry);
    if (result != 1)
        m_host.RemoveFromRecentFileList(entry);
    return result;
}

int ProjectOperations::OpenProjectFolder(const CString& folder)
{
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_OPEN_PROJECT_FILE, FALSE))
        return 0;
    CString entry = folder;
    entry.TrimRight('\\');
    int result = CheckProjectPath(entry);
    if (result == 0)
        ProjectRequests::ShowMessageText(TXT_MSG_PROJECT_OPEN_FAILED, MB_OK, entry);
    if (result != 1)
        return result;
    if (CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO, SAVE_CODE_DEFAULT) != 1)
        return 0;
    result = OpenFolderInEditor(entry);
    SendToMainWindow(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
    return result;
}

// The folder is the project, read in place: the record names it and its last component as the
// project's name. A refusal the user was told of (-101) or a stop at the user's word says no more.
int ProjectOperations::OpenFolderInEditor(const CString& entry)
{
    auto record = std::make_unique<ProjectOpenRecord>();
    record->m_ProjectFolder = entry + "\\";
    record->m_ProjectName = ProjectFolders::LastComponent(entry);
    ProjectFolders::CheckStoredName(*record);
    int result = OpenProjectInEditor(CORE_OP_OPEN_PROJECT_FOLDER, record.get());
    const BOOL silent = record->m_Cancelled == 1;
    record.reset();
    if (result == 1)
        m_host.AddToRecentFileList(entry);
    else if (result == 0 && !silent)
        ProjectRequests::ShowMessageText(TXT_MSG_PROJECT_OPEN_FAILED, MB_OK, entry);
    return result;
}

// Opening the transfer data closes the open project as Open does, after the same question; the close
// itself keeps the chosen project's save code.
// Transfer data holds the panel's files, not the project's: Open Transfer Data says so before the
// project is closed, since the chooser that follows opens only projects.
int ProjectOperations::OnOpenProjectChosen(WPARAM wParam, LPARAM)
{
    OperationScope scope(*this);
    const UINT question = wParam == APPTHREAD_CHOSEN_FOR_TRANSFER_DATA ? TXT_MSG_TRANSFER_DATA_NOT_OPENED
                                                                       : TXT_MSG_CLOSE_CURRENT_PROJECT;
    if (!ConfirmOnlineStop(TXT_UI_CMD_SELECT_PROJECT, TRUE) || !ConfirmClosing(question))
        return 0;
    return OpenChosenProject(WM_CORE_CHOOSE_PROJECT, SAVE_CODE_CHOSEN, RECORD_OP_CHOSEN);
}

// The open project is closed only once the user agreed, as the first chooser asks: a choice given up
// in the chooser would otherwise leave no project open.
int ProjectOperations::OnOpenProjectChosen2(WPARAM, LPARAM)
{
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_SELECT_PROJECT, TRUE) || !ConfirmClosing(TXT_MSG_CLOSE_CURRENT_PROJECT))
        return 0;
    int result = OpenChosenProject(WM_CORE_CHOOSE_PROJECT2, SAVE_CODE_CHOSEN2, RECORD_OP_CHOSEN2);
    SendToMainWindow(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
    return result;
}

// The two chosen-project operations; the second chooser runs no Logix check, no main-frame update
// and no tag-file announcement, and keeps the folder of a choice the user gave up.
int ProjectOperations::OpenChosenProject(UINT chooseMessage, int saveCode, uint32_t recordOperation)
{
    BOOL first = chooseMessage == WM_CORE_CHOOSE_PROJECT;
    int closed = CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO_CANCEL, saveCode);
    if (closed != 1)
        return closed;

    auto record = std::make_unique<ProjectOpenRecord>();
    CStringArray before;
    ListWorkingFolders(before);
    LRESULT chosen = SendToSlot(SLOT_CORE, chooseMessage, 0, reinterpret_cast<LPARAM>(record.get()));
    NoteFoldersMadeSince(before);
    if (first && record->m_ProtocolName.CompareNoCase(kNativeTagProtocol) == 0)
        record->m_TagProtocolKind = kTagProtocolLogix;

    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    int result = 0;
    if (chosen != 0)
    {
        result = m_host.LoadCore(record->m_ModelCode, TRUE);
        if (result == 1)
            result = static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_LOAD_PROJECT_COMPONENTS, 0,
                                                 reinterpret_cast<LPARAM>(record.get())));
        if (result == 1)
        {
            SendToSlot(SLOT_CORE, WM_CORE_READ_PROJECT_DAT, 0, reinterpret_cast<LPARAM>(record.get()));
            SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, static_cast<WPARAM>(record->m_ModelCode),
                       0);
            record->m_OperationCode = recordOperation;
            result = static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT,
                                                 reinterpret_cast<LPARAM>(record.get())));
            if (result == 1 && SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SHOW_PROJECT, RECORD_OP_CHOSEN, 0) != 0)
                m_host.SetProjectOpen(TRUE);
        }
        // Only a failed open gives up the folder: a main frame that does not update leaves the
        // project open in it.
        if (result != 1)
            DeleteIfMade(record->m_ProjectFolder);
        else if (first)
            result = static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_UPDATE_MAIN_FRAME, 0, 0));
        if (first)
            AnnounceTagFilesIfStarted(result == 1);
        if (result != 1 && !m_host.IsProjectOpen())
            FallBackToIndependentCore();
    }
    else
    {
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_DEFAULT_MODEL, MODEL_NONE, 0);
        if (first)
            DeleteIfMade(record->m_ProjectFolder);
    }
    record.reset();
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    return result;
}

int ProjectOperations::OnOpenProject1099(WPARAM, LPARAM)
{
    BusyScope busy(m_host);
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_NEW_PROJECT, FALSE) || !ConfirmCloseCurrent())
        return 0;
    auto record = std::make_unique<ProjectOpenRecord>();
    return OpenProjectInEditor(CORE_OP_OPEN_CONVERTING, record.get());
}

int ProjectOperations::OnCloseProject(WPARAM, LPARAM)
{
    if (!ConfirmOnlineStop(TXT_UI_CMD_CLOSE_PROJECT, FALSE))
        return 0;
    return CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO_CANCEL, SAVE_CODE_DEFAULT);
}

int ProjectOperations::OnOpenProjectFile(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CString> path = TakePostedText(lParam);
    return path != nullptr ? OpenProjectFile(*path) : 0;
}

int ProjectOperations::OpenProjectFile(const CString& path)
{
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_OPEN_PROJECT_FILE, FALSE))
        return 0;
    int result = CheckProjectPath(path);
    if (result != 1)
    {
        // A project named on the command line or by another program that is not there.
        if (result == 0)
            ProjectRequests::ShowMessageText(TXT_MSG_PROJECT_OPEN_FAILED, MB_OK, path);
        SendToMainWindow(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
        return result;
    }

    ProjectWorkingCopy copy(m_host.GetProgramFolder());
    if (!ProjectRequests::PathExists(path))
        result = 0;
    else
    {
        CString baseName = ProjectFolders::BaseName(path);
        if (baseName.GetLength() > MAX_PROJECT_NAME_BYTES)
        {
            // Refused: the caller must not take the project for opened.
            ProjectRequests::ShowMessageText(TXT_MSG_PROJECT_NAME_TOO_LONG, MB_OK | MB_ICONSTOP);
            return 0;
        }
        auto record = std::make_unique<ProjectOpenRecord>();
        BOOL unpacked = FALSE;
        CString tempFolder;
        if (ProjectRequests::GetTempFolder(tempFolder))
        {
            copy.NameFolders(tempFolder, CTime::GetCurrentTime());
            record->m_ProjectPath = ProjectFolders::FileFolder(path);
            unpacked = copy.Unpack(path);
            if (copy.IsMadeFolder(copy.GetWorkingFolder()))
                m_madeFolders.Add(copy.GetWorkingFolder());
        }
        record->m_SourceKind = SOURCE_KIND_PROJECT_FILE;
        record->m_ProjectFolder = copy.GetWorkingFolder();
        record->m_ProjectName = baseName;

        result = 0;
        if (unpacked)
        {
            copy.CopyToOriginal();
            ProjectFolders::CheckStoredName(*record);
            result = CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO, SAVE_CODE_DEFAULT);
            if (result == 1)
                result = OpenProjectInEditor(CORE_OP_OPEN_PROJECT_FOLDER, record.get());
            // The core stopped the open at the user's word: no message, the copy stays.
            if (result == 0 && record->m_Cancelled == 1)
                return 0;
        }
    }

    if (result != 1)
    {
        if (result == 0)
            ProjectRequests::ShowMessageText(TXT_MSG_PROJECT_OPEN_FAILED, MB_OK, path);
        copy.Discard();
    }
    // An older project was converted into a working folder of its own: the unpacked copy of the
    // older file and its "_ORG" copy are no project's any more, and no lock marks them for the clean-up.
    else
    {
        const CString openFolder = ProjectRequests::ProjectManagerText(WM_PM_GET_PROJECT_FOLDER);
        if (!openFolder.IsEmpty() && !ProjectFolders::IsSameFolder(openFolder, copy.GetWorkingFolder()))
            copy.Discard();
    }
    SendToMainWindow(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
    return result;
}

int ProjectOperations::ReadProjectFile(const CString& path, ProjectOpenRecord& record)
{
    OperationScope scope(*this);
    int result = CheckProjectPath(path);
    if (result != 1)
        return result;
    if (!ProjectRequests::PathExists(path))
        return 0;

    ProjectWorkingCopy copy(m_host.GetProgramFolder());
    CString tempFolder;
    if (!ProjectRequests::GetTempFolder(tempFolder))
        return 0;
    copy.NameFolders(tempFolder, CTime::GetCurrentTime());
    record.m_ProjectPath = ProjectFolders::FileFolder(path);
    record.m_ProjectName = ProjectFolders::BaseName(path);
    result = 0;
    if (copy.Unpack(path))
    {
        record.m_SourceKind = SOURCE_KIND_PROJECT_FILE;
        record.m_ProjectFolder = copy.GetWorkingFolder();
        ProjectFolders::CheckStoredName(record);
        result = OpenInCurrentCore(CORE_OP_OPEN_PROJECT_FOLDER, &record) == 1 ? 1 : 0;
    }
    copy.Discard();
    return result;
}

int ProjectOperations::ExternalOpenProject(const CString& path)
{
    OperationScope scope(*this);
    if (!ConfirmOnlineStop(TXT_UI_CMD_OPEN_PROJECT, FALSE))
        return 0;
    int result = CheckProjectPath(path);
    if (result == static_cast<int>(CORE_START_REFUSED))
        return 1;
    if (result == 1)
    {
        result = CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO, SAVE_CODE_DEFAULT);
        if (result == 1 && ProjectRequests::HasProjectFileExtension(path))
        {
            result = OpenProjectFile(path);
            if (result == 0)
                return 1;
        }
    }
    TellCoreLaunched();
    return result;
}
