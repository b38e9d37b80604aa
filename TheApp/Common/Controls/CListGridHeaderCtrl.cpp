#include "Controls/CListGridHeaderCtrl.h"

BEGIN_MESSAGE_MAP(CListGridHeaderCtrl, CHeaderCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BYTE CListGridHeaderCtrl::EnableHeaderDrag(BYTE enable)
{
    BYTE previous = m_dragEnabled;
    m_dragEnabled = enable;
    return previous;
}

void CListGridHeaderCtrl::SetMoveHandler(MoveHandler handler, CListCtrl* pList)
{
    m_moveHandler = handler;
    m_pList = pList;
}

void CListGridHeaderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_dragEnabled != 0)
    {
        HDHITTESTINFO hit = {};
        hit.pt = point;
        int item = HitTest(&hit);
        if ((hit.flags & HHT_ONHEADER) != 0 && item >= 0)
        {
            m_sourceColumn = item;
            m_pressed = 1;
        }
    }
    CHeaderCtrl::OnLButtonDown(nFlags, point);
}

void CListGridHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragEnabled == 0)
    {
        CHeaderCtrl::OnMouseMove(nFlags, point);
        return;
    }
    if ((nFlags & MK_LBUTTON) == 0)
    {
        m_pressed = 0;
        m_dragging = 0;
        CHeaderCtrl::OnMouseMove(nFlags, point);
        return;
    }
    if (m_pressed != 0 && m_dragging == 0)
    {
        m_pressed = 0;
        m_dragging = 1;
        m_targetPosition = m_sourceColumn;
        ::SetCapture(m_hWnd);
        m_widths.clear();
        for (int i = 0; i < GetItemCount(); ++i)
        {
            RECT rect = {};
            GetItemRect(i, &rect);
            m_widths.push_back(rect.right - rect.left);
        }
    }
    if (m_dragging == 0)
    {
        CHeaderCtrl::OnMouseMove(nFlags, point);
        return;
    }
    int target = TargetAt(point.x);
    if (target != m_targetPosition)
    {
        ::InvalidateRect(m_hWnd, &m_markerRect, TRUE);
        UpdateWindow();
        m_targetPosition = target;
        DrawMarker(target);
    }
}

void CListGridHeaderCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_dragging != 0)
    {
        m_dragging = 0;
        m_widths.clear();
        ::ReleaseCapture();
        Invalidate();
        if (m_targetPosition != m_sourceColumn && m_targetPosition != m_sourceColumn + 1 &&
            m_moveHandler != nullptr)
            m_moveHandler(m_pList, m_sourceColumn, m_targetPosition);
    }
    m_pressed = 0;
    CHeaderCtrl::OnLButtonUp(nFlags, point);
}

int CListGridHeaderCtrl::TargetAt(int x) const
{
    if (x <= 0)
        return 0;
    int right = 0;
    for (size_t i = 0; i < m_widths.size(); ++i)
    {
        right += m_widths[i];
        if (x < right)
            return static_cast<int>(i);
    }
    return static_cast<int>(m_widths.size());
}

int CListGridHeaderCtrl::LeftOf(int position) const
{
    int left = 0;
    for (int i = 0; i < position && i < static_cast<int>(m_widths.size()); ++i)
        left += m_widths[static_cast<size_t>(i)];
    return left;
}

void CListGridHeaderCtrl::DrawMarker(int position)
{
    RECT client;
    GetClientRect(&client);
    int h = client.bottom - client.top;
    int x0 = LeftOf(position);
    POINT corners[3] = {{x0, h}, {x0 - h / 4, h / 2}, {x0 + h / 4, h / 2}};
    HDC hDC = ::GetDC(m_hWnd);
    ::Polygon(hDC, corners, 3);
    ::ReleaseDC(m_hWnd, hDC);
    m_markerRect = RECT{x0 - h / 4 - 1, h - h / 2 - 1, x0 + h / 4 + 1, h + 1};
}
