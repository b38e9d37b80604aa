#include "CTheApp.h"

#include "Contracts/AppThread/AppThreadMessages.h"
#include "CAppWorkspace.h"
#include "CGUIUpdateThread.h"
#include "CIniFile.h"
#include "CRecentFileList.h"
#include "CSplashWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "MessageBox.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Values/QuadWordRecord.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/UserSettingsRecord.h"

#include <commctrl.h>

#include "OleInit.h"

namespace
{
const char kProjectDatabaseLibrary[] = "PLUGINS\\Ambrel.dll";
const char kStringResourceLibrary[] = "PLUGINS\\Velmora.dll";
const char kProfileKey[] = "Korvane";
const int kRecentFileCount = 10;
const int kNoProjectModel = 999;

UINT RunTagEditorStart(LPVOID hub)
{
    static_cast<CHubWnd*>(hub)->LaunchPreparedTagEditor();
    return 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CTheApp, CWinApp)
ON_THREAD_MESSAGE(WM_APPTHREAD_START_GUI_THREAD, OnStartGuiThread)
ON_THREAD_MESSAGE(WM_APPTHREAD_NEW_PROJECT, OnNewProject)
ON_THREAD_MESSAGE(WM_APPTHREAD_OPEN_PROJECT_PATH, OnOpenProjectPath)
ON_THREAD_MESSAGE(WM_APPTHREAD_OPEN_RECENT, OnOpenRecent)
ON_THREAD_MESSAGE(WM_APPTHREAD_OPEN_PROJECT_CHOSEN, OnOpenProjectChosen)
ON_THREAD_MESSAGE(WM_APPTHREAD_OPEN_PROJECT_1099, OnOpenProject1099)
ON_THREAD_MESSAGE(WM_APPTHREAD_CLOSE_PROJECT, OnCloseProject)
ON_THREAD_MESSAGE(WM_APPTHREAD_OPEN_PROJECT, OnOpenProjectFile)
ON_THREAD_MESSAGE(WM_APPTHREAD_OPEN_PROJECT_CHOSEN2, OnOpenProjectChosen2)
ON_THREAD_MESSAGE(WM_APPTHREAD_EXTERNAL_CREATE_PROJECT, OnExternalCreateProject)
ON_THREAD_MESSAGE(WM_APPTHREAD_EXTERNAL_OPEN_PROJECT, OnExternalOpenProject)
ON_THREAD_MESSAGE(WM_APPTHREAD_READ_MODEL_TYPE, OnReadModelType)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

CTheApp::CTheApp()
    : m_hub(this), m_coreLoader(*this, m_slotTable), m_projectOperations(*this), m_commands(*this)
{
    m_hub.GetConversions().SetConversionHost(this);
}

// The editor's close (its frame closing: the exit) while a dialog runs ends the dialogs as Cancel
// does, and the frame closes again once they have returned.
int CTheApp::CloseCurrentProject(int questionText)
{
    CWnd* mainWindow = GetMainWindow();
    MSG closeAgain = {mainWindow != nullptr ? mainWindow->GetSafeHwnd() : nullptr, WM_CLOSE, 0, 0, 0, {0, 0}};
    if (m_dialogLoader.PostAfterDialogs(closeAgain))
        return 0;
    return m_projectOperations.CloseCurrentProject(questionText, SAVE_QUESTION_YES_NO_CANCEL, SAVE_CODE_DEFAULT);
}

int CTheApp::OpenConvertedProject(ProjectOpenRecord& record)
{
    return m_projectOperations.OpenProjectInEditor(CORE_OP_NEW_PROJECT, &record);
}

void CTheApp::AnnounceTagFiles(const ProjectOpenRecord& record)
{
    AnnounceProjectTagFiles(record);
}

void CTheApp::PostToAppThread(UINT message, WPARAM wParam, LPARAM lParam)
{
    PostThreadMessage(message, wParam, lParam);
}

int CTheApp::OpenProjectPathNow(WPARAM openCode)
{
    return m_projectOperations.OnOpenProjectPath(openCode, 0);
}

// Each thread message runs its operation; nobody reads the operations' answers.
#define VQ_RUN_PROJECT_OPERATION(handler)                                                                    \
    void CTheApp::handler(WPARAM wParam, LPARAM lParam)                                                      \
    {                                                                                                        \
        m_projectOperations.handler(wParam, lParam);                                                         \
    }
VQ_RUN_PROJECT_OPERATION(OnNewProject)
VQ_RUN_PROJECT_OPERATION(OnOpenProjectPath)
VQ_RUN_PROJECT_OPERATION(OnOpenRecent)
VQ_RUN_PROJECT_OPERATION(OnOpenProjectChosen)
VQ_RUN_PROJECT_OPERATION(OnOpenProject1099)
VQ_RUN_PROJECT_OPERATION(OnCloseProject)
VQ_RUN_PROJECT_OPERATION(OnOpenProjectFile)
VQ_RUN_PROJECT_OPERATION(OnOpenProjectChosen2)
#undef VQ_RUN_PROJECT_OPERATION

void CTheApp::OnExternalCreateProject(WPARAM, LPARAM)
{
    int result = m_projectOperations.ExternalCreateProject();
    m_hub.SendMessage(WM_HUB_EXTERNAL_REQUEST_DONE, EXTERNAL_REQUEST_CREATE, result);
}

void CTheApp::OnExternalOpenProject(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CString> path(reinterpret_cast<CString*>(lParam));
    int result = path ? m_projectOperations.ExternalOpenProject(*path) : 0;
    m_hub.SendMessage(WM_HUB_EXTERNAL_REQUEST_DONE, EXTERNAL_REQUEST_OPEN, result);
}

// The model type of a project file, read without keeping the project open.
void CTheApp::OnReadModelType(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CString> path(reinterpret_cast<CString*>(lParam));
    ProjectOpenRecord record;
    int read = path ? m_projectOperations.ReadProjectFile(*path, record) : 0;
    CString modelType = read == 1 ? record.m_ModelTypeText : CString();
    m_projectOperations.CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO_CANCEL,
                                            SAVE_CODE_DEFAULT);
    m_hub.SendMessage(WM_HUB_MODEL_TYPE_READ, read == 1, reinterpret_cast<LPARAM>(&modelType));
}

