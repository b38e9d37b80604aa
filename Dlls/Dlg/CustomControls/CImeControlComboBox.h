// A combo box with type-ahead completion (the first entry that begins with the typed text is
// selected and its rest highlighted) and an input-method editor that can be switched off: while it
// is not allowed the window's input context is detached for as long as the box has the focus.
#pragma once
#include <windows.h>

#include "CComboBox.h"
#include "CustomControls/ImeFocusSwitch.h"

class CImeControlComboBox : public CComboBox
{
public:
    void SetTypeAhead(int typeAhead) { m_typeAhead = typeAhead; }
    int GetTypeAhead() const { return m_typeAhead; }
    void SetImeAllowed(int allowed) { m_ime.SetAllowed(m_hWnd, allowed != 0); }
    int GetImeAllowed() const { return m_ime.IsAllowed() ? 1 : 0; }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg BOOL OnEditUpdate();

    DECLARE_MESSAGE_MAP()

private:
    void CompleteTypedText();

    int m_typeAhead = 1;
    ImeFocusSwitch m_ime;
};
