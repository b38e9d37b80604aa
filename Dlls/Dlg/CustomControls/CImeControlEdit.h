// The edit of address and number fields: an edit control whose input method can be switched off,
// so that it is off while the field has the focus. Pages bind it to a template control as any edit.
#pragma once
#include <windows.h>

#include "CEdit.h"
#include "CustomControls/ImeFocusSwitch.h"

class CImeControlEdit : public CEdit
{
public:
    void SetImeAllowed(BOOL allowed) { m_ime.SetAllowed(m_hWnd, allowed != FALSE); }
    BOOL GetImeAllowed() const { return m_ime.IsAllowed() ? TRUE : FALSE; }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    ImeFocusSwitch m_ime;
};
