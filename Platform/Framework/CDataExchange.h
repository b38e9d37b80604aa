// The state of one data exchange between a dialog's controls and its members: the direction, and
// whether a control refused its value. DDX_Text moves a control's text. A refusal is a flag, not an
// exception, so no exception leaves the library that raised it; later exchanges then do nothing.
#pragma once
#include "CString.h"

class CWnd;

class FRAMEWORK_API CDataExchange
{
public:
    // construction
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // attributes
    BOOL m_bSaveAndValidate; // TRUE: controls to members
    CWnd* m_pDlgWnd;
    BOOL HasFailed() const { return m_bFailed; }
    // The control the last exchange prepared; null before the first.
    HWND LastControl() const { return m_hWndLastControl; }

    // operations
    // The control's window; null (and the exchange fails) when the dialog has no such control.
    HWND PrepareCtrl(int nIDC);
    // Refuses the exchange and puts the focus on the last prepared control.
    void Fail();

private:
    BOOL m_bFailed = FALSE;
    HWND m_hWndLastControl = nullptr;
};

FRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
