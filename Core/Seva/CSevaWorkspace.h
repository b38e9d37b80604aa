// The Seva series' workspace: the target of the core's requests in SLOT_CORE. It answers the main
// frame's creation, holds the series' component libraries from the first project start until it is
// destroyed, and runs the project start over them.
#pragma once
#include <cstdint>

#include "CWorkspace.h"
#include "CSevaEditorCommands.h"
#include "CSevaProjectOperations.h"
#include "ComponentLibraries.h"

// The structure diagram's display options, read and written by its frame and view.
struct DiagramOptions
{
    int32_t m_flags[6] = {0, 1, 1, 1, 1, 0};
};

class CSevaWorkspace : public CWorkspace
{
    DECLARE_DYNAMIC(CSevaWorkspace)
public:
    // The settings kinds of a project start.
    static constexpr int kNewProjectSettings = 25;
    static constexpr int kOpenedProjectSettings = 26;

    // construction
    CSevaWorkspace();
    ~CSevaWorkspace() override;

    // attributes
    ComponentLibraries& Libraries() { return m_libraries; }
    CSevaProjectOperations& ProjectOperations() { return m_projectOperations; }
    CSevaEditorCommands& EditorCommands() { return m_editorCommands; }
    // 1 when a launching program started the application (refreshed at every project start).
    int32_t IsLaunched() const { return m_launched; }
    int32_t& LaunchedFlag() { return m_launched; }
    int32_t& OnlineListRefreshFlag() { return m_onlineListRefresh; }
    int32_t& TagEditorSettingsReloadedFlag() { return m_tagEditorSettingsReloaded; }

    // operations
    // Loads the series' libraries and configures them for the project: 1, 0 (after the failure
    // notice) or -101 when the project manager refused.
    int StartProjectComponents(int settingsKind, ProjectOpenRecord* record);

    // overridables
    int OpenProject(int operation, ProjectOpenRecord* record) override;
    // The window-list commands of the base and popup screens and of the library screens, then the
    // standard routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg LRESULT OnCreateMainFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOpenProject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadProjectComponents(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoadSerializer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateTitle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveProject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCloseProject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRunTransferCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRunCommand(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetGridFrameValue(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetHelpContext(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIndexToCode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCodeToIndex(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetPatternBitmapId(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetPatternIconId(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEcho(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNop6116(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetToolbarState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDiagramOptions(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetDiagramOptions(WPARAM wParam, LPARAM lParam);
    // the screen-object cache
    afx_msg LRESULT OnLoadScreenObjects(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReleaseScreenObjects(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPreviewScreenRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetScreenObjects(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMoveScreenObjects(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPreviewFrameRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteScreenObjects(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRenderScreenObjects(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // "name.extension - product title", "(Read-Only)" directly after it for a read-only project.
    CString BuildMainWindowCaption();
    int ConfigureComponents(int settingsKind, ProjectOpenRecord* record);
    void ShowStartFailedNotice();
    void TakeOverHubLibraries();
    // The steps of OpenProject: the project start by operation, the new and the open start, the
    // conversion of a project that its second folder holds, and what follows a started project.
    int StartProject(int operation, ProjectOpenRecord& record);
    int StartNewProject(ProjectOpenRecord& record);
    int StartOpenedProject(ProjectOpenRecord& record);
    int ConvertSecondFolderProject(ProjectOpenRecord& record);
    void FinishProjectStart();
    // Auto-save off when its folder is the one that holds the project folder.
    void GuardAutoSavePath(const CString& projectFolder);
    // main frame: refreshes its project state after a project start.
    void RefreshMainFrameProjectState();
    // With the short-lived libraries held: the device manager opens the project, the folders are made
    // and the format version is checked; 0 when the device manager refuses.
    LRESULT PrepareProjectToOpen(ProjectOpenRecord& record);
    LRESULT CheckFormatVersion(ProjectOpenRecord& record);
    // Shows the screen at the position of the project manager's list (from the end when asked).
    void ActivateListedScreen(UINT listRequest, int position, BOOL fromEnd);

    DiagramOptions m_diagramOptions;
    ComponentLibraries m_libraries;
    CSevaProjectOperations m_projectOperations{*this};
    CSevaEditorCommands m_editorCommands{*this};
    int32_t m_onlineListRefresh = 1;
    int32_t m_launched = 0;
    int32_t m_tagEditorSettingsReloaded = 0;
};
