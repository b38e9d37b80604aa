// A rich-edit control of the rich-edit library "RICHED20.DLL" (window class "RichEdit20A"), which
// the first creation loads for the rest of the process.
#pragma once
#include "CWnd.h"
#include <richedit.h>

class FRAMEWORK_API CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    // FALSE when the library or the window cannot be made.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Loads the library once; FALSE when it is not there.
    static BOOL LoadRichEdit20();

    DWORD SetEventMask(DWORD dwEventMask)
    {
        return static_cast<DWORD>(::SendMessageA(m_hWnd, EM_SETEVENTMASK, 0, dwEventMask));
    }
    DWORD GetEventMask() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, EM_GETEVENTMASK, 0, 0)); }
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr)
    {
        return static_cast<COLORREF>(::SendMessageA(m_hWnd, EM_SETBKGNDCOLOR, bSysColor, cr));
    }
    void SetSel(long nStartChar, long nEndChar);
    void GetSel(long& nStartChar, long& nEndChar) const;
    void SetTextMode(UINT mode) { ::SendMessageA(m_hWnd, EM_SETTEXTMODE, mode, 0); }
};
