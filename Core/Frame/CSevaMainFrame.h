// The Seva series' main frame: the application's main window while a Seva project is open. On the
// ribbon frame base it builds the series' ribbon categories and status bar, creates and docks the
// editor's panes (project tree, screen list, screen-object text, part representation, tool box,
// project compare tree) and keeps their states as workspace values; it holds the editor's view
// options and the auto-save timer, hosts the screen windows as MDI children, opens dropped project
// files and answers the requests the core and its documents send it (messages 6026 to 6124).
#pragma once
#include <array>
#include <cstdint>

#include "CString.h"
#include "Frame/CCompareTreeBar.h"
#include "Frame/CEditorToolBox.h"
#include "Frame/CObjectTextPane.h"
#include "Frame/CPartRepresentationPane.h"
#include "Frame/CProjectTreeBar.h"
#include "Frame/CScreenListBar.h"
#include "Frame/CTabbedViewBar.h"
#include "Frame/CVQMainFrame.h"
#include "COnlineCommWnd.h"
#include "Frame/CViewPaneBar.h"
#include "Frame/SelectionSummary.h"
#include "Records/Editor/PartLibrary.h"
#include "Records/Editor/EditorViewOptions.h"

class CCmdUI;
class CBCGPBaseRibbonElement;
class CBCGPRibbonCategory;
class CBCGPRibbonComboBox;
class CTextRibbonProgressBar;
class CZoomRibbonSlider;

class CDocument;
class PartLibraryVisitor;
struct ValueTargetRequest;
class CView;
class OrderedIndexSetting;
class ProjectFlagsSetting;

class CSevaMainFrame : public CVQMainFrame, public COnlineCommWnd::FrameHooks
{
    DECLARE_DYNAMIC(CSevaMainFrame)
public:
    // The control ids of the panes.
    static constexpr UINT kProjectTreePaneId = 35145;
    static constexpr UINT kObjectTextPaneId = 35146;
    static constexpr UINT kScreenListPaneId = 35147;
    static constexpr UINT kPartRepresentationPaneId = 35148;
    static constexpr UINT kToolBoxPaneId = 35149;
    static constexpr UINT kCompareTreePaneId = 35151;
    // The overlay-screen drop-down of the view category.
    static constexpr UINT kOverlayDropDown = 35095;
    // The docking panes the workspace shows by command, and the comparison pane.
    enum class Pane
    {
        Output = 32889,
        Properties = 32969,
        Library = 35081,
        Tasks = 35150,
        Compare = 1,
        ProjectTree = 32878
    };
    static constexpr UINT kAutoSaveTimerId = 1234;

    // construction
    CSevaMainFrame();
    ~CSevaMainFrame() override;

    // attributes
    // The main frame of the running application, null while another core's frame is the main window.
    static CSevaMainFrame* Current();
    void GetViewOptions(EditorViewOptions& out) const { out = m_viewOptions; }
    // The panes, by control id; null for another id.
    CBCGPDockingControlBar* GetPane(UINT controlId);
    CEditorToolBox& GetToolBox() { return m_toolBox; }
    // The status-bar elements the frame keeps for its updates.
    CBCGPBaseRibbonElement* GetModelPane() const { return m_modelPane; }
    CBCGPBaseRibbonElement* GetProtocolPane() const { return m_protocolPane; }
    CBCGPBaseRibbonElement* GetXPane() const { return m_xPane; }
    CBCGPBaseRibbonElement* GetYPane() const { return m_yPane; }
    CTextRibbonProgressBar* GetProjectSizeBar() const { return m_projectSizeBar; }
    CBCGPRibbonComboBox* GetSecurityGroupList() const { return m_securityGroupList; }
    CBCGPRibbonComboBox* GetMessageTableList() const { return m_messageTableList; }
    CZoomRibbonSlider* GetZoomSlider() const { return m_zoomSlider; }
    void SetViewOptions(const EditorViewOptions& options) { m_viewOptions = options; }
    BOOL IsShowAllOverlayScreens() const { return m_showAllOverlayScreens; }
    void SetShowAllOverlayScreens(BOOL show) { m_showAllOverlayScreens = show; }
    // Three further view flags the screen frames read; no command sets them, so they stay FALSE.
    static constexpr int kSpareViewFlagCount = 3;
    BOOL GetSpareViewFlag(int index) const
    {
        return index >= 0 && index < kSpareViewFlagCount ? m_spareViewFlags[index] : FALSE;
    }
    // The drawing tool's state: 0 none, 1 armed for one placement, 2 held, 3 armed for repeated
    // placement. Setting it hands it to the active view of every screen frame.
    int GetToolState() const { return m_toolState; }
    void SetToolState(int state);
    // The current value of a drawing property the screen views' style commands set (9 line
    // colour, 10 fill colour, 14, 15 and 16 text colours); the fill pattern (11) and any other
    // property keep nothing and read 0.
    int32_t GetDrawingValue(int property) const;
    void SetDrawingValue(int property, const int32_t* value);
    // FALSE when no screen is current (no screen window is active).
    BOOL GetCurrentScreenNumber(int32_t& number) const;
    BOOL IsPaneVisible(Pane pane) const;
    // The active screen window's document and view; null when there is none.
    CDocument* GetActiveScreenDocument();
    CView* GetActiveScreenView();
    // The address-increment number the ribbon shows and whether it is enabled.
    int32_t GetRibbonNumber() const { return m_ribbonNumber; }
    BOOL IsRibbonNumberEnabled() const { return m_ribbonNumberEnabled; }
    // The last announced selection: its two-point values and the position and size field texts.
    const SelectionSummary& GetSelectionSummary() const { return m_selection; }
    const CString& GetModelText() const { return m_modelText; }
    const CString& GetProtocolText() const { return m_protocolText; }

