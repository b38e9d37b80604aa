// The dock bar along one side of a classic-docking frame that holds the resizable bars
// (CControlBarEx): it stacks them along its length, lets the last visible one fill the rest, and is
// made thicker or thinner with the splitter on its inner edge. Its id decides its side. It answers
// IsDockBar with FALSE, so that only the bars' own drag context (CBarDockContext) docks into it.
#pragma once
#include "CDockBar.h"

class CControlBarEx;

class CSizeDockBarEx : public CDockBar
{
    DECLARE_DYNAMIC(CSizeDockBarEx)
public:
    static constexpr UINT kLeftId = 59424;
    static constexpr UINT kTopId = 59425;
    static constexpr UINT kRightId = 59426;
    static constexpr UINT kBottomId = 59429;

    CSizeDockBarEx();

    BOOL IsDockBar() const override { return FALSE; }
    virtual BOOL IsSizeDockBar() const { return TRUE; }
    CSize CalcDynamicLayout(int length, DWORD mode) override;

    // Places the visible bars along the dock bar, the last one stretched to its end.
    void LayoutBars();
    void SetThickness(int thickness) { m_thickness = thickness; }
    int GetThickness() const { return m_thickness; }
    void SetPendingSize(int cx, int cy) { m_pendingSize = CSize(cx, cy); }
    void SetPendingPlacement(BOOL pending) { m_bPendingPlacement = pending; }
    int GetSplitterWidth() const { return m_splitterWidth; }
    BOOL IsSplitterHover() const { return m_bSplitterHover; }
    BOOL IsTracking() const { return m_bTracking; }
    BOOL IsPendingPlacement() const { return m_bPendingPlacement; }
    int GetMinViewExtent() const { return m_minViewExtent; }
    // The other visible bars shrink to their captions; the bar takes the rest of the length.
    void ExpandBar(CControlBarEx* bar);
    void RestoreBars();
    // Lays out the bars of the main window's other sizing dock bars.
    static void RelayoutOthers(CSizeDockBarEx* except);
    // The frame's client area that its bars leave.
    void GetViewArea(CRect& rect) const;
    // The thickness a splitter drag by travel (towards the frame's centre) gives, view extent its area.
    int ThicknessAfterDrag(int travel, int viewExtent, int windowExtent) const;
    // The splitter point a drag may reach, clamped against the view area (frame client coordinates).
    CPoint ClampSplitterPoint(CPoint point, const CRect& view) const;
    BOOL IsVerticalSide() const;
    // The visible bars in order.
    void GetVisibleBars(std::vector<CControlBarEx*>& bars) const;

protected:
    virtual void DrawTracker(const CRect& rect);
    virtual void UpdateSplitterCursor(CPoint point);
    CRect SplitterRect() const; // in window coordinates from 0, 0
    afx_msg LRESULT OnNcHitTest(WPARAM, LPARAM);
    afx_msg LRESULT OnSetCursor(WPARAM, LPARAM);
    afx_msg LRESULT OnNcCalcSize(WPARAM, LPARAM);
    afx_msg LRESULT OnNcPaint(WPARAM, LPARAM);
    afx_msg LRESULT OnNcLButtonDown(WPARAM, LPARAM);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg LRESULT OnSysColorChange(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    int m_minViewExtent = 25;
    CPoint m_lastPoint;
    CRect m_trackRect;
    CPoint m_trackStart;
    BOOL m_bTracking = FALSE;
    BOOL m_bSplitterHover = FALSE;
    int m_splitterWidth = 4;
    int m_thickness = 240;
    COLORREF m_highlightColour;
    COLORREF m_shadowColour;
    COLORREF m_faceColour;
    CSize m_pendingSize = CSize(100, 100);
    BOOL m_bPendingPlacement = FALSE;

private:
    CPoint ToFrame(CPoint clientPoint) const;
    HWND FrameWindow() const;
};
