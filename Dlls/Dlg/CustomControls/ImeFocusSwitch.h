// Keeps the input method away from a control while it has the focus: with the input method not
// allowed, the window's input context is detached when the focus arrives and put back when it
// leaves. Address and number fields use it, as composed characters make no sense there.
#pragma once
#include <windows.h>

#include <imm.h>

class ImeFocusSwitch
{
public:
    // Called before the control's default processing of every message.
    void BeforeDefault(HWND window, UINT message);
    // Allowing the input method again while a context is detached gives it back at once.
    void SetAllowed(HWND window, bool allowed);
    bool IsAllowed() const { return m_allowed; }

private:
    void Restore(HWND window);

    bool m_allowed = true;
    bool m_detached = false;
    HIMC m_savedContext = nullptr;
};
