// A frame window loaded from a resource id: its title from the string of that id, its menu,
// icon and accelerators from the resources of that id where they exist. LoadFrame hands its
// CCreateContext to WM_CREATE, where OnCreateClient makes the view it names; the view fills the
// client area (RecalcLayout). Commands the frame's own map leaves go to the application object.
// A frame deletes itself after its window is gone, unless its creation failed (then its creator
// deletes it); the application's main frame ends the message loop when it goes.
#pragma once

#include "CWnd.h"

class CDocument;
class CToolBar;
class CView;
struct CCreateContext;

// Frame style bit: the title names the open document (stripped before the window is created).
#define FWS_ADDTOTITLE 0x00008000L

class FRAMEWORK_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    // construction
    CFrameWnd() = default;
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // attributes
    UINT GetResourceId() const { return m_nIDResource; }
    CView* GetActiveView() const { return m_pViewActive; }
    // bNotify: the old and new views hear OnActivateView.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const; // the active view's document
    virtual CFrameWnd* GetActiveFrame() { return this; }

    // operations
    void SetIcon(HICON hIcon, BOOL bBigIcon);
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    void DragAcceptFiles(BOOL bAccept = TRUE);
    // The views' OnInitialUpdate, the first view made active, the frame shown when asked.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // A view of the context's view class with the given id, filling the client area.
    CView* CreateView(CCreateContext* pContext, UINT nID);

    // docking (CFrameWndDocking.cpp): tool bars the frame keeps along its top edge, in docking order
    // The sides bars may dock to (CBRS_ALIGN_ bits).
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    // Docks a bar whose own and the frame's docking share a side; the bars stand above the pane.
    void DockControlBar(CToolBar* pBar);
    BOOL IsDocked(const CToolBar* pBar) const;
    // The height the docked bars take along the top edge.
    int DockedBarsHeight() const;

    // overridables
    // The docked bars along the top, the pane fills the rest of the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Shows the frame (-1: SW_SHOW) and brings it forward.
    virtual void ActivateFrame(int nCmdShow = -1);
    // With FWS_ADDTOTITLE the caption names the active document.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The keys that run the frame's commands (LoadFrame loads them; the kit's keyboard dialog
    // replaces them). The frame does not own a table set here.
    HACCEL GetAcceleratorTable() const { return m_hAccelTable; }
    void SetAcceleratorTable(HACCEL table) { m_hAccelTable = table; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // A tool tip's text request (TTN_NEEDTEXTA or TTN_NEEDTEXTW) for a command or a control: the part
    // after the line feed of the command's string resource, or the whole string when it has none. A
    // frame whose tool tips take these texts routes the requests here.
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

protected:
    // LoadFrame's first step: the id, and the title and accelerators of that id.
    void LoadFrameResources(UINT nIDResource);
    // Creates the window for LoadFrame and the Create of derived frames (pRect null: the
    // default place). A failed creation never deletes the object, whatever stage it failed at.
    BOOL CreateFrame(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                     const RECT* pRect, HWND hWndParent, HMENU hMenu, CCreateContext* pContext);
    virtual BOOL OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext);
    int OnCreateHelper(LPCREATESTRUCTA lpcs, CCreateContext* pContext);
    // Moves the docked bars into their rows along the top edge.
    void PlaceDockedBars();
    // The frame's title as loaded, without a document's name.
    const CString& GetBaseTitle() const { return m_strTitle; }

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The last frame of a document closes the document; other frames just go.
    afx_msg void OnClose();
    // A frame given the focus (a dialog or a progress window closing, a click on its border) hands
    // it to its active view, where the user's keys are meant.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // Each command item of the opening pop-up asks the frame's and the application's update
    // handlers for its state; an item without any handler is disabled. A sub-menu item is asked
    // under the first command of its sub-menu.
    afx_msg LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDResource = 0;
    HACCEL m_hAccelTable = nullptr;
    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    BOOL m_bAddToTitle = FALSE;
    BOOL m_bCreating = FALSE;
    DWORD m_dwDockStyle = 0;
    static constexpr int kMaxDockedBars = 4;
    CToolBar* m_pDockedBars[kMaxDockedBars] = {};
};
