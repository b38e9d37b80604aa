/*
 * Extends the screen view at two points, initial update and tracking, each time after the base
 * class has run.
 */
#include "Screens/CSevaBaseScreenView.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenView, CSevaScreenView)

void CSevaBaseScreenView::OnInitialUpdate()
{
    CSevaScreenView::OnInitialUpdate();
    ::SetClassLongPtrA(m_hWnd, GCLP_HCURSOR, 0);
}

void CSevaBaseScreenView::SetTrackPoint(const CPoint& point)
{
    CSevaScreenView::SetTrackPoint(point);
    KeepSelectionInView(0);
}
