// The push button ("...") a grid lays over a cell to open a further choice: a click and Escape go
// to the host as notices; the host's dialog taking the focus during a click reports nothing.
#pragma once
#include "CButton.h"

class CInPlaceButton : public CButton
{
public:
    void Show(const RECT& rect);
    void Hide();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    HWND m_hWndNotify = nullptr;
    int m_clickInProgress = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()
};
