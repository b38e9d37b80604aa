// A Win32 tab control: its tabs, the selection and the display area below the tab row.
#pragma once
#include "CWnd.h"
#include <commctrl.h>

class FRAMEWORK_API CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const { return static_cast<int>(::SendMessageA(m_hWnd, TCM_GETITEMCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(::SendMessageA(m_hWnd, TCM_GETCURSEL, 0, 0)); }
    int SetCurSel(int nItem) { return static_cast<int>(::SendMessageA(m_hWnd, TCM_SETCURSEL, nItem, 0)); }
    // A tab with a text; answers its index, -1 on failure.
    int InsertItem(int nItem, LPCSTR lpszItem);
    BOOL DeleteAllItems() { return static_cast<BOOL>(::SendMessageA(m_hWnd, TCM_DELETEALLITEMS, 0, 0)); }
    // FALSE: the display area of a window rectangle; TRUE: the window rectangle of a display area.
    void AdjustRect(BOOL bLarger, LPRECT lpRect)
    {
        ::SendMessageA(m_hWnd, TCM_ADJUSTRECT, bLarger, reinterpret_cast<LPARAM>(lpRect));
    }
};
