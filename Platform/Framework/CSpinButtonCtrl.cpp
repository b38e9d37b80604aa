/*
 * Creates the up-down window and turns calls into UDM_ messages, with pointers and window handles
 * cast to message parameters.
 */
#include "CSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(UPDOWN_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    // A null pWndBuddy goes out as a null handle. The control answers with its previous buddy,
    // which FromHandle turns into a CWnd.
    HWND hWndBuddy = pWndBuddy != nullptr ? pWndBuddy->m_hWnd : nullptr;
    return FromHandle(reinterpret_cast<HWND>(::SendMessageA(m_hWnd, UDM_SETBUDDY, (WPARAM)hWndBuddy, 0)));
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const
{
    ::SendMessageA(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
}

BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    return static_cast<BOOL>(::SendMessageA(m_hWnd, UDM_SETACCEL, nAccel, reinterpret_cast<LPARAM>(pAccel)));
}
