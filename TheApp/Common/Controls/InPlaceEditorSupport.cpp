/*
 * Carries an editor's events to its host by synchronous message and uses window visibility as the
 * edit state: showing needs a hidden editor, hiding and focus-loss notices a visible one.
 */
#include "Controls/InPlaceEditorSupport.h"
#include "Contracts/Controls/ControlNotices.h"

namespace InPlaceEditor
{
LRESULT Notify(HWND hWndNotify, HWND hWndSender, int code, int value, POINT point)
{
    InPlaceNotify notice = {};
    notice.sender = hWndSender;
    notice.code = code;
    notice.value = value;
    notice.x = point.x;
    notice.y = point.y;
    // The record lives on this stack frame, so a host that needs it later must copy it.
    return ::SendMessageA(hWndNotify, WM_IPC_CTRLMSG, 0, reinterpret_cast<LPARAM>(&notice));
}

POINT CurrentMessagePoint()
{
    DWORD position = ::GetMessagePos();
    // Signed halves keep points left of or above the primary monitor negative: 0xFFF6 gives -10,
    // not 65526.
    return POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
}

BOOL ShowOver(CWnd& editor, const RECT& rect)
{
    if (editor.IsWindowVisible() || ::IsRectEmpty(&rect))
        return FALSE;
    editor.SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        SWP_SHOWWINDOW | SWP_NOREDRAW);
    editor.Invalidate(TRUE);
    return TRUE;
}

void HideAndReturnFocus(CWnd& editor, HWND hWndNotify)
{
    // A repeated hide must not pull the focus back from wherever it has gone since.
    if (!editor.IsWindowVisible())
        return;
    editor.SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
    ::SetFocus(hWndNotify);
}

BOOL NotifyFocusLost(CWnd& editor, HWND hWndNotify, CWnd* pNewWnd)
{
    if (!editor.IsWindowVisible() || pNewWnd == nullptr || pNewWnd->m_hWnd == nullptr)
        return FALSE;
    // Window handles have 32 significant bits, so the narrowing loses nothing.
    int receiver = static_cast<int>(reinterpret_cast<INT_PTR>(pNewWnd->m_hWnd));
    return Notify(hWndNotify, editor.m_hWnd, IPN_FOCUS_LOST, receiver, CurrentMessagePoint()) != 0;
}

HWND NotifyWindowOf(const CREATESTRUCTA* pCreate)
{
    return pCreate != nullptr ? pCreate->hwndParent : nullptr;
}
} // namespace InPlaceEditor