CTheApp::~CTheApp() = default;

CTheApp& TheApp()
{
    return *static_cast<CTheApp*>(AfxGetApp());
}

BOOL CTheApp::InitInstance()
{
    m_programFolder = MainProgramFolder();
    // The rich-edit library is loaded by the first rich-edit control (CRichEditCtrl), not here: no
    // step of the start makes one, and its loading (with the libraries it needs) delays the first window.
    // OLE starts likewise with the first drop target, drag or clipboard exchange (AfxOleInit).

    if (!BringUpComponents())
        return FALSE;
    m_selectAllKey.Install();

    ReadCommandLine();
    if (m_launched)
        PrepareLaunchedStart();
    else
        ShowSplash();
    StartTagEditorThread();

    m_workspace = new CAppWorkspace(this);
    m_workspace->Setup();
    m_workspace->LoadState();
    if (!m_coreLoader.LoadCore(kNoProjectModel, TRUE))
    {
        CloseSplash();
        return FALSE;
    }
    if (m_commandLine.m_bRunEmbedded || m_commandLine.m_bRunAutomated)
        return TRUE;

    CloseSplash();
    ShowMainWindow();
    SetHelpFile();
    PostThreadMessage(WM_APPTHREAD_START_GUI_THREAD, 0, 0);
    if (!m_launched && OpenCommandLineProject())
        return TRUE;

    int32_t launched = m_launched;
    SendToSlot(SLOT_CORE, WM_CORE_SET_LAUNCHED, reinterpret_cast<WPARAM>(&launched), 0);
    if (!m_launched)
        OfferRecovery();
    return TRUE;
}

// The machinery every component relies on: slot table, hub, project database, dialog loader and
// string resources, in this order. Any failure ends the start.
BOOL CTheApp::BringUpComponents()
{
    if (!m_slotTable.CreateSlotTable())
        return FALSE;
    if (!m_hub.Initialize())
        return FALSE;
    CString configFolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&configFolder));
    m_settingsFile = configFolder + "VQ.INI";
    CIniFile::LoadScrambleKeySetting(m_settingsFile);
    // The hub's temp folder, named without making it: the start makes no folder it may not need.
    m_sessionFolders.NoteStart(m_programFolder + "Temp\\");

    if (!LoadOutsideLibrary(kProjectDatabaseLibrary, m_databaseLibrary))
        return FALSE;
    if (!m_dialogLoader.Initialize())
        return FALSE;
    if (!LoadOutsideLibrary(kStringResourceLibrary, m_stringLibrary))
        return FALSE;
    if (GetSlotWindow(SLOT_STRING_RESOURCES) == nullptr ||
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_IS_READY, 0, 0) == 0)
        return FALSE;

    SetRegistryKey(kProfileKey);
    m_recentFiles.reset(new CRecentFileList(CString("Software\\") + kProfileKey + "\\" + m_pszAppName,
                                            "Recent File List", kRecentFileCount));
    m_recentFiles->ReadList();
    return TRUE;
}

