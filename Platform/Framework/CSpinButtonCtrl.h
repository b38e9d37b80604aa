// A Win32 up-down control.
#pragma once
#include "CWnd.h"
#include <commctrl.h>

// Apart from Create, the methods each send one UDM_ message to the control, which holds the range,
// position, base and buddy itself; the class adds no state of its own. The window must therefore
// exist before the other calls mean anything. Range and position use the 32-bit messages, so
// values beyond 16 bits survive.
class FRAMEWORK_API CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(::SendMessageA(m_hWnd, UDM_GETBUDDY, 0, 0))); }
    int SetBase(int nBase) { return static_cast<int>(::SendMessageA(m_hWnd, UDM_SETBASE, nBase, 0)); }
    int GetBase() const { return static_cast<int>(::SendMessageA(m_hWnd, UDM_GETBASE, 0, 0)); }
    void SetRange32(int nLower, int nUpper) { ::SendMessageA(m_hWnd, UDM_SETRANGE32, nLower, nUpper); }
    void GetRange32(int& nLower, int& nUpper) const;
    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
    int SetPos32(int nPos) { return static_cast<int>(::SendMessageA(m_hWnd, UDM_SETPOS32, 0, nPos)); }
    int GetPos32() const { return static_cast<int>(::SendMessageA(m_hWnd, UDM_GETPOS32, 0, 0)); }
};
