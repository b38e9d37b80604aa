// The MDI child frame base of the core's screen windows, a document window of the ribbon frame. A
// new window takes the size of its screen plus the frame borders. It answers the simple frame
// requests about its active document and view, attaches the main frame's pane views to the active
// document when it is activated (so that every update of the document reaches them) and detaches
// them before it closes, and fits itself to the screen (command 26003).
#pragma once
#include <cstdint>

#include "CBCGPMDIChildWnd.h"
#include "CPtrArray.h"
#include "CSize.h"

class CScreenDocBase;

class CChildFrame : public CBCGPMDIChildWnd
{
    DECLARE_DYNCREATE(CChildFrame)
public:
    static constexpr UINT kFitFrameCommand = 26003;

    CChildFrame() = default;

    // The window in the MDI client, sized to the screen of the context's document: at the client's
    // top-left corner unless another window lies before it, then where the client put it.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // The frame size for a client rectangle: the window rectangle plus the sizing borders.
    CSize FrameSizeFor(const RECT& client);

    // overridables: the main frame's current drawing tool, which the screen frames reach
    virtual int GetCurrentTool() { return 0; }
    virtual void SetCurrentTool(const int* tool) { (void)tool; }

    // operations
    // The pane views on a document of the closing document's template leave it, before the frame
    // closes (a document's close takes the frames of all its views with it).
    void DetachPaneViews();
    // The core's grid-display flag (WM_CORE_GET_GRID_FRAME_VALUE); 0 when the core does not answer.
    int32_t GetGridFrameValue() const;
    // Every pane view leaves the document it is on, whichever frame is active: before all the
    // documents close together, none of which may take the main frame's panes with it.
    static void DetachPaneViewsFromTheirDocuments();

protected:
    CScreenDocBase* ActiveScreenDocument() const;
    // The pane views the main window lists, as views of this process.
    static void CollectPaneViews(CPtrArray& views);
    // The pane view saves its layout and leaves its document.
    static void DetachPaneView(CView& view);
    // Every pane view joins the active document and rebuilds; the frame's activation runs it.
    void AttachPaneViews();

    afx_msg LRESULT OnGetViewWindow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDocTitle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetDocPath(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIsModified(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDocPath(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetScreenSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetScreenKey(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBringToTop(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFitFrameToScreen();
    DECLARE_MESSAGE_MAP()
};
