// The Seva series' workspace: the target of the core's requests in SLOT_CORE. It answers the main
// frame's creation, holds the series' component libraries from the first project start until it is
// destroyed, and runs the project start over them.
#pragma once
#include <cstdint>

#include "CWorkspace.h"
#include "CSevaEditorCommands.h"
#include "Frame/CSevaMainFrameAccess.h"
#include "CSevaProjectOperations.h"
#include "ComponentLibraries.h"
#include "Contracts/Core/StructureDiagramOptions.h"

class CDocumentEx;
class CScreenDocTemplate;
class CSevaStructureDiagramDoc;
class CView;
class ScreenFileRequest;

class CSevaWorkspace : public CWorkspace
{
    DECLARE_DYNAMIC(CSevaWorkspace)
public:
    // The settings kinds of a project start.
    static constexpr int kNewProjectSettings = 25;
    static constexpr int kOpenedProjectSettings = 26;
    // The screen kinds that have a document template.
    static constexpr uint32_t kBaseScreenKind = 0;
    static constexpr uint32_t kPopupScreenKind = 1;
    static constexpr uint32_t kLibraryScreenKind = 2;
    static constexpr uint32_t kStructureDiagramKind = 8;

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

    // The template of a screen kind; null for a kind without one or before the first project start.
    CScreenDocTemplate* GetDocTemplate(uint32_t screenKind) const;
    // The open structure diagram's frame window, null when none is open.
    HWND GetDiagramFrame() const { return m_diagramFrame; }
    CSevaStructureDiagramDoc* GetDiagramDocument() const { return m_diagramDocument; }

    // operations
    // Builds the four document templates and registers them with the application (which owns them
    // from then on): 1, or 0 without an application.
    int CreateDocTemplates();
    // Deletes the application's document manager with every template and document it holds; the
    // pane views leave the open documents first.
    void DeleteDocumentManager();
    // The edited settings become the workspace's; the panes that show the view-layout part (as it
    // was before the dialog) and the online window hear of changes.
    void ApplyEditedSettings(ProjectFlagsSetting& edited, const OrderedIndexSetting& layoutBefore);
    // The two words of the view-layout part that its panes watch.
    static uint32_t LayoutWord(const OrderedIndexSetting& part);
    static uint32_t ScreenListWord(const OrderedIndexSetting& part);
    // Has the project manager convert the opened older project (WM_PM_CONVERT_PROJECT_FORMAT); while
    // it runs, a screen it stores with the version serializer's letter is stored in place.
    int ConvertProjectFormat(ProjectOpenRecord& record);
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
    // screens, the active view and document, the main frame
    afx_msg LRESULT OnOpenScreen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOpenScreenEx(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnViewRequest1064(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnViewKey(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGuiTick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSendActiveObjects(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClearViewFlag(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetViewFlag(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnViewRequest1089(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEditWorkspaceSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRecalcMainFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetViewOptions(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPassToMainFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateMainFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMenuText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshAllViews(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActiveObjectsRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActiveScreenToProject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetActiveScreenSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawMainFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetActiveViewState(WPARAM wParam, LPARAM lParam);
    // the structure diagram
    afx_msg LRESULT OnOpenStructureDiagram(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCloseStructureDiagram(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetStructureDiagram(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStructureDiagramRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateDiagramObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDiagramScreenToProject(WPARAM wParam, LPARAM lParam);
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
    // The document of a new screen window for the record's kind; null without a template or
    // when the window could not be made.
    // keptWindow: the screen list's window of the screen, given back when the open fails.
    CDocumentEx* OpenScreenDocument(ScreenFileRequest& record, HWND keptWindow);
    // "name.extension - product title", "(Read-Only)" directly after it for a read-only project.
    CString BuildMainWindowCaption();
    int ConfigureComponents(int settingsKind, ProjectOpenRecord* record);
    void ShowStartFailedNotice(const CString& missingLibrary);
    void TakeOverHubLibraries();
    // The steps of OpenProject: the project start by operation, the new and the open start, the
    // conversion of a project the project manager marked as older, and what follows a started project.
    int StartProject(int operation, ProjectOpenRecord& record);
    int StartNewProject(ProjectOpenRecord& record);
    int StartOpenedProject(ProjectOpenRecord& record);
    int ConvertPendingProject(ProjectOpenRecord& record);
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

    StructureDiagramOptions m_diagramOptions;
    // Owned by the application's document manager.
    CScreenDocTemplate* m_baseScreenTemplate = nullptr;
    CScreenDocTemplate* m_popupScreenTemplate = nullptr;
    CScreenDocTemplate* m_libraryScreenTemplate = nullptr;
    CScreenDocTemplate* m_structureDiagramTemplate = nullptr;
    HWND m_diagramFrame = nullptr;
    CView* m_diagramView = nullptr;
    CSevaStructureDiagramDoc* m_diagramDocument = nullptr;
    ComponentLibraries m_libraries;
    CSevaProjectOperations m_projectOperations{*this};
    CSevaMainFrameAccess m_mainFrameAccess;
    CSevaEditorCommands m_editorCommands{*this};
    int32_t m_onlineListRefresh = 1;
    int32_t m_launched = 0;
    int32_t m_tagEditorSettingsReloaded = 0;
    // Set while the project manager converts the opened project.
    bool m_convertingProject = false;
};
