// A Win32 IP address control: four fields of 0 to 255, each of which may be left blank.
#pragma once
#include "CWnd.h"
#include <commctrl.h>

class FRAMEWORK_API CIPAddressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CIPAddressCtrl)
public:
    // Registers the control's window class; a dialog template that names the class needs it first.
    static void RegisterControlClass();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    BOOL IsBlank() const { return static_cast<BOOL>(::SendMessageA(m_hWnd, IPM_ISBLANK, 0, 0)); }
    void ClearAddress() { ::SendMessageA(m_hWnd, IPM_CLEARADDRESS, 0, 0); }
    void SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3);
    // The number of fields that are filled in; blank fields read as 0.
    int GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) const;
};
