// The project operations of the application thread: new, open, open recent, open chosen, the
// converting open, close, open a packed project file, read one without changing the core, and the
// create and open that the launching program asks for. Each offers to end the online mode, closes
// the current project, lets the loaded core fill a ProjectOpenRecord, loads the core of the
// project's series and has it open the project, and falls back to the model-independent core when
// anything fails. A failed open deletes only folders the operation itself made in the temp folder.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

class ProjectOpenRecord;
class ProjectOperationsHost;

// CloseCurrentProject's mode of every application operation: the model-independent core follows.
constexpr int CLOSE_MODE_APPLICATION = 105;
// Message-box types of the save question the core asks on closing.
constexpr UINT SAVE_QUESTION_YES_NO_CANCEL = MB_YESNOCANCEL | MB_ICONEXCLAMATION; // 51
constexpr UINT SAVE_QUESTION_YES_NO = MB_YESNO;                                   // 4
// Save codes passed on to the core's save.
constexpr int SAVE_CODE_DEFAULT = 40;
constexpr int SAVE_CODE_CHOSEN = 43;
constexpr int SAVE_CODE_CHOSEN2 = 166;
// Operation codes written into the record, and the project manager's show code of a conversion.
constexpr uint32_t RECORD_OP_CHOSEN = 43;
constexpr uint32_t RECORD_OP_CHOSEN2 = 166;
constexpr WPARAM SHOW_AFTER_CONVERSION = 177;
// Source kind of a project that came from a packed project file.
constexpr uint32_t SOURCE_KIND_PROJECT_FILE = 137;
// Open code of the recovery offer at start-up: the posted text names a left-over working copy.
constexpr WPARAM OPEN_CODE_RECOVERY = 154;
// External request code while the launching program's WM_CREATE_PROJECT runs.
constexpr int EXTERNAL_REQUEST_CREATE = 25;
// External request code while the launching program's WM_OPEN_PROJECT runs.
constexpr int EXTERNAL_REQUEST_OPEN = 26;
// Longest base name of a project file, in bytes.
constexpr int MAX_PROJECT_NAME_BYTES = 50;

class ProjectOperations
{
public:
    // construction
    explicit ProjectOperations(ProjectOperationsHost& host);
    ProjectOperations(const ProjectOperations&) = delete;
    ProjectOperations& operator=(const ProjectOperations&) = delete;

    // The handlers of the application-thread messages; each answers the operation's result. A text
    // posted in lParam (a new CString) is taken over and deleted, whatever the outcome.
    int OnNewProject(WPARAM wParam, LPARAM lParam);         // WM_APPTHREAD_NEW_PROJECT
    int OnOpenProjectPath(WPARAM wParam, LPARAM lParam);    // WM_APPTHREAD_OPEN_PROJECT_PATH
    int OnOpenRecent(WPARAM wParam, LPARAM lParam);         // WM_APPTHREAD_OPEN_RECENT
    int OnOpenProjectChosen(WPARAM wParam, LPARAM lParam);  // WM_APPTHREAD_OPEN_PROJECT_CHOSEN
    int OnOpenProject1099(WPARAM wParam, LPARAM lParam);    // WM_APPTHREAD_OPEN_PROJECT_1099
    int OnCloseProject(WPARAM wParam, LPARAM lParam);       // WM_APPTHREAD_CLOSE_PROJECT
    int OnOpenProjectFile(WPARAM wParam, LPARAM lParam);    // WM_APPTHREAD_OPEN_PROJECT
    int OnOpenProjectChosen2(WPARAM wParam, LPARAM lParam); // WM_APPTHREAD_OPEN_PROJECT_CHOSEN2

    // The same operations called directly with the caller's own text and record.
    int OpenProjectFile(const CString& path);
    // A project kept as a folder, opened in place (operation 1030); text 121 names the folder when it
    // cannot be opened.
    int OpenProjectFolder(const CString& folder);
    // Unpacks the project file into a working folder and lets the loaded core read it with
    // operation 1030; 1 when both succeeded, else 0 (or CheckProjectPath's answer).
    int ReadProjectFile(const CString& path, ProjectOpenRecord& record);
    // The launching program's WM_CREATE_PROJECT and WM_OPEN_PROJECT.
    int ExternalCreateProject();
    int ExternalOpenProject(const CString& path);

    // The steps the operations share.
    // 1 when closed or when no project was open, otherwise the core's answer.
    int CloseCurrentProject(int mode, UINT boxType, int saveCode);
    int OpenProjectInEditor(WPARAM operation, ProjectOpenRecord* record);
    int OpenInProjectCore(WPARAM operation, ProjectOpenRecord& record);
    int OpenInCurrentCore(WPARAM operation, ProjectOpenRecord* record);
    // 1 when the path exists and is not the open project's file, 0 when it does not exist, -101
    // when it names the open project's file.
    int CheckProjectPath(const CString& path);
    // Copies the tree below the source into the target, made at every level; 1, or 0 at the
    // first failure.
    static int CopyFolderTree(const CString& source, const CString& target);

private:
    // Marks one operation: the folders noted while the outermost one runs are forgotten when it ends.
    class OperationScope
    {
    public:
        explicit OperationScope(ProjectOperations& operations);
        ~OperationScope();
        OperationScope(const OperationScope&) = delete;
        OperationScope& operator=(const OperationScope&) = delete;

    private:
        ProjectOperations& m_operations;
    };

    int OpenChosenProject(UINT chooseMessage, int saveCode, uint32_t recordOperation);
    BOOL ConfirmOnlineStop(UINT commandTextNumber, BOOL questionIcon);
    BOOL ConfirmCloseCurrent();
    // The question asked before the close: its text number.
    BOOL ConfirmClosing(UINT question);
    void SetNewProjectFlag(WPARAM operation);
    void RunConversions(ProjectOpenRecord& record);
    void CreateExternalProjectDevices();
    void AnnounceTagFilesIfStarted(BOOL opened);
    void FallBackToIndependentCore();
    void SendToMainWindow(UINT message);
    void TellCoreLaunched();
    CString RecentEntryOf(const ProjectOpenRecord& record);
    CString ChosenProjectOf(const ProjectOpenRecord& record);
    int OpenFolderInEditor(const CString& entry);

    // Folders made while the current operation runs: a failed open deletes no other.
    void NoteFoldersMadeSince(const CStringArray& before);
    void ListWorkingFolders(CStringArray& folders);
    BOOL IsMadeFolder(const CString& folder) const;
    void DeleteIfMade(const CString& folder);
    // The open project's folder when it is a working folder ("~...") of the temp folder; else empty.
    CString OpenWorkingFolder();
    // A closed project's working folder and its copies, where the close left them.
    static void RemoveLeftWorkingFolder(const CString& folder);

    ProjectOperationsHost& m_host;
    CStringArray m_madeFolders;
    int m_depth = 0;
};
