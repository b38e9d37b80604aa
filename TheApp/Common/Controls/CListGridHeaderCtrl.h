// The header of a grid list control: reorders columns by dragging header items, drawing a drop
// marker at the target, and hands the move to the grid.
#pragma once
#include "CHeaderCtrl.h"
#include <vector>

class CListCtrl;

class CListGridHeaderCtrl : public CHeaderCtrl
{
public:
    using MoveHandler = void (*)(CListCtrl* pList, int sourceColumn, int targetPosition);

    BYTE EnableHeaderDrag(BYTE enable);
    void SetMoveHandler(MoveHandler handler, CListCtrl* pList);

    BYTE m_dragEnabled = 0;
    int m_pressed = 0;
    int m_dragging = 0;
    std::vector<int> m_widths;
    int m_sourceColumn = -1;
    int m_targetPosition = -1;
    RECT m_markerRect = {};

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    int TargetAt(int x) const;
    int LeftOf(int position) const;
    void DrawMarker(int position);

    MoveHandler m_moveHandler = nullptr;
    CListCtrl* m_pList = nullptr;
};
