// The editor commands of the Seva workspace other than the project sequences: commands forwarded to
// the components, the grid, view, workspace-value and online-monitor commands, the object file and
// window commands, with the rules that enable and check them (the project commands' rules too).
// The main frame and its active screen document are reached through a Frame the core wires in.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CCmdTarget.h"
#include "CString.h"
#include "Records/Editor/EditorViewOptions.h"
#include "GeometryRule.h"

class CCmdUI;
class CScreenDocBase;
class CSevaWorkspace;
class OrderedIndexSetting;
class ProjectFlagsSetting;
class ScreenFileRequest;

class CSevaEditorCommands : public CCmdTarget
{
public:
    // What the commands need of the main frame and of its active screen document.
    class Frame
    {
    public:
        virtual ~Frame() = default;
        virtual void GetViewOptions(EditorViewOptions& options) = 0;
        virtual void SetViewOptions(const EditorViewOptions& options) = 0;
        virtual BOOL IsShowAllOverlayScreens() = 0;
        virtual void SetShowAllOverlayScreens(BOOL show) = 0;
        virtual void Redraw() = 0;
        // The docking pane that the command shows (32889, 32969, 35081, 35150).
        virtual void ShowPane(UINT paneCommand) = 0;
        // FALSE when no screen is current.
        virtual BOOL GetCurrentScreenNumber(int32_t& number) = 0;
        virtual void ApplySettings(int reason) = 0;
        virtual void FillViewLayout(ProjectFlagsSetting& settings) = 0;
        // The active child frame's document; null without one.
        virtual CScreenDocBase* GetActiveScreenDocument() = 0;
        virtual float GetZoom(CScreenDocBase& document) = 0;
        virtual int32_t GetScreenNumber(CScreenDocBase& document) = 0;
        // 1 or 2 when the selection is a group selection.
        virtual int GetSelectionState(CScreenDocBase& document) = 0;
        virtual void UpdateViews(CScreenDocBase& document) = 0;
        // The preview window of the document: a top-level frame owned by the main window with the
        // title and client size given, showing the document in a preview view.
        virtual void ShowPreview(CScreenDocBase& document, const CString& title) = 0;
    };

    // construction
    explicit CSevaEditorCommands(CSevaWorkspace& workspace);

    // attributes
    // Not owned; null while no Seva main frame is the main window.
    void SetFrame(Frame* frame) { m_frame = frame; }

protected:
    // components
    afx_msg void OnForwardCommand(UINT id);
    afx_msg void OnSaveScreens();
    afx_msg void OnCloseLibraryScreen();
    afx_msg void OnShowPane(UINT id);
    afx_msg void OnNoAction(UINT id);
    // grid
    afx_msg void OnToggleGrid();
    afx_msg void OnUpdateToggleGrid(CCmdUI* ui);
    afx_msg void OnGridSetup();
    afx_msg void OnToggleGridSuspend();
    afx_msg void OnUpdateToggleGridSuspend(CCmdUI* ui);
    afx_msg void OnGridCommand();
    afx_msg void OnUpdateGridCommand(CCmdUI* ui);
    // view flags
    afx_msg void OnToggleViewFlag(UINT id);
    afx_msg void OnUpdateViewFlag(CCmdUI* ui);
    afx_msg void OnToggleInputOrder();
    afx_msg void OnUpdateInputOrder(CCmdUI* ui);
    afx_msg void OnToggleOverlayScreens();
    afx_msg void OnUpdateOverlayScreens(CCmdUI* ui);
    // workspace values
    afx_msg void OnToggleIncrementAddress();
    afx_msg void OnUpdateIncrementAddress(CCmdUI* ui);
    afx_msg void OnToggleTextAutoResize();
    afx_msg void OnUpdateTextAutoResize(CCmdUI* ui);
    afx_msg void OnToggleOnlineListRefresh();
    afx_msg void OnUpdateOnlineListRefresh(CCmdUI* ui);
    // online monitors and navigation
    afx_msg void OnOnlineCommand(UINT id);
    afx_msg void OnUpdateOnlineGoBack(CCmdUI* ui);
    afx_msg void OnUpdateOnlineMonitor(CCmdUI* ui);
    afx_msg void OnUpdateOnlineHostMonitor(CCmdUI* ui);
    afx_msg void OnUpdateOnlineResend(CCmdUI* ui);
    afx_msg void OnUpdateOnlineEndScreen(CCmdUI* ui);
    afx_msg void OnUpdateOnlineStepScreen(CCmdUI* ui);
    afx_msg void OnUpdateOnlineScreenList(CCmdUI* ui);
    // object files and windows
    afx_msg void OnExportObjects();
    afx_msg void OnImportObjects();
    afx_msg void OnSendObjectsToPictures();
    afx_msg void OnUpdateExportRule(CCmdUI* ui);
    afx_msg void OnUpdateImportObjects(CCmdUI* ui);
    afx_msg void OnWindowList();
    afx_msg void OnPreview();
    afx_msg void OnUpdatePreview(CCmdUI* ui);
    afx_msg void OnStructureDiagram();
    static BOOL FindStartScreen(ScreenFileRequest& record);
    afx_msg void OnUpdateStructureDiagram(CCmdUI* ui);
    afx_msg void OnDeviceList();
    afx_msg void OnUserSettings();
    // other update rules
    afx_msg void OnUpdateUnlessLaunched(CCmdUI* ui);
    afx_msg void OnUpdateCommunicationStart(CCmdUI* ui);
    afx_msg void OnUpdateCompareAgain(CCmdUI* ui);
    afx_msg void OnUpdateUnlessOnline(CCmdUI* ui);
    afx_msg void OnUpdateByScreenCount(CCmdUI* ui);
    afx_msg void OnUpdateCloseLibraryScreen(CCmdUI* ui);
    afx_msg void OnUpdateWhenScreenWindowOpen(CCmdUI* ui);
    afx_msg void OnUpdateSecuritySettings(CCmdUI* ui);
    afx_msg void OnUpdateMessageEdit(CCmdUI* ui);
    afx_msg void OnUpdateLibraryScreenList(CCmdUI* ui);
    afx_msg void OnUpdateAddressHelp(CCmdUI* ui);
    afx_msg void OnUpdateGeometry(CCmdUI* ui);
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* ui);
    afx_msg void OnUpdateUnchanged(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    // the main window and the states the rules ask
    static LRESULT SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);
    static HWND ActiveChildFrame();
    static int32_t OnlineState();
    static int32_t ScreenCount(WPARAM letter);
    static int32_t AskInt(int slot, UINT message, WPARAM wParam);
    BOOL IsScreenWindowOpen();
    CScreenDocBase* ActiveDocument();
    void Redraw();
    void UpdateActiveViews();
    // the view flags of the main frame
    static int32_t* ViewFlag(EditorViewOptions& options, UINT command);
    // the selection of the active document
    BOOL SelectionTypeCodes(CScreenDocBase& document, std::vector<int32_t>& codes);
    BOOL ExportRuleHolds();
    BOOL GeometryAllows(UINT command);
    BOOL HasObjectOfType507Or508(CScreenDocBase& document);
    BOOL ChooseFile(BOOL open, CString& path);
    BOOL ActivateScreen(uint32_t screenKey);

    CSevaWorkspace& m_workspace;
    Frame* m_frame = nullptr;
};
