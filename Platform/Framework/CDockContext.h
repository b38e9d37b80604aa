// The drag context of a control bar: the state a drag-and-dock loop of the bar keeps (the four
// drag rectangles, the captured styles, the flip and force-frame keys) and the most recently used
// dock and float places. The framework's own loop does nothing: a bar's own context (derived)
// brings the loop it wants; InitLoop, CancelLoop and OnKey are the shared steps.
#pragma once
#include "CRect.h"
#include "CControlBar.h"

class FRAMEWORK_API CDockContext
{
public:
    explicit CDockContext(CControlBar* bar);
    virtual ~CDockContext() = default;
    CDockContext(const CDockContext&) = delete;
    CDockContext& operator=(const CDockContext&) = delete;

    // FALSE: the framework's bars have no drag of their own.
    virtual BOOL StartDrag(CPoint point);
    virtual BOOL StartResize(int hitTest, CPoint point);
    virtual void ToggleDocking();

    // the loop's shared steps
    // Captures the bar's dock style and bar style; flip and force-frame off.
    void InitLoop();
    // Gives the capture back and ends the drag.
    void CancelLoop();
    // Ctrl forces a floating frame, Shift flips the orientation while held.
    void OnKey(int key, BOOL down);

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite;
    CPoint m_ptLast;
    CRect m_rectDragHorz;
    CRect m_rectDragVert;
    CRect m_rectFrameDragHorz;
    CRect m_rectFrameDragVert;
    DWORD m_dwDockStyle = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwOverDockStyle = 0;
    BOOL m_bFlip = FALSE;
    BOOL m_bForceFrame = FALSE;
    BOOL m_bDragging = FALSE;
    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos;
    DWORD m_dwMRUFloatStyle = 0;
    CPoint m_ptMRUFloatPos = CPoint(-1, -1);
};
