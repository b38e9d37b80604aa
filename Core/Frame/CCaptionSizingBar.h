// A resizable control bar for the frame's standard dock bars: it hosts one content window made from
// a runtime class, draws a small caption with a close box, a dock-toggle box and a gripper in its
// non-client area (on the left while docked top or bottom, at the top while docked left or right),
// and is resized by dragging the sizing edge on its side towards the frame's centre.
#pragma once
#include "CControlBar.h"

class CCaptionSizingBar : public CControlBar
{
public:
    static constexpr int kCaptionSize = 20;
    static constexpr int kBorderSize = 3;
    static constexpr int kEdgeWidth = 6;

    CCaptionSizingBar();
    ~CCaptionSizingBar() override;

    virtual BOOL Create(CWnd* parent, CRuntimeClass* contentClass, LPCSTR title, UINT contentId,
                        const RECT& rect, DWORD style, UINT id);
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    CWnd* GetContentWindow() const { return m_pContentWindow; }
    CSize GetHorzSize() const { return m_horzSize; }
    CSize GetVertSize() const { return m_vertSize; }
    CSize GetFloatSize() const { return m_floatSize; }
    // The client insets (left, top, right, bottom) and the sizing edge (window coordinates of a
    // window of the size) while in the dock bar of that id.
    static CRect InsetsFor(UINT dockBarId);
    static CRect EdgeFor(UINT dockBarId, CSize window);
    // The caption's parts for a docked window of the size (window coordinates).
    static void CaptionParts(UINT dockBarId, CSize window, CRect& caption, CRect& closeBox, CRect& hideBox);
    // A floating frame resized from a corner (hit code 13, 14, 16, 17): the new size, and the drag
    // rectangle's top-left where the corner moves it.
    CSize CornerResize(int hitCode, CPoint cursor, const CRect& frame, CPoint& dragCorner) const;
    // The docked length a sizing drag of travel (towards the frame's centre) leaves, limited below by
    // the smallest size and above by the dock site's extent plus the length before the drag.
    int LengthAfterDrag(int length, int travel, int siteExtent, BOOL horizontalSide) const;
    BOOL IsTracking() const { return m_bTracking; }
    // The tracker of a sizing drag in progress (client coordinates of the bar).
    CRect GetTrackRect() const { return m_trackRect; }

protected:
    afx_msg LRESULT OnNcCalcSize(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnNcPaint(WPARAM, LPARAM);
    afx_msg LRESULT OnNcLButtonDown(WPARAM hitTest, LPARAM point);
    afx_msg LRESULT OnWindowPosChanged(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnSetCursor(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnMouseMove(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnLButtonUp(WPARAM, LPARAM);
    afx_msg LRESULT OnCaptureChanged(WPARAM, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    UINT CurrentDockBarId() const;
    // A sizing drag: begun on the edge, the tracker following the cursor, ended with or without
    // the new length.
    void StartTracking();
    void StopTracking(BOOL accept);
    void InvertTracker() const;
    BOOL IsHorizontalSide() const;

    COLORREF m_highlightColour;
    COLORREF m_shadowColour;
    CSize m_minSize = CSize(32, 32);
    CSize m_horzSize = CSize(200, 200);
    CSize m_vertSize = CSize(200, 200);
    CSize m_floatSize = CSize(200, 200);
    int m_dockBarId = 0;
    BOOL m_bInFrameRecalc = FALSE;
    int m_floatBorder = 3;
    int m_minTrackWidth;
    int m_minTrackHeight;
    int m_smallCaptionHeight;
    CWnd* m_pContentWindow = nullptr;
    HBRUSH m_background;
    CRect m_edgeRect;
    CRect m_trackRect;
    CPoint m_trackStart;
    BOOL m_bTracking = FALSE;
};