    // operations
    void Redraw();
    void ShowPane(Pane pane);
    // The update the core asks for after a change of the project's screens: mode 1, then mode 4.
    void UpdateFrame(WPARAM value, int mode);
    // The pass-through request of the core (the picture library list).
    void PassThrough(LPARAM value);
    // Re-reads the project's state after a project was opened.
    void RefreshProjectState();
    // Applies the workspace settings after the user changed them.
    void ApplySettings(int reason);
    // Lets the panes fill the view-layout part of the workspace settings: both collections below.
    void FillViewLayout(ProjectFlagsSetting& settings);
    // Before a settings sheet opens: the object list's column kinds, and the parts palette's chosen
    // kind and library (6118), go into the settings; each answers what its view answers (0 without).
    LRESULT CollectTextViewSettings(ProjectFlagsSetting& settings);
    LRESULT CollectPartViewSettings(ProjectFlagsSetting& settings);
    // The pane state stored under a workspace value id by the close command; FALSE for an id the
    // frame does not keep.
    BOOL GetPaneState(uint32_t valueId, int32_t& value) const;
    // Replaces the text of a ribbon element (by command id); FALSE when the ribbon has none.
    BOOL SetMenuItemText(UINT commandId, const CString& text);
    // The pane states at start: each pane shown or hidden from its workspace value, the compare tree
    // hidden, the stored active pane shown, then the pane titles.
    int RestorePaneStates();
    void SetPaneTitles();

    // Rebuilds the overlay-screen drop-down from the view's screen (the active view when null).
    void RefreshOverlayDropDown(CView* view = nullptr);

