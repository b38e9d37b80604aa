/*
 * Keeps a modeless window waiting like a modal one: RunModalLoop pumps the thread's messages until
 * EndModalLoop, called from a handler the pump itself dispatches, clears the running flag and
 * leaves the result to return.
 */
#include "DeviceBrowser/CDeviceBrowserBase.h"

int CDeviceBrowserBase::RunModalLoop()
{
    if (m_modalRunning)
        return -1;
    m_modalRunning = TRUE;
    m_modalResult = -1;
    bool idle = true;
    MSG message;
    while (ContinueModal())
    {
        if (idle && !::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (GetSafeHwnd() != nullptr)
            {
                SendMessage(WM_KICKIDLE, 0, 0);
                if (HWND parent = ::GetParent(GetSafeHwnd()))
                    ::SendMessageA(parent, WM_ENTERIDLE, MSGF_DIALOGBOX,
                                   reinterpret_cast<LPARAM>(GetSafeHwnd()));
            }
            idle = false;
            // The idle handlers may have ended the loop, so the condition is asked again before
            // GetMessage can block.
            if (!ContinueModal())
                break;
        }
        if (!::GetMessageA(&message, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            m_modalRunning = FALSE;
            return -1;
        }
        if (message.hwnd == nullptr || !::IsWindow(message.hwnd) || GetSafeHwnd() == nullptr ||
            !::IsDialogMessageA(GetSafeHwnd(), &message))
        {
            // What the dialog does not consume is offered to the target's PreTranslateMessage
            // before normal dispatch.
            CWnd* target = CWnd::FromHandlePermanent(message.hwnd);
            if (target == nullptr || !target->PreTranslateMessage(&message))
            {
                ::TranslateMessage(&message);
                ::DispatchMessageA(&message);
            }
        }
        if (!::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
            idle = true;
    }
    m_modalRunning = FALSE;
    return m_modalResult;
}

void CDeviceBrowserBase::EndModalLoop(int result)
{
    if (!m_modalRunning)
        return;
    m_modalResult = result;
    // GetMessage sleeps on an empty queue; the WM_NULL posted next wakes it to see the cleared
    // flag.
    m_modalRunning = FALSE;
    ::PostMessageA(nullptr, WM_NULL, 0, 0);
}
