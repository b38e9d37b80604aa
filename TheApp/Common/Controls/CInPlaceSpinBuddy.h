// The up-down control a grid lays beside a numeric edit: Escape and Return and the loss of the
// focus go to the host as notices.
#pragma once
#include "CSpinButtonCtrl.h"

class CInPlaceSpinBuddy : public CSpinButtonCtrl
{
public:
    void Show(const RECT& rect);
    void Hide();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    HWND m_hWndNotify = nullptr;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};
