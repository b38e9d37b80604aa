#include "Controls/CInPlaceComboList.h"
#include "Controls/CInPlaceComboBox.h"

BEGIN_MESSAGE_MAP(CInPlaceComboList, CWnd)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CInPlaceComboList::OnLButtonUp(UINT nFlags, CPoint point)
{
    RECT client;
    GetClientRect(&client);
    if (::PtInRect(&client, point))
    {
        LRESULT hit = ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
        bool onItem = HIWORD(hit) == 0;
        if (onItem && !m_pComboBox->IsItemEnabled(LOWORD(hit)))
            return; // the list stays open and nothing is chosen
    }
    CWnd::OnLButtonUp(nFlags, point);
}
