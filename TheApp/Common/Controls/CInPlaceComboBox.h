// The owner-drawn drop-down list a grid lays over a cell. Entries can be disabled one by one
// (IsItemEnabled): they draw grey and cannot be picked by mouse, typed character or confirmation.
#pragma once
#include "CComboBox.h"
#include "Controls/CInPlaceComboList.h"

class CInPlaceComboBox : public CComboBox
{
public:
    CInPlaceComboBox() : m_list(this) {}

    void Show(const RECT& rect);
    void Hide();
    void SetDisplayText(LPCSTR lpszText) { m_displayText = lpszText; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    virtual BOOL IsItemEnabled(int nIndex);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void PostNcDestroy() override;

    CString m_displayText;
    CString m_savedText;
    CInPlaceComboList m_list;
    HWND m_hWndNotify = nullptr;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSelEndOk();
    afx_msg LRESULT OnComboSelEndOk(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCtlColorListBox(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCharToItem(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DrawItemText(HDC hDC, const DRAWITEMSTRUCT& item, const CString& text, COLORREF textColour,
                      COLORREF backColour);
};
