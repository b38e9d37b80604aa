// The commands the application object answers once the loaded core declined them: the project
// commands posted to the application thread, the help menu with its documents, manuals, driver
// installers and tool programs, the version box and the panel communication starts.
#pragma once
#include "CCmdTarget.h"
#include "CString.h"

class CCmdUI;
class CStringArray;
class CommunicationSettings;
class CWnd;

// What the commands ask of the application that owns them.
class AppCommandsHost
{
public:
    // 1 when a launching program started the application.
    virtual BOOL IsLaunched() const = 0;
    virtual BOOL HasRecentFileList() const = 0;
    // Writes the recent-file list into the menu of the item (the list's UpdateMenu).
    virtual void UpdateRecentFileMenu(CCmdUI* item) = 0;
    // Posts to the application's thread, whose project operations run when it is dispatched.
    virtual void PostToAppThread(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Runs WM_APPTHREAD_OPEN_PROJECT_PATH's operation at once.
    virtual int OpenProjectPathNow(WPARAM openCode) = 0;
    // The application's main window (the loaded core's frame), null while there is none.
    virtual CWnd* GetMainWindow() const = 0;
    // Lets the user choose the files to send to the panel (ShowTransferFileDialog); FALSE on cancel.
    virtual BOOL ChooseTransferFiles(const CString& filter, CStringArray& files) = 0;

protected:
    ~AppCommandsHost() = default;
};

class AppCommands : public CCmdTarget
{
public:
    // Construction
    explicit AppCommands(AppCommandsHost& host);
    AppCommands(const AppCommands&) = delete;
    AppCommands& operator=(const AppCommands&) = delete;

    // Operations
    // Items 7 to 11 documents, 12 and 20 the tool program, 13 to 19 the manuals and link files,
    // anything else the help file's topic of the context id.
    void ShowHelpTopic(int item, const HELPINFO& info);
    void OpenProjectDocument(int number);
    void RunToolProgram(int number, BOOL maintenance);
    void OpenManualFile(int item);
    void ShowAboutDialog();
    // Sends the chosen CSV, MP4 and LST files with the operation (18 or 19); MP4 and LST files
    // only once the panel accepted them.
    void TransferFilesCommand(BYTE operation);

    // The platform's multiple-selection open dialog over existing files; "|" separates the filter.
    static BOOL ShowTransferFileDialog(const CString& filter, CStringArray& files);

    // The version as the version box shows it: four decimals, two of them only when both are 0.
    static CString FormatVersion(float version);
    // The manual or link file of an item (13 to 19) for the resource library named in the settings.
    static CString ManualFile(int item, const CString& resourceLibrary);

    // Overridables
    // A ribbon button that repeats a menu command is answered as that command.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg void OnNewProject();
    afx_msg void OnOpenProject();
    afx_msg void OnOpenProject153();
    afx_msg void OnOpenProject1099();
    afx_msg void OnOpenProjectChosen();
    afx_msg void OnOpenTransferData();
    afx_msg void OnOpenProjectChosen2();
    afx_msg void OnOpenRecent(UINT id);
    afx_msg void OnOpenTakingOneShot();
    afx_msg void OnAbout();
    afx_msg void OnHelpWithContext();
    afx_msg void OnHelpDefault();
    afx_msg void OnHelpItem5();
    afx_msg void OnDocument(UINT id);
    afx_msg void OnTool();
    afx_msg void OnToolMaintenance();
    afx_msg void OnManual(UINT id);
    afx_msg void OnUsbDriver32();
    afx_msg void OnUsbDriver64();
    afx_msg void OnDeviceComm(UINT id);
    afx_msg void OnTransferFiles();
    afx_msg void OnTransferFilesChecked();
    afx_msg void OnUpdateProjectCommand(CCmdUI* item);
    afx_msg void OnUpdateRecent(CCmdUI* item);
    afx_msg void OnUpdateCommCommand(CCmdUI* item);
    DECLARE_MESSAGE_MAP()

private:
    HELPINFO HubHelpInfo() const;
    void StartUsbDriverInstaller(LPCSTR format);
    // The panel's check of an MP4 or LST file: 1 accepted, 0 refused, -1 the check itself failed.
    static int CheckFileWithPanel();
    static void PrepareTarget(CommunicationSettings& settings);
    static CString ConfigFolder();

    AppCommandsHost& m_host;
};
