// A Win32 list box; owner-drawn items go through DrawItem and MeasureItem (reflected from the parent).
#pragma once
#include "CWnd.h"

class FRAMEWORK_API CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const { return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0)); }
    int SetCurSel(int nSelect) { return static_cast<int>(::SendMessageA(m_hWnd, LB_SETCURSEL, nSelect, 0)); }
    int AddString(LPCSTR lpszString);
    int DeleteString(UINT nIndex) { return static_cast<int>(::SendMessageA(m_hWnd, LB_DELETESTRING, nIndex, 0)); }
    void ResetContent() { ::SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0); }
    void GetText(int nIndex, CString& rString) const;
    virtual int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const { return ::SendMessageA(m_hWnd, LB_GETITEMDATA, nIndex, 0); }

    // Multiple selection: a list box takes its selection styles only at creation, so adding one
    // (LBS_MULTIPLESEL, LBS_EXTENDEDSEL, LBS_NOTIFY) makes the control anew in its place, with its
    // id, size, font and tab order and without items; the object then holds the new control.
    BOOL AddCreationStyles(DWORD dwStyles);
    int GetSel(int nIndex) const { return static_cast<int>(::SendMessageA(m_hWnd, LB_GETSEL, nIndex, 0)); }
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return static_cast<int>(::SendMessageA(m_hWnd, LB_SETSEL, bSelect, nIndex)); }
    int GetSelCount() const { return static_cast<int>(::SendMessageA(m_hWnd, LB_GETSELCOUNT, 0, 0)); }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
