#include "ProjectOperations.h"

#include "Contracts/AppThread/AppThreadMessages.h"
#include "ActiveChildFocus.h"
#include "CWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "FolderServices.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectDescriptorRecord.h"
#include "ProjectFolders.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "ProjectOperationsHost.h"
#include "ProjectRequests.h"
#include "ProjectWorkingCopy.h"
#include "SessionWorkingFolders.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
const char kCreateProjectFile[] = "WM_CREATE_PROJECT.LParam.xml";

LPARAM RecordParam(ProjectOpenRecord& record)
{
    return reinterpret_cast<LPARAM>(&record);
}

// The folder that holds the project: the alternative one when the selector says so.
const CString& SelectedProjectFolder(const ProjectOpenRecord& record)
{
    return record.m_FolderSelector == 1 ? record.m_AltProjectFolder : record.m_ProjectFolder;
}
} // namespace

ProjectOperations::OperationScope::OperationScope(ProjectOperations& operations) : m_operations(operations)
{
    if (m_operations.m_depth++ == 0)
        m_operations.m_madeFolders.RemoveAll();
}

ProjectOperations::OperationScope::~OperationScope()
{
    if (--m_operations.m_depth == 0)
        m_operations.m_madeFolders.RemoveAll();
}

ProjectOperations::ProjectOperations(ProjectOperationsHost& host) : m_host(host) {}

// --- the steps every operation shares

BOOL ProjectOperations::ConfirmOnlineStop(UINT commandTextNumber, BOOL questionIcon)
{
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&online));
    if (online != 1)
        return TRUE;
    CString command = ProjectRequests::UiText(commandTextNumber);
    UINT type = MB_YESNO | (questionIcon ? MB_ICONQUESTION : 0);
    if (ProjectRequests::ShowMessageText(TXT_MSG_STOP_ONLINE_MODE, type, command) != IDYES)
        return FALSE;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_STOP, 0, 0);
    return TRUE;
}

// Continues only when no project is open or the open one was closed: an operation never opens
// over a project the user kept open in the save question.
BOOL ProjectOperations::ConfirmCloseCurrent()
{
    if (!m_host.IsProjectOpen())
        return TRUE;
    if (!ConfirmClosing(TXT_MSG_CLOSE_CURRENT_PROJECT))
        return FALSE;
    return CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO_CANCEL, SAVE_CODE_DEFAULT) == 1;
}

// The user agrees that the open project will be closed; true when none is open.
BOOL ProjectOperations::ConfirmClosing(UINT question)
{
    if (!m_host.IsProjectOpen())
        return TRUE;
    if (ProjectRequests::ShowMessageText(question, MB_OKCANCEL) != IDCANCEL)
        return TRUE;
    RestoreFocusToActiveChild(m_host.GetMainWindow());
    return FALSE;
}

void ProjectOperations::SendToMainWindow(UINT message)
{
    CWnd* mainWindow = m_host.GetMainWindow();
    if (mainWindow != nullptr && mainWindow->GetSafeHwnd() != nullptr)
        mainWindow->SendMessage(message, 0, 0);
}

void ProjectOperations::TellCoreLaunched()
{
    SendToSlot(SLOT_CORE, WM_CORE_SET_LAUNCHED, reinterpret_cast<WPARAM>(m_host.GetLaunchedFlag()), 0);
}

void ProjectOperations::FallBackToIndependentCore()
{
    m_host.LoadCore(MODEL_NONE, TRUE);
}

void ProjectOperations::SetNewProjectFlag(WPARAM operation)
{
    int32_t newProject = operation == CORE_OP_NEW_PROJECT || operation == CORE_OP_NEW_EXTERNAL ? 1 : 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_NEW_PROJECT, 0, reinterpret_cast<LPARAM>(&newProject));
}

void ProjectOperations::AnnounceTagFilesIfStarted(BOOL opened)
{
    if (!ProjectRequests::IsTagEditorStarted())
        return;
    ProjectOpenRecord settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, RecordParam(settings));
    if (opened)
        m_host.AnnounceProjectTagFiles(settings);
}

// --- folders made by the running operation

void ProjectOperations::ListWorkingFolders(CStringArray& folders)
{
    CString tempFolder;
    if (ProjectRequests::GetTempFolder(tempFolder))
        ProjectFolders::ListWorkingFolders(tempFolder, folders);
}

void ProjectOperations::NoteFoldersMadeSince(const CStringArray& before)
{
    CStringArray now;
    ListWorkingFolders(now);
    for (int i = 0; i < now.GetSize(); ++i)
    {
        BOOL existed = FALSE;
        for (int j = 0; j < before.GetSize() && !existed; ++j)
            existed = ProjectFolders::IsSameFolder(now[i], before[j]);
        if (!existed)
            m_madeFolders.Add(now[i]);
    }
}

