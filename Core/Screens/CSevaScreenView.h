// The graphical editing view of one Seva screen: how it prepares each drawing pass, how large its
// scrollable area is, grid snapping, its cursors, the overlay-layer toggles, the zoom command, the
// tips of the objects, and the requests the core and the frame pass to it.
#pragma once
#include <cstdint>

#include "CPoint.h"
#include "Screens/CScrollViewEx.h"

class CCmdUI;
class ScreenFileRequest;

class CSevaScreenView : public CScrollViewEx
{
    DECLARE_DYNCREATE(CSevaScreenView)
public:
    // The overlay layers a screen view can show one by one.
    static constexpr int kLayerCount = 5;

    // construction: every overlay layer hidden
    CSevaScreenView();

    // overrides
    void OnInitialUpdate() override;
    void GetScreenExtent(CSize& extent, BOOL unscaled) override;
    int SnapPoint(CPoint& point, int handle) override;
    void SetToolCursor(int cursorType) override;

    // overridables: the core's requests to the active view
    // Deletes the selection as the user's delete and repaints: 1.
    virtual int OnDeleteRequest();
    // Empties the document's selection: 1.
    virtual int OnClearSelectionRequest();
    // A key pressed in the view: nonzero when the view handled it.
    virtual int OnViewKey(UINT key);
    // The periodic update of the view: its tips follow the objects' rectangles and names.
    virtual void OnPeriodicUpdate();

    // operations
    // Takes the screen record the project manager hands the frame (6025): the document takes its zoom
    // and a copy of it (title and modified flag with it), the record receives the view's window. 1, or 0
    // without a document.
    int BindScreenRecord(BOOL modified, ScreenFileRequest& record);

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The screen with its overlays and selection through the screen-object library, inside the
    // library's view-scale bracket.
    void OnDraw(HDC hDC) override;
    // A class of its own, so that the background and cursor the screen views give their class
    // reach no other window.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    // The tracking point of a drag, corrected so that the dragged selection stays inside the draw area
    // (and, with a title bar, below it), then the view scrolled to show the whole selection.
    void KeepSelectionInView(int titleBarHeight);

    afx_msg LRESULT OnGetExtent(WPARAM wParam, LPARAM lParam);
    // 6025 from the frame: wParam the modified flag, lParam the screen record the view binds.
    afx_msg LRESULT OnBindScreenRecord(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggleLayer(UINT commandId);
    afx_msg void OnUpdateToggleLayer(CCmdUI* pCmdUI);
    afx_msg void OnZoom();
    afx_msg void OnUpdateZoom(CCmdUI* pCmdUI);
    afx_msg void OnRedraw();
    DECLARE_MESSAGE_MAP()

private:
    // Grows extent to an object list's bounding rectangle (with an offset), zoomed.
    static void GrowToObjects(CSize& extent, const CObjectGroupList& objects, CPoint offset, float zoom);
    void TellMainFrameZoom(float zoom);

    int32_t m_bKeyStep = 0;
    CPoint m_ptAnchor;
};