BOOL CTheApp::LoadOutsideLibrary(LPCSTR relativePath, HMODULE& module)
{
    module = AfxLoadLibrary(m_programFolder + relativePath);
    return module != nullptr;
}

void CTheApp::ReadCommandLine()
{
    AfxParseCommandLine(m_commandLine);
    m_launched = m_commandLine.IsLaunched();
    if (m_launched)
        m_exchangeFolder = m_commandLine.GetMessageDataFolder();
    else
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_EXCHANGE_FOLDER, 0,
                   reinterpret_cast<LPARAM>(&m_exchangeFolder));
}

// The launcher's window answers in its slot only when it is a live window.
void CTheApp::PrepareLaunchedStart()
{
    m_hub.GetExternalLink().RegisterLauncher(m_commandLine.GetLauncherWindow());
    m_launchFolder = m_commandLine.GetProgramFileFolder();
    WriteHubWindowFile();
}

// The launching program learns the hub's window from "<program file>.hwnd".
void CTheApp::WriteHubWindowFile() const
{
    CString path = m_commandLine.GetProgramFileFolder() + m_commandLine.GetProgramFileName() + ".hwnd";
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    CString text;
    text.Format("%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(m_hub.GetSafeHwnd())));
    DWORD written = 0;
    WriteFile(file, static_cast<LPCSTR>(text), text.GetLength(), &written, nullptr);
    CloseHandle(file);
}

void CTheApp::ShowSplash()
{
    m_splash = CSplashWnd::ShowAtStart();
}

void CTheApp::CloseSplash()
{
    if (m_splash == nullptr)
        return;
    m_splash->DestroyWindow();
    delete m_splash;
    m_splash = nullptr;
}

void CTheApp::ShowMainWindow()
{
    m_coreLoader.ShowFirstFrame(m_settingsFile, m_launched, m_nCmdShow);
}

void CTheApp::SetHelpFile()
{
    m_helpFilePath.Empty();
    if (m_programFolder.IsEmpty())
    {
        ShowStringResourceMessage(WM_STR_GET_MESSAGE_TEXT, TXT_MSG_PROGRAM_PATH_UNREADABLE, MB_OK);
        return;
    }
    CString name;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HELP_FILE, 0, reinterpret_cast<LPARAM>(&name));
    int separator = name.Find(';');
    if (separator >= 0)
        name = name.Left(separator);
    name.Trim();
    if (!name.IsEmpty())
        m_helpFilePath = m_programFolder + name;
}

// A project file named on the command line opens when its extension is a project extension, a
// project folder in place.
BOOL CTheApp::OpenCommandLineProject()
{
    const CString& file = m_commandLine.m_strFileName;
    if (file.IsEmpty())
        return FALSE;
    // The formats whose projects are folders: the folder itself is named.
    const DWORD attributes = ::GetFileAttributesA(file);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        m_projectOperations.OpenProjectFolder(file);
        return TRUE;
    }
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, kNoProjectModel,
               reinterpret_cast<LPARAM>(&extensions));
    int dot = file.ReverseFind('.');
    CString extension = dot < 0 ? CString() : file.Mid(dot);
    for (int i = 0; i < extensions.GetSize(); ++i)
    {
        if (extension.CompareNoCase("." + extensions[i]) == 0)
        {
            m_projectOperations.OpenProjectFile(file);
            return TRUE;
        }
    }
    CString text;
    if (GetSlotWindow(SLOT_STRING_RESOURCES) != nullptr)
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_UNKNOWN_FILE_TYPE,
                   reinterpret_cast<LPARAM>(&text));
    AfxMessageBox(file + "\n" + text, MB_OK | MB_ICONSTOP);
    return FALSE;
}

// A working copy left behind by an editor that ended without saving may be opened again.
void CTheApp::OfferRecovery()
{
    if (SendToSlot(SLOT_HUB, WM_HUB_CLEAN_TEMP_FILES, 0, 0) == 0)
        return;
    UserSettingsRecord record;
    // Only a choice the user made opens anything: a dialog that could not run answers 0.
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_RECOVERY,
                   reinterpret_cast<LPARAM>(&record)) != IDOK)
        return;
    auto* folder = new CString(record.m_WorkingFolder);
    if (!PostThreadMessage(WM_APPTHREAD_OPEN_PROJECT_PATH, OPEN_CODE_RECOVERY,
                           reinterpret_cast<LPARAM>(folder)))
        delete folder;
}

void CTheApp::OnStartGuiThread(WPARAM, LPARAM)
{
    m_guiUpdateThread = AfxBeginThread(RUNTIME_CLASS(CGUIUpdateThread), THREAD_PRIORITY_LOWEST);
}