BOOL ProjectOperations::IsMadeFolder(const CString& folder) const
{
    for (int i = 0; i < m_madeFolders.GetSize(); ++i)
    {
        if (ProjectFolders::IsSameFolder(folder, m_madeFolders[i]))
            return TRUE;
    }
    return FALSE;
}

// A folder named in the record may be the user's own project: only one this operation made goes.
void ProjectOperations::DeleteIfMade(const CString& folder)
{
    if (IsMadeFolder(folder))
        ProjectRequests::DeleteFolder(folder);
}

// --- closing and opening

// Only the working copy of a packed project file is the editor's own: a project kept as a folder (one
// opened for recovery among them) is the user's work even where it lies.
CString ProjectOperations::OpenWorkingFolder()
{
    ProjectOpenRecord settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, RecordParam(settings));
    if (settings.SaveMode() != SOURCE_KIND_PROJECT_FILE)
        return CString();
    CString temp;
    CString folder = ProjectRequests::ProjectManagerText(WM_PM_GET_PROJECT_FOLDER);
    if (folder.IsEmpty() || !ProjectRequests::GetTempFolder(temp) || folder.GetLength() <= temp.GetLength() ||
        folder.Left(temp.GetLength()).CompareNoCase(temp) != 0)
        return CString();
    while (folder.Right(1) == "\\")
        folder = folder.Left(folder.GetLength() - 1);
    return ProjectFolders::LastComponent(folder).Left(1) == "~" ? folder : CString();
}

// The project manager empties a closed project's working folder, but only of what it knows, and not
// when a file of it was still held (a save's last step or another program reading it while the exit
// came): what is left of the closed session goes here, so that no exit leaves it in the temp folder.
void ProjectOperations::RemoveLeftWorkingFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return;
    for (const CString& left : {folder, folder + "_ORG"})
        SessionWorkingFolders::RemoveFolder(left);
}

int ProjectOperations::CloseCurrentProject(int mode, UINT boxType, int saveCode)
{
    // A request that comes while a dialog runs (posted from outside: the frame under the dialog
    // takes no input) would free the dialog's library and the objects it edits under its feet.
    if (m_host.IsRunningDialog())
        return 0;
    int result = 1;
    int model = ProjectRequests::CurrentModel();
    if (model != MODEL_NONE)
    {
        m_host.SetCurrentModel(model);
        const CString workingFolder = OpenWorkingFolder();
        result = static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_CLOSE_PROJECT, boxType, saveCode));
        if (result == 1)
        {
            RemoveLeftWorkingFolder(workingFolder);
            int keepInList = m_host.GetProjectClosingFlag();
            SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_FREE_LIBRARIES, static_cast<WPARAM>(model),
                       DLGLOADER_FREE_ON_PROJECT_CLOSE);
            CString projectFile = ProjectRequests::ProjectManagerText(WM_PM_GET_PROJECT_FILE_PATH);
            if (!m_host.IsLaunched() && keepInList == 1 && !projectFile.IsEmpty())
                m_host.AddToRecentFileList(projectFile);
            if (!ProjectRequests::ProjectManagerText(WM_PM_GET_PROJECT_FOLDER).IsEmpty())
            {
                m_host.SetProjectOpen(FALSE);
                if (mode == CLOSE_MODE_APPLICATION)
                {
                    SendToSlot(SLOT_TAG_EDITOR, WM_EXT_CLOSE, 0, 0);
                    if (m_host.IsLaunched())
                        SendToMainWindow(WM_CLOSE);
                    else
                        FallBackToIndependentCore();
                }
            }
        }
    }
    m_host.ResetProjectClosingFlag();
    return result;
}

int ProjectOperations::OpenProjectInEditor(WPARAM operation, ProjectOpenRecord* record)
{
    if (record == nullptr)
        return 0;
    OperationScope scope(*this);
    m_host.SetCurrentModel(ProjectRequests::CurrentModel());
    SetNewProjectFlag(operation);

    CStringArray before;
    ListWorkingFolders(before);
    LRESULT filled = SendToSlot(SLOT_CORE, WM_CORE_OPEN_PROJECT, operation, RecordParam(*record));
    NoteFoldersMadeSince(before);
    if (operation == CORE_OP_NEW_EXTERNAL)
        operation = CORE_OP_NEW_PROJECT;

    int result;
    if (filled == 1)
        result = OpenInProjectCore(operation, *record);
    else
    {
        // Nothing to open (cancelled, refused): the model-independent core stays in charge.
        result = filled == CORE_START_REFUSED ? static_cast<int>(CORE_START_REFUSED) : 0;
        FallBackToIndependentCore();
    }

    if (m_host.GetExternalRequestCode() == EXTERNAL_REQUEST_CREATE)
        CreateExternalProjectDevices();
    if (result != 1)
        return result;

    SendToSlot(SLOT_CORE, WM_CORE_UPDATE_MAIN_FRAME, 0, 0);
    WPARAM showCode = operation == CORE_OP_OPEN_CONVERTING ? SHOW_AFTER_CONVERSION : 0;
    result = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SHOW_PROJECT, showCode, 0) != 0 ? 1 : 0;
    if (operation == CORE_OP_OPEN_CONVERTING)
        RunConversions(*record);
    return result;
}

