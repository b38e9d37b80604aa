#include "Controls/CInPlaceButton.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Controls/InPlaceEditorSupport.h"

BEGIN_MESSAGE_MAP(CInPlaceButton, CButton)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

BOOL CInPlaceButton::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style |= WS_CHILD;
    return CButton::PreCreateWindow(cs);
}

int CInPlaceButton::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hWndNotify = InPlaceEditor::NotifyWindowOf(lpCreateStruct);
    return 0;
}

BOOL CInPlaceButton::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        InPlaceEditor::Notify(m_hWndNotify, m_hWnd, IPN_KEY, VK_ESCAPE, pMsg->pt);
        return TRUE;
    }
    return CButton::PreTranslateMessage(pMsg);
}

BOOL CInPlaceButton::OnClicked()
{
    m_clickInProgress = 1;
    DWORD position = ::GetMessagePos();
    POINT point = {LOWORD(position), HIWORD(position)};
    int id = static_cast<int>(::GetWindowLongA(m_hWnd, GWL_ID));
    InPlaceEditor::Notify(m_hWndNotify, m_hWnd, IPN_BUTTON_CLICKED, id, point);
    m_clickInProgress = 0;
    return TRUE;
}

void CInPlaceButton::OnKillFocus(CWnd* pNewWnd)
{
    if (m_clickInProgress == 0 && InPlaceEditor::NotifyFocusLost(*this, m_hWndNotify, pNewWnd))
        Hide();
    CButton::OnKillFocus(pNewWnd);
}

void CInPlaceButton::Show(const RECT& rect)
{
    InPlaceEditor::ShowOver(*this, rect);
}

void CInPlaceButton::Hide()
{
    InPlaceEditor::HideAndReturnFocus(*this, m_hWndNotify);
}
