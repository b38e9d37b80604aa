// The series-independent base of the core's workspace object: a window object that never creates a
// window, so that the core's requests to SLOT_CORE reach its message map. It keeps the user settings of
// "VQ.INI", answers the other settings-file and address-file requests, holds the project's lock files
// and open project file, makes the auto-save copy and runs the checks of a project conversion.
#pragma once
#include <windows.h>
#include <memory>

#include "CFile.h"
#include "CommSettingsCache.h"
#include "Screens/CPreviewScreenDoc.h"
#include "CWnd.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "ProjectLock.h"

class CommunicationPortList;
class ProjectOpenRecord;
class ProjectSettings;

class CWorkspace : public CWnd
{
    DECLARE_DYNAMIC(CWorkspace)
public:
    // The workspace commands of the base map.
    static constexpr UINT kCommandTransfer = 25807;
    static constexpr UINT kCommandDialog37 = 25808;

    // construction: the user settings are read from "VQ.INI" at once.
    CWorkspace();
    ~CWorkspace() override;

    // attributes
    ProjectFlagsSetting& UserSettingsRecord() { return m_userSettings; }
    // The registered number of the symbol editor's clipboard broadcast.
    static UINT ClipboardCopyMessage();
    // The application's main window as the hub names it; null when there is none.
    static HWND GetMainWindow();
    // Runs a dialog of the dialog library on the record: its modal result, 0 without the loader.
    static int RunLibraryDialog(int code, void* record);

    // operations
    void LoadUserSettings();
    void SaveUserSettings();
    // 1 when the folder (trailing backslash) and its library folders exist afterwards, else 0.
    int CreateProjectFolders(const CString& folder);
    // 0 when the project is in use by another editor, else 1.
    int LockProject(ProjectSettings* record);
    int CreateLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB, const CString& lockAFolder,
                        const CString& projectFolder, const CString& projectName);
    int ReleaseLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB);
    int CheckConversionTarget(ProjectOpenRecord& w, ProjectOpenRecord& l);
    int ApplyConversionSettings(ProjectOpenRecord& w, ProjectOpenRecord& l);
    // The child frames of the main frame's multi-document client without an owner.
    int CountScreenWindows();
    // The core's preview document, owned by the workspace: 1 when it was created (a second call
    // replaces the first); deleting answers 1 whether there was one or not.
    int CreatePreviewDocument();
    int DeletePreviewDocument();
    CPreviewScreenDoc* GetPreviewDocument() const { return m_previewDocument.get(); }

    // overridables
    virtual int OpenProject(int operation, ProjectOpenRecord* record) = 0;
    // Every message of the host window: TRUE when the workspace took it, its answer in *result.
    virtual BOOL HandleComponentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void StartTransfer();
    virtual int RunDialog37();
    virtual int Hook1(int, int) { return 1; }
    virtual int Hook2(int, int) { return 1; }
    virtual int Hook3(int, int) { return 1; }
    virtual int OnProjectFilesClosed();

    // The settings files of the configuration folder, and the open model's own settings file (FALSE
    // when the project database names none).
    static CString ConfigFile(LPCSTR name);
    static BOOL ModelListFile(CString& path, int* model = nullptr);
    // The settings file of the view settings: the series' fixed model's, else the project model's.
    static BOOL ViewSettingsFile(CString& path);

protected:
    // The project-file extension of a model.
    static CString ProjectExtension(int model);
    static int CurrentModel();

    afx_msg LRESULT OnGetValue(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetValue(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetValue52(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadCommSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveCommSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadColumnWidths(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveColumnWidths(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadUserInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadCompanyInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadListRowHeight(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadMaxComPort(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadTriggerEditLimit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadObjectListLayout(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveObjectListLayout(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadIpAddressList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveIpAddressList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadTargetIpAddress(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveTargetIpAddress(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadTargetSlave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveTargetSlave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnForwardProjectDb1081(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReadProjectDat(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReloadProjectFiles(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBackupProject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOpenProjectFile(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCloseProjectFile(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResetProjectFiles(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetProjectSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateProjectSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStartDeviceComm1(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStartDeviceComm2(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStartDeviceComm3(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStartDeviceComm4(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVorezuZozeverCopy(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCommandTransfer();
    afx_msg void OnCommandDialog37();

    DECLARE_MESSAGE_MAP()

private:
    LRESULT LoadInformation(LPCSTR section, LPCSTR key, CString* value);
    // The auto-save copy under the copy folder, with the project manager pointed there and back.
    void SaveAutoSaveCopy(const CString& projectFolder, const CString& projectFileFolder,
                          const CString& copyFolder, const CString& projectName);

    ProjectFlagsSetting m_userSettings;
    std::unique_ptr<CPreviewScreenDoc> m_previewDocument;
    ProjectLockFile m_lockA;
    ProjectLockFile m_lockB;
    CFile m_projectFile;
    CommSettingsCache m_commSettings;
};
