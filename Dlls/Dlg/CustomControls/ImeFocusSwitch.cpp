/*
 * Runs ahead of the control's own handling and uses m_detached to remember that m_savedContext
 * waits to be put back.
 */
#include "CustomControls/ImeFocusSwitch.h"

void ImeFocusSwitch::BeforeDefault(HWND window, UINT message)
{
    // A second focus message while detached must not save again: it would replace the real context
    // with null.
    if (message == WM_SETFOCUS && !m_allowed && !m_detached)
    {
        m_savedContext = ::ImmAssociateContext(window, nullptr);
        m_detached = true;
    }
    else if (message == WM_KILLFOCUS || message == WM_DESTROY)
        Restore(window); // a window destroyed with the focus leaves no context detached
}

void ImeFocusSwitch::SetAllowed(HWND window, bool allowed)
{
    m_allowed = allowed;
    if (allowed)
        Restore(window);
}

void ImeFocusSwitch::Restore(HWND window)
{
    if (!m_detached)
        return;
    if (window != nullptr)
        ::ImmAssociateContext(window, m_savedContext);
    m_detached = false;
}