    // The ribbon and status bar of the series.
    BOOL AddRibbonElements() override;
    BOOL AddStatusBarElements() override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCTA createStruct, CCreateContext* context) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override; // the panes are not painted over
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    // The frame's creation in the series' order: visual setup, MDI tabs, the ribbon and status bar,
    // pane icons and docking, the stored active pane, the series' libraries, the view options.
    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg void OnDropFiles(HDROP drop);
    afx_msg LRESULT OnDropFilesMessage(WPARAM wParam, LPARAM lParam);
    // Closing the editor: online mode stops and the project closes first, each after asking;
    // declining either keeps the window.
    afx_msg void OnClose();
    // The application menu's exit: the same as closing the window.
    afx_msg void OnExit();
    afx_msg void OnTimer(UINT_PTR timerId);
    afx_msg LRESULT OnGetActiveChild(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStartAutoSaveTimer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStopAutoSaveTimer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPaneRequest6054(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateProjectInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshPanes(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetRibbonNumber(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnObjectsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAnswerOne(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAnswerZero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetNone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnForwardToPane(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The panes the mode names refresh; the answer of the last one asked, 0 when none was.
    LRESULT RefreshPanes(LPARAM mode, WPARAM extra);
    // The ribbon's series categories, one operation a category.
    void AddProjectSettingsCategory();
    void AddCommunicationCategory();
    void AddViewCategory();
    void AddLayoutCategory();
    BOOL CreatePanes();
    void DockPanes();
    void SetPaneIcons();
    void ShowStoredActivePane();
    void StorePaneStates();
    // The open project's file: its folder, name and the model's first project extension.
    CString OpenProjectPath() const;
    BOOL IsProjectFile(const CString& path) const;
    void RunAutoSave();
    // The project commands as a menu, until the ribbon carries them.
    void LoadViewOptions();
    void StorePlacement();
    BOOL CreateOnlineWindow();

    CEditorToolBox m_toolBox;
    COnlineCommWnd m_onlineWindow;
    CProjectTreeBar m_projectTreePane;
    CObjectTextPane m_objectTextPane;
    CScreenListBar m_screenListPane;
    CPartRepresentationPane m_partRepresentationPane;
    CCompareTreeBar m_compareTreePane;
    // Constructed and destroyed with the frame; the frame makes no window for it.
    CTabbedViewBar m_tabbedViewBar;
    CBCGPBaseRibbonElement* m_xPane = nullptr;
    CBCGPBaseRibbonElement* m_yPane = nullptr;
    // The pointer's last position in panel dots, shown in the position panes at the next idle time.
    int32_t m_pendingPosition[2] = {0, 0};
    bool m_positionPending = false;
    CBCGPBaseRibbonElement* m_modelPane = nullptr;
    CBCGPBaseRibbonElement* m_protocolPane = nullptr;
    CBCGPRibbonComboBox* m_securityGroupList = nullptr;
    CBCGPRibbonComboBox* m_messageTableList = nullptr;
    CTextRibbonProgressBar* m_projectSizeBar = nullptr;
    CZoomRibbonSlider* m_zoomSlider = nullptr;
    BOOL m_showAllOverlayScreens = FALSE;
    BOOL m_spareViewFlags[kSpareViewFlagCount] = {FALSE, FALSE, FALSE};
    int m_toolState = 0;
    std::array<int32_t, 5> m_drawingValues = {};
    UINT_PTR m_autoSaveTimer = 0;
    int32_t m_ribbonNumber = 0;
    BOOL m_ribbonNumberEnabled = FALSE;
    SelectionSummary m_selection;
    // The layout fields wait for the next idle time to show a new selection; whatever reads or writes
    // them, a key or a click shows it first.
    bool m_selectionFieldsPending = false;
    CString m_modelText;
    CString m_protocolText;
    // ---- Requests, commands and state of the editor frame --------------------------------------
public:
    // The views the docking panes host; the panes register them when they make them.
    enum class PaneView
    {
        ProjectTree,
        ObjectText,
        ScreenList,
        PartRepresentation,
        Compare,
        Count
    };
    void SetPaneView(PaneView pane, CView* view);
    CView* GetPaneView(PaneView pane) const;
    void HidePane(Pane pane);
    // The drawing tool chosen in the tool box, 0 for none: stored, and handed to every screen frame.
    int GetCurrentTool() const { return m_toolState; }
    void SetCurrentTool(int tool);
    BOOL IsAllSecurityGroups() const { return m_allSecurityGroups; }
    // The value-carrying ribbon elements by command id: an edit's text, another element's text.
    CString RibbonText(UINT id) const;
    void SetRibbonText(UINT id, const CString& text);
    // The status-bar lists and their twins on the ribbon.
    static constexpr UINT kMessageTableStatusList = 35124;
    static constexpr UINT kMessageTableRibbonList = 32910;
    static constexpr UINT kSecurityGroupStatusList = 59410;
    static constexpr UINT kSecurityGroupRibbonList = 32980;
    CBCGPRibbonComboBox* FindComboBox(UINT id);
    // The part library: read anew at each project open, lent to a visitor for the call.
    void LoadPartLibrary();
    void VisitPartLibrary(PartLibraryVisitor& visitor);
    const PartLibrary& GetPartLibrary() const { return m_partLibrary; }
    // Called by the online window after it toggled the pause.
    void UpdatePauseButtonText() override;
    void ShowOnlineState(BOOL online) override;
    COnlineCommWnd& GetOnlineWindow() { return m_onlineWindow; }
    // A screen window became active: its view is the tool box's target.
    void ScreenWindowActivated();
    CView* GetToolBoxTarget() const { return m_toolBoxTarget; }
    // The zoom percentage a status-bar slider position stands for, and the position of a factor.
    static float ZoomPercentOfSlider(int position);
    // The largest value a layout box (59395 X, 59396 Y, 59397 width, 59398 height) accepts, by the
    // series' panel and the project's orientation, asked anew at every call; 1 for any other id.
    static int32_t LayoutLimit(UINT commandId);
    static int SliderPositionOfZoom(float factor);
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg LRESULT OnBroadcast6038(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetPaneWindows(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreePaneRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectTool(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetScreenSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShowPosition(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);
    void ShowPendingPosition();
    void ShowPendingSelectionFields();
    afx_msg LRESULT OnBroadcastToViews(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShowStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshScreenList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetZoomSlider(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRunCallback(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEditWorkspaceSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActiveObjectsRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommandToAlignMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommandToMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyPartPane(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyTextView(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyPartPane2(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSendActiveObjects(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShowProjectSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetScreenNumber(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetScreenNumber(WPARAM wParam, LPARAM lParam);
    // view, grid and group commands
    afx_msg void OnGallery();
    afx_msg void OnShowProjectTree();
    afx_msg void OnShowCompareTree();
    afx_msg void OnMessageTableChosen(UINT id);
    afx_msg void OnUpdateMessageTables(CCmdUI* cmdUI);
    afx_msg void OnUpdateGridSuspended(CCmdUI* cmdUI);
    afx_msg void OnToggleGridSuspended();
    afx_msg void OnGridSettings();
    afx_msg void OnScreenPreview();
    afx_msg void OnUpdateScreenPreview(CCmdUI* cmdUI);
    afx_msg void OnAllSecurityGroups();
    afx_msg void OnUpdateAllSecurityGroups(CCmdUI* cmdUI);
    afx_msg void OnSecurityGroupChosen(UINT id);
    afx_msg void OnUpdateSecurityGroups(CCmdUI* cmdUI);
    // edit and slider commands
    afx_msg void OnZoomSlider();
    afx_msg void OnNumberEdit();
    afx_msg void OnUpdateNumberEdit(CCmdUI* cmdUI);
    afx_msg void OnLayoutEdit(UINT id);
    afx_msg void OnValueEdit();
    afx_msg void OnUpdateValueEdit(CCmdUI* cmdUI);
    afx_msg void OnValueStep(UINT id);
    afx_msg void OnUpdateValueStep(CCmdUI* cmdUI);
    afx_msg void OnResetValues();
    afx_msg void OnModeToggle();
    afx_msg void OnUpdateModeToggle(CCmdUI* cmdUI);
    // online and screen commands
    afx_msg void OnOnlineStartStop();
    afx_msg void OnUpdateOnlineStartStop(CCmdUI* cmdUI);
    afx_msg void OnOnlinePause(UINT id);
    afx_msg void OnUpdateOnlinePause(CCmdUI* cmdUI);
    afx_msg void OnOnlineFirstOrLast(UINT id);
    afx_msg void OnOnlineStep(UINT id);
    afx_msg void OnOnlineGotoScreen();
    afx_msg void OnUpdateGallery(CCmdUI* cmdUI);
    afx_msg void OnExportScreenList(UINT id);
    afx_msg void OnImportScreenList(UINT id);
    afx_msg void OnUpdateScreenListCommand(CCmdUI* cmdUI);
    afx_msg void OnScreenDialog(UINT id);
    afx_msg void OnUpdateScreenDialog(CCmdUI* cmdUI);

private:
    // A series whose frame keeps the standard handlers: tool-tip texts and the help commands; FALSE
    // for a message they leave to the frame's own.
    BOOL HandleStandardFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void OnStandardHelpCommand(UINT id);
    // Context-help mode: the next click asks the window under it for its help, Escape or a right
    // click ends the mode without help.
    void RunContextHelpMode();
    static void AskWindowForHelp(HWND window);
    // Every screen frame's active view, in the MDI client's order.
    template <typename Visit> void ForEachChildView(Visit visit);
    LRESULT SendToPaneView(PaneView pane, UINT message, WPARAM wParam, LPARAM lParam);
    void SetStatusText(CBCGPBaseRibbonElement* pane, const CString& text);
    void SetPositionText(CBCGPBaseRibbonElement* pane, const CString& text);
    void InvalidateScreenFrames();
    // The integer in an element's text; FALSE for an empty or invalid text.
    BOOL ReadElementNumber(UINT id, int32_t& number);
    // The screen record values of the active screen document; FALSE without one.
    BOOL GetActiveScreen(int32_t& number, int32_t& kind, int32_t& reference);
    void RefreshListPair(UINT referenceId, UINT otherId, const CStringArray& names, BOOL answered);
    void SelectInPair(UINT referenceId, UINT otherId, int position);
    void ApplySelectionRectangle(UINT commandId, const RECT& rect);
    BOOL CheckLayoutValue(UINT commandId, int32_t value, int32_t low, int32_t high);
    int32_t SmallestSelectionSize(int field);
    BOOL LineTargetRect(int field, int32_t value, RECT& rect);
    bool HasMdiChild() const;
    void UncheckLastClickedTool();
    LRESULT SendValueRequest(UINT message, const ValueTargetRequest& request, BOOL allObjects);

    CView* m_paneViews[static_cast<int>(PaneView::Count)] = {};
    CView* m_toolBoxTarget = nullptr;
    PartLibrary m_partLibrary;
    BOOL m_allSecurityGroups = TRUE;
    BOOL m_modeToggle = FALSE;
};
