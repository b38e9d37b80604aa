// The main program's application object: brings up the slot table, the hub, the outside
// libraries everything depends on, the dialog-library loader and the model-independent core with
// its main frame, and tears them down again at exit in the reverse order of their dependencies.
// It is the host of the hub (HubHost) and of the project operations that replace the loaded core.
#pragma once

#include "AppCommands.h"
#include "CAppCommandLineInfo.h"
#include "CDialogLoaderWnd.h"
#include "CHubWnd.h"
#include "CWinApp.h"
#include "ComponentSlotTable.h"
#include "CoreLoader.h"
#include "EditSelectAllKey.h"
#include "HubConversions.h"
#include "HubHost.h"
#include "ProjectOperations.h"
#include "ProjectOperationsHost.h"
#include "SessionWorkingFolders.h"

#include <memory>

class CAppWorkspace;
class CRecentFileList;
class CSplashWnd;

class CTheApp : public CWinApp, public HubHost, public ProjectOperationsHost, public ConversionHost,
                public AppCommandsHost
{
public:
    // construction
    CTheApp();
    ~CTheApp() override;

    // overridables
    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // HubHost
    ComponentSlotTable& GetSlotTable() override { return m_slotTable; }
    BOOL IsLaunched() const override { return m_launched; }
    CString GetLaunchFolder() const override { return m_launchFolder; }
    CString GetExchangeFolder() const override { return m_exchangeFolder; }
    int GetExternalRequestCode() const override { return m_externalRequestCode; }
    void SetExternalRequestCode(int code) override { m_externalRequestCode = code; }
    WINDOWPLACEMENT GetWindowPlacement() const override { return m_coreLoader.GetPlacement(); }
    BOOL IsProjectOpen() const override { return m_projectOpen; }
    CString GetRecentFile(int index) const override;

    // ProjectOperationsHost (besides what HubHost shares with it)
    CString GetProgramFolder() const override { return m_programFolder; }
    int LoadCore(int modelCode, BOOL forced) override { return m_coreLoader.LoadCore(modelCode, forced); }
    int GetCurrentModel() const override { return m_coreLoader.GetCurrentModel(); }
    void SetCurrentModel(int modelCode) override { m_coreLoader.SetCurrentModel(modelCode); }
    void SetProjectOpen(BOOL open) override { m_projectOpen = open; }
    int* GetLaunchedFlag() override { return &m_launched; }
    void IncrementBusyCount() override { m_coreLoader.SetBusyCount(m_coreLoader.GetBusyCount() + 1); }
    void DecrementBusyCount() override { m_coreLoader.SetBusyCount(m_coreLoader.GetBusyCount() - 1); }
    int GetProjectClosingFlag() const override;
    void ResetProjectClosingFlag() override;
    void AddToRecentFileList(const CString& path) override;
    void RemoveFromRecentFileList(const CString& path) override;
    CWnd* GetMainWindow() const override { return m_pMainWnd; }
    BOOL IsRunningDialog() const override { return m_dialogLoader.IsRunningDialog(); }
    void AnnounceProjectTagFiles(const ProjectSettings& settings) override;

    // ConversionHost: the hub's conversions close and open through the project operations.
    int CloseCurrentProject(int questionText) override;
    int OpenConvertedProject(ProjectOpenRecord& record) override;
    void AnnounceTagFiles(const ProjectOpenRecord& record) override;

    // AppCommandsHost (besides what the other hosts share with it)
    BOOL HasRecentFileList() const override { return m_recentFiles != nullptr; }
    void UpdateRecentFileMenu(CCmdUI* item) override;
    void PostToAppThread(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OpenProjectPathNow(WPARAM openCode) override;
    BOOL ChooseTransferFiles(const CString& filter, CStringArray& files) override
    {
        return AppCommands::ShowTransferFileDialog(filter, files);
    }

    // attributes
    CoreLoader& GetCoreLoader() { return m_coreLoader; }
    const CString& GetSettingsFile() const { return m_settingsFile; }
    const CString& GetHelpFilePath() const { return m_helpFilePath; }

    // operations
    // Asks the string resources for the text (message or user-interface text as the number of
    // the request says) and shows it; with no string library loaded the box shows an empty text.
    int ShowStringResourceMessage(UINT requestMessage, UINT textId, UINT boxType, UINT helpId = 0);

protected:
    afx_msg void OnStartGuiThread(WPARAM wParam, LPARAM lParam);
    // The project operations that may replace the core, each posted to the application's thread.
    afx_msg void OnNewProject(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenProjectPath(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenRecent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenProjectChosen(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenProject1099(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCloseProject(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenProjectFile(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOpenProjectChosen2(WPARAM wParam, LPARAM lParam);
    // The operations the launching program asks for through the hub's outside link; each reports
    // back to the hub, whatever its outcome, so that the link can finish the request.
    afx_msg void OnExternalCreateProject(WPARAM wParam, LPARAM lParam);
    afx_msg void OnExternalOpenProject(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReadModelType(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL BringUpComponents();
    BOOL LoadOutsideLibrary(LPCSTR relativePath, HMODULE& module);
    void ReadCommandLine();
    void PrepareLaunchedStart();
    void WriteHubWindowFile() const;
    void ShowSplash();
    void CloseSplash();
    void ShowMainWindow();
    void SetHelpFile();
    BOOL OpenCommandLineProject();
    void OfferRecovery();
    void StartTagEditorThread();
    void FinishTagEditorStart();
    void LeaveWindowsToProcessEnd();

    ComponentSlotTable m_slotTable;
    BOOL m_projectOpen = FALSE;
    HMODULE m_stringLibrary = nullptr;
    HMODULE m_databaseLibrary = nullptr;
    CDialogLoaderWnd m_dialogLoader;
    CWinThread* m_guiUpdateThread = nullptr;
    CWinThread* m_tagEditorStart = nullptr; // the tag editor's start, on a thread of its own
    CHubWnd m_hub;
    BOOL m_launched = FALSE;
    int m_externalRequestCode = 0;
    CAppWorkspace* m_workspace = nullptr;
    CString m_launchFolder;
    CAppCommandLineInfo m_commandLine;
    CString m_exchangeFolder;

    CString m_programFolder;
    CString m_settingsFile;
    CString m_helpFilePath;
    CoreLoader m_coreLoader;
    EditSelectAllKey m_selectAllKey;
    ProjectOperations m_projectOperations;
    SessionWorkingFolders m_sessionFolders;
    AppCommands m_commands;
    std::unique_ptr<CRecentFileList> m_recentFiles;
    CSplashWnd* m_splash = nullptr;
};

CTheApp& TheApp();
