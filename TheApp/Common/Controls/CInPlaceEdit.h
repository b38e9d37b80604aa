// The text editor a grid lays over a cell. Escape and Return, and the loss of the focus, go to
// the host as notices; Ctrl keys ask the host whether the edit does the clipboard keys itself.
#pragma once
#include "CEdit.h"

class CInPlaceEdit : public CEdit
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

private:
    BOOL HandleControlKey(UINT nKey);
};
