#include "Controls/CInPlaceSpinBuddy.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Controls/InPlaceEditorSupport.h"

BEGIN_MESSAGE_MAP(CInPlaceSpinBuddy, CSpinButtonCtrl)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL CInPlaceSpinBuddy::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style |= WS_CHILD | UDS_AUTOBUDDY;
    return CSpinButtonCtrl::PreCreateWindow(cs);
}

int CInPlaceSpinBuddy::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CSpinButtonCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hWndNotify = InPlaceEditor::NotifyWindowOf(lpCreateStruct);
    return 0;
}

BOOL CInPlaceSpinBuddy::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_ESCAPE && pMsg->wParam != VK_RETURN))
        return CSpinButtonCtrl::PreTranslateMessage(pMsg);
    if (InPlaceEditor::Notify(m_hWndNotify, m_hWnd, IPN_KEY, static_cast<int>(pMsg->wParam), pMsg->pt) != 0)
        Hide();
    return TRUE;
}

void CInPlaceSpinBuddy::OnKillFocus(CWnd* pNewWnd)
{
    if (InPlaceEditor::NotifyFocusLost(*this, m_hWndNotify, pNewWnd))
        Hide();
    CSpinButtonCtrl::OnKillFocus(pNewWnd);
}

void CInPlaceSpinBuddy::Show(const RECT& rect)
{
    InPlaceEditor::ShowOver(*this, rect);
}

void CInPlaceSpinBuddy::Hide()
{
    InPlaceEditor::HideAndReturnFocus(*this, m_hWndNotify);
}
