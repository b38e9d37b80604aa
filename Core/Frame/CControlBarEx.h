// A resizable bar of the classic-docking frame (CMDIFrameWndEx): it hosts one content window,
// docks into the sizing dock bars (CSizeDockBarEx, whose id tells the bar its side), shows a
// two-line gripper and two caption buttons (close, id 8; expand, id 9), and is resized by dragging
// its sizing edge (the bottom edge while docked left or right, the right edge while docked top or
// bottom). It is dragged and docked through CBarDockContext, which docks only into sizing dock bars.
#pragma once
#include "CControlBar.h"
#include "CImageList.h"
#include "Frame/CCaptionIconButton.h"

class CSizeDockBarEx;

class CControlBarEx : public CControlBar
{
    DECLARE_DYNAMIC(CControlBarEx)
public:
    enum class Side
    {
        None,
        Left,
        Top,
        Right,
        Bottom,
    };
    static constexpr UINT kCloseButtonId = 8;
    static constexpr UINT kExpandButtonId = 9;
    static constexpr UINT kCaptionImages = 5003;
    static constexpr UINT kCursorSizeWidth = 30980;  // over a right edge
    static constexpr UINT kCursorSizeHeight = 30981; // over a bottom edge
    static constexpr int kSmallestFloatingLength = 50;

    CControlBarEx();
    ~CControlBarEx() override;

    virtual BOOL Create(CWnd* parent, UINT id, LPCSTR title, int cx, int cy, DWORD style);
    // The rectangle left for the content window.
    virtual void GetInsideRect(CRect& rect);
    // Paints the sizing edge and the gripper.
    virtual void DrawFrame(HDC dc, const CRect& client);
    void EnableDocking(DWORD dockStyle) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    CSize GetPlacementSize() override { return m_dockedSize; }
    void SetPlacementSize(CSize size) override { SetSize(size); }

    // attributes
    void SetDecorations(BOOL showGripper, BOOL showCaptionButtons);
    int GetContextMenuId() const { return m_contextMenuId; }
    void SetContextMenuId(int id) { m_contextMenuId = id; }
    void SetContentWindow(CWnd* window) { m_pContentWindow = window; }
    CSize GetDockedSize() const { return m_dockedSize; }
    CSize GetSavedSize() const { return m_savedSize; }
    BOOL IsExpanded() const { return m_bExpanded; }
    BOOL IsOnlyBar() const { return m_bOnlyBar; }
    BOOL FillsDockBar() const { return m_bFillsDockBar; }
    void SetOnlyBar(BOOL only) { m_bOnlyBar = only; }
    void SetFillsDockBar(BOOL fills) { m_bFillsDockBar = fills; }
    int GetExpandImage() const { return m_expandImage; }
    CCaptionIconButton& GetExpandButton() { return m_expandButton; }
    // The side of the sizing dock bar the bar is in.
    Side DockSide() const;
    BOOL IsVertDocked() const;
    BOOL IsHorzDocked() const;
    CSizeDockBarEx* GetSizeDockBar() const;
    int CaptionHeight() const;

    // sizes
    void SetSize(CSize size);
    void Expand(int length);
    void Shrink();
    void Restore();

    // where things are (client coordinates from 0, 0)
    CRect CloseButtonRect() const;
    CRect ExpandButtonRect() const;
    CRect GripperRect() const;
    // The strip of the client area over which the sizing cursor shows.
    CRect SizingEdgeRect() const;
    // The expand button's image for the bar's state.
    int ExpandImageOfState() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg LRESULT OnNcHitTest(WPARAM, LPARAM);
    afx_msg LRESULT OnSetCursor(WPARAM, LPARAM);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg LRESULT OnWindowPosChanged(WPARAM, LPARAM);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg LRESULT OnSysColorChange(WPARAM, LPARAM);
    afx_msg void OnClose();
    afx_msg void OnExpand();
    DECLARE_MESSAGE_MAP()

    void ReadColours();
    // A point of the bar's client area in the docking frame's client coordinates.
    CPoint ToFrame(CPoint point) const;
    void DrawTracker();
    HDC FrameDC() const;
    void ShowContextMenu(CPoint point);

    BOOL m_bOnlyBar = FALSE;
    BOOL m_bFillsDockBar = FALSE;
    int m_edgeWidth = 4;
    int m_sideInsetVert = 5;
    int m_sideInsetHorz = 5;
    int m_expandImage = -1;
    int m_contextMenuId = -1;
    BOOL m_bEdgeHover = FALSE;
    BOOL m_bExpanded = FALSE;
    BOOL m_bTracking = FALSE;
    BOOL m_bShowGripper = TRUE;
    BOOL m_bShowCaptionButtons = TRUE;
    CRect m_trackRect;
    CSize m_savedSize = CSize(400, 200);
    CSize m_dockedSize = CSize(400, 200);
    CPoint m_lastPoint;
    CPoint m_trackStart;
    CWnd* m_pContentWindow = nullptr;
    CImageList m_images;
    CCaptionIconButton m_closeButton;
    CCaptionIconButton m_expandButton;
    HWND m_toolTip = nullptr;
    COLORREF m_highlightColour = 0;
    COLORREF m_shadowColour = 0;
    COLORREF m_faceColour = 0;
};
