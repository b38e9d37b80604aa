// A Win32 list-view control, as the grids use it in report view: columns, items and sub-items,
// item data, states, hit tests, sorting with a compare function; owner-drawn rows draw through
// DrawItem (reflected WM_DRAWITEM).
#pragma once
#include "CHeaderCtrl.h"
#include "CSize.h"
#include <commctrl.h>

class FRAMEWORK_API CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // columns
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int InsertColumn(int nCol, const LVCOLUMNA* pColumn);
    BOOL DeleteColumn(int nCol) { return static_cast<BOOL>(::SendMessageA(m_hWnd, LVM_DELETECOLUMN, nCol, 0)); }
    BOOL GetColumn(int nCol, LVCOLUMNA* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMNA* pColumn);
    int GetColumnWidth(int nCol) const { return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETCOLUMNWIDTH, nCol, 0)); }
    BOOL SetColumnWidth(int nCol, int cx);
    BOOL GetColumnOrderArray(LPINT piArray, int iCount) const;
    BOOL SetColumnOrderArray(int iCount, LPINT piArray);
    CHeaderCtrl* GetHeaderCtrl() const;

    // items
    int GetItemCount() const { return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }
    int InsertItem(int nItem, LPCSTR lpszItem);
    int InsertItem(const LVITEMA* pItem);
    BOOL DeleteItem(int nItem) { return static_cast<BOOL>(::SendMessageA(m_hWnd, LVM_DELETEITEM, nItem, 0)); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(::SendMessageA(m_hWnd, LVM_DELETEALLITEMS, 0, 0)); }
    BOOL GetItem(LVITEMA* pItem) const;
    BOOL SetItem(const LVITEMA* pItem);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    int GetNextItem(int nItem, int nFlags) const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, RECT& ref) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo) const;
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    // view
    int GetTopIndex() const { return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETTOPINDEX, 0, 0)); }
    int GetCountPerPage() const { return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0)); }
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL Scroll(CSize size);
    BOOL RedrawItems(int nFirst, int nLast);
    int GetStringWidth(LPCSTR lpsz) const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;
    HIMAGELIST GetImageList(int nImageList) const;
    HIMAGELIST SetImageList(HIMAGELIST hImageList, int nImageListType);
    // An image list of one image, the item as dragged (the caller owns it); lpPoint receives the
    // image's upper left corner in client coordinates. Null when the list makes none.
    HIMAGELIST CreateDragImage(int nItem, LPPOINT lpPoint) const
    {
        return reinterpret_cast<HIMAGELIST>(::SendMessageA(m_hWnd, LVM_CREATEDRAGIMAGE, static_cast<WPARAM>(nItem),
                                                           reinterpret_cast<LPARAM>(lpPoint)));
    }
    // The label editor of the item being edited; null while none runs.
    HWND GetEditControl() const { return reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETEDITCONTROL, 0, 0)); }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
