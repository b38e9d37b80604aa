#include "Screens/CSevaPopupScreenView.h"

#include "CDC.h"
#include "Module.h"
#include "PopupTitleBar.h"
#include "Screens/CScreenDocBase.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenView, CSevaScreenView)

int CSevaPopupScreenView::TitleBarHeight() const
{
    CScreenDocBase* document = GetScreenDocument();
    return document != nullptr && document->GetScreenRecord().TitleBarFlag() == 1 ? PopupTitleBar::kHeight
                                                                                  : 0;
}

void CSevaPopupScreenView::OnInitialUpdate()
{
    CSevaScreenView::OnInitialUpdate();
    ::SetClassLongPtrA(m_hWnd, GCLP_HCURSOR, 0);
}

void CSevaPopupScreenView::OnDraw(HDC hDC)
{
    CSevaScreenView::OnDraw(hDC);
    if (TitleBarHeight() == 0)
        return;
    CDC dc;
    dc.Attach(hDC);
    PopupTitleBar::Draw(dc, GetScreenDocument()->GetScreenRecord(), AfxGetResourceHandle());
    dc.Detach();
}

void CSevaPopupScreenView::SetTrackPoint(const CPoint& point)
{
    CSevaScreenView::SetTrackPoint(point);
    KeepSelectionInView(TitleBarHeight());
}

BOOL CSevaPopupScreenView::IsInDrawArea(const CPoint& point)
{
    if (!CSevaScreenView::IsInDrawArea(point))
        return FALSE;
    const int bar = TitleBarHeight();
    if (bar == 0)
        return TRUE;
    const RECT title = {0, 0, GetScreenDocument()->GetScreenRecord().ScreenWidth(), bar};
    return !::PtInRect(&title, point) && point.y != 0;
}

void CSevaPopupScreenView::ClampToDrawArea(CPoint& point)
{
    CSevaScreenView::ClampToDrawArea(point);
    const int bar = TitleBarHeight();
    if (bar > 0 && point.y < bar && point.x < GetScreenDocument()->GetScreenRecord().ScreenWidth())
        point.y = bar;
}
