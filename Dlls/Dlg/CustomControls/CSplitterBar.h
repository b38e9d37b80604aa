// A thin bar the user drags to divide a dialog between two neighbouring controls: it draws itself
// raised, shows a sizing cursor, draws a guide line while dragged, moves to the drop position and tells
// its parent by how many pixels it moved (NM_SPLITTER_MOVED); the parent then resizes the neighbours
// with ChangeWidth and SetHeight.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CWnd.h"

// The notice of a drop: the header, then the signed move in pixels (new position minus start).
constexpr UINT NM_SPLITTER_MOVED = 1025;
struct SplitterMovedNotice
{
    NMHDR m_Header;
    int32_t m_Delta;
};

class CSplitterBar : public CWnd
{
public:
    static constexpr int VERTICAL = 1;   // separates left and right
    static constexpr int HORIZONTAL = 2; // separates top and bottom
    static constexpr int SIDE_RIGHT_EDGE = 1;
    static constexpr int SIDE_LEFT_EDGE = 2;

    // construction
    CSplitterBar() = default;
    // A rectangle narrower than high gives a vertical bar; it is cut to 5 pixels across.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // operations
    // The guide may go from reference - below to reference + above (parent client coordinates); a
    // negative reference is the bar's centre across its orientation.
    void SetRange(int below, int above, int reference);
    // Side 1 moves the window's right edge by +delta, side 2 its left edge by -delta.
    static void ChangeWidth(CWnd* pWnd, int delta, int side);
    static void SetHeight(CWnd* pWnd, int height);

    // attributes
    int m_Dragging = 0;
    int m_Orientation = VERTICAL;
    POINT m_Drag = {0, 0};   // screen coordinates
    int m_RangeMinimum = -1; // parent client coordinates
    int m_RangeMaximum = -1;
    int m_StartPosition = 0; // screen coordinates

protected:
    virtual void DrawGuide(HDC dc, int x, int y);

    afx_msg void OnPaint();
    afx_msg LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The bar's centre across its orientation, in the given window's client coordinates (null: screen).
    int CentreIn(HWND window) const;
    void DrawGuideOnScreen();
    int Across(POINT point) const { return m_Orientation == VERTICAL ? point.x : point.y; }
};