void ProjectOperations::CreateExternalProjectDevices()
{
    ProjectDescriptorRecord descriptor;
    CString path = m_host.GetExchangeFolder() + kCreateProjectFile;
    SendToSlot(SLOT_HUB, WM_HUB_READ_XML_RECORD, reinterpret_cast<WPARAM>(&path),
               reinterpret_cast<LPARAM>(static_cast<XmlFileRecord*>(&descriptor)));
    CString title = descriptor.m_Title;
    SendToSlot(SLOT_HUB, WM_HUB_SET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&title), 0);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PORT_ASSIGNMENTS, 0, reinterpret_cast<LPARAM>(&descriptor));
}

// The converted file goes after each conversion; the record names it only inside its project-file
// folder, so a name that would reach elsewhere deletes nothing.
void ProjectOperations::RunConversions(ProjectOpenRecord& record)
{
    CString convertedFile = ProjectFolders::FileInFolder(record.m_ProjectPath, record.m_ConversionFileName);
    BOOL namesFile = !convertedFile.IsEmpty();
    if (record.m_ConversionFlag == 1)
    {
        SendToSlot(SLOT_HUB, WM_HUB_CONVERT_PROJECT_KIND, SHOW_AFTER_CONVERSION, RecordParam(record));
        if (namesFile)
            ::DeleteFileA(convertedFile);
        record.m_ConvertedCopyFlag = 0;
    }
    if (record.m_ConvertedCopyFlag == 1)
    {
        SendToSlot(SLOT_HUB, WM_HUB_CONVERT_PROJECT_KIND_COPY, SHOW_AFTER_CONVERSION, RecordParam(record));
        if (namesFile && ::GetFileAttributesA(convertedFile) != INVALID_FILE_ATTRIBUTES)
            ::DeleteFileA(convertedFile);
    }
}

int ProjectOperations::OpenInProjectCore(WPARAM operation, ProjectOpenRecord& record)
{
    OperationScope scope(*this);
    int result = m_host.LoadCore(record.m_ModelCode, FALSE);
    if (result == 1)
    {
        SendToSlot(SLOT_CORE, WM_CORE_FORWARD_PROJECT_DB_1081,
                   reinterpret_cast<WPARAM>(&record.m_ModelTypeText),
                   reinterpret_cast<LPARAM>(&record.m_DatabaseText));
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, static_cast<WPARAM>(record.m_ModelCode), 0);
        result =
            static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_OPEN_PROJECT, operation, RecordParam(record)));
        if (result == 1)
        {
            SendToSlot(SLOT_CORE, WM_CORE_UPDATE_TITLE, 0, 0);
            m_host.SetProjectOpen(TRUE);
        }
    }
    // A series core that did not load or did not open leaves the program on the model-independent
    // core, with the database and the dialog loader told model 999 again.
    if (result != 1)
    {
        DeleteIfMade(SelectedProjectFolder(record));
        FallBackToIndependentCore();
    }
    AnnounceTagFilesIfStarted(result == 1);
    return result;
}

int ProjectOperations::OpenInCurrentCore(WPARAM operation, ProjectOpenRecord* record)
{
    if (record == nullptr)
        return 0;
    m_host.SetCurrentModel(ProjectRequests::CurrentModel());
    SetNewProjectFlag(operation);
    return static_cast<int>(SendToSlot(SLOT_CORE, WM_CORE_OPEN_PROJECT, operation, RecordParam(*record)));
}

int ProjectOperations::CheckProjectPath(const CString& path)
{
    if (path.IsEmpty() || ProjectFolders::HasWildcard(path) || !ProjectRequests::PathExists(path))
        return 0;
    CString openFile = ProjectRequests::OpenProjectFilePath();
    if (!openFile.IsEmpty() && openFile.CompareNoCase(path) == 0)
        return static_cast<int>(CORE_START_REFUSED);
    return 1;
}

int ProjectOperations::CopyFolderTree(const CString& source, const CString& target)
{
    if (!FolderServices::CreateFolderPath(target))
        return 0;
    WIN32_FIND_DATAA entry;
    HANDLE find = ::FindFirstFileA(source + "\\*.*", &entry);
    if (find == INVALID_HANDLE_VALUE)
        return 0; // an existing folder always lists its "." entry
    int result = 1;
    do
    {
        if (entry.cFileName[0] == '.')
            continue;
        CString from = source + "\\" + entry.cFileName;
        CString to = target + "\\" + entry.cFileName;
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            result = CopyFolderTree(from, to);
        else
            result = ::CopyFileA(from, to, FALSE) ? 1 : 0;
    } while (result == 1 && ::FindNextFileA(find, &entry));
    ::FindClose(find);
    return result;
}