// The tag editor starts beside the rest of the start-up, which need not wait for a program to come up:
// its window takes its slot once it is ready, and the workspace announces the project's tag files to
// it as soon as the hub reports it started. Its program path is asked here: a request from the thread
// would wait until this thread handles messages again, near the end of the start-up, and an exit soon
// after would wait for the program's creation. The thread is kept until exit, which waits for it: a
// program that ended while the start waits for the tag editor would leave the tag editor running,
// since only a finished start knows its window to close it. The exit cancels a start still waiting,
// which then ends the program it started (given nothing yet) instead of waiting for it to come up.
void CTheApp::StartTagEditorThread()
{
    m_hub.PrepareTagEditorStart();
    m_tagEditorStart = AfxBeginThread(RunTagEditorStart, &m_hub, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (m_tagEditorStart == nullptr)
        return;
    m_tagEditorStart->m_bAutoDelete = FALSE;
    m_tagEditorStart->ResumeThread();
}

// The start's waits are bounded; meanwhile its requests to the hub and the components are answered.
void CTheApp::FinishTagEditorStart()
{
    if (m_tagEditorStart == nullptr)
        return;
    m_hub.CancelTagEditorStart();
    HANDLE thread = m_tagEditorStart->m_hThread;
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
    }
    delete m_tagEditorStart;
    m_tagEditorStart = nullptr;
}

int CTheApp::ExitInstance()
{
    m_selectAllKey.Remove();
    FinishTagEditorStart();
    delete m_workspace;
    m_workspace = nullptr;
    m_coreLoader.FreeCore();
    m_dialogLoader.Unregister();
    if (m_databaseLibrary != nullptr)
        AfxFreeLibrary(m_databaseLibrary);
    if (m_stringLibrary != nullptr)
        AfxFreeLibrary(m_stringLibrary);
    m_databaseLibrary = m_stringLibrary = nullptr;
    // Once the libraries that wrote them have gone.
    m_sessionFolders.RemoveMade();
    m_hub.Unregister();
    LeaveWindowsToProcessEnd();
    m_slotTable.CloseSlotTable();
    AfxOleTerm();
    return CWinApp::ExitInstance();
}

// The hub's and the loader's windows live in the program itself, not in a library that goes, and
// nothing dispatches messages after the exit: they go with the process, the hub's with the last of
// them. Destroying them here cost every exit the window system's requests for two windows. Their
// objects forget them, so that the members' destructors leave them alone too; a message sent to
// them meanwhile gets the default answer.
void CTheApp::LeaveWindowsToProcessEnd()
{
    m_dialogLoader.Detach();
    m_hub.Detach();
}

BOOL CTheApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (GetSlotWindow(SLOT_CORE) != nullptr)
    {
        QuadWordRecord command;
        command.m_CommandId = nID;
        command.m_NotifyCode = static_cast<uint32_t>(nCode);
        command.m_ExtraData = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pExtra));
        command.m_HandlerInfo = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pHandlerInfo));
        LRESULT handled = SendToSlot(SLOT_CORE, WM_CORE_ROUTE_COMMAND, 0, reinterpret_cast<LPARAM>(&command));
        if (handled != 0)
            return static_cast<BOOL>(handled);
    }
    if (m_commands.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CString CTheApp::GetRecentFile(int index) const
{
    return m_recentFiles ? (*m_recentFiles)[index] : CString();
}

int CTheApp::ShowStringResourceMessage(UINT requestMessage, UINT textId, UINT boxType, UINT helpId)
{
    CString text;
    HWND strings = GetSlotWindow(SLOT_STRING_RESOURCES);
    if (strings != nullptr)
        ::SendMessageA(strings, requestMessage, textId, reinterpret_cast<LPARAM>(&text));
    return AfxMessageBox(text, boxType, helpId);
}

void CTheApp::UpdateRecentFileMenu(CCmdUI* item)
{
    if (m_recentFiles)
        m_recentFiles->UpdateMenu(item);
}

void CTheApp::AddToRecentFileList(const CString& path)
{
    if (!m_recentFiles)
        return;
    m_recentFiles->Add(path);
    m_recentFiles->WriteList();
}

void CTheApp::RemoveFromRecentFileList(const CString& path)
{
    if (!m_recentFiles)
        return;
    m_recentFiles->Remove(path);
    m_recentFiles->WriteList();
}

int CTheApp::GetProjectClosingFlag() const
{
    return m_hub.GetProjectClosingFlag();
}

void CTheApp::ResetProjectClosingFlag()
{
    m_hub.SendMessage(WM_HUB_SET_PROJECT_CLOSING, 0, 1);
}

void CTheApp::AnnounceProjectTagFiles(const ProjectSettings& settings)
{
    m_hub.GetExternalLink().AnnounceProjectTagFiles(settings);
}
