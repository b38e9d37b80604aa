// The frame's standard handlers for a series that keeps them: tool-tip texts from the command strings
// and the standard help commands. (Every series' pop-up menus are already the frame's standard ones,
// updated by their commands' handlers.)
// Help goes where every window's help goes: the window asked gets WM_HELP, the contents and default
// topic come from the hub.
#include "Frame/CSevaMainFrame.h"

#include <commctrl.h>

#include "CWinApp.h"
#include "Contracts/Hub/HubMessages.h"
#include "SeriesTable.h"
#include "SlotTable.h"

LRESULT CSevaMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (CoreSeries().frame.standardFrameHandlers && HandleStandardFrameMessage(message, wParam, lParam, result))
        return result;
    return CVQMainFrame::WindowProc(message, wParam, lParam);
}

BOOL CSevaMainFrame::HandleStandardFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_NOTIFY:
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        return header != nullptr && (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW) &&
               OnToolTipText(0, header, &result);
    }
    case WM_HELP:
        // A window that has no help of its own hands WM_HELP up to the frame: the hub shows its topic.
        result = SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, lParam);
        return TRUE;
    case WM_COMMAND:
    {
        const UINT id = LOWORD(wParam);
        if (HIWORD(wParam) > 1 || (id != ID_HELP_FINDER && id != ID_HELP && id != ID_CONTEXT_HELP && id != ID_DEFAULT_HELP))
            return FALSE;
        OnStandardHelpCommand(id);
        return TRUE;
    }
    }
    return FALSE;
}

void CSevaMainFrame::OnStandardHelpCommand(UINT id)
{
    if (id == ID_CONTEXT_HELP)
        RunContextHelpMode();
    else if (id == ID_HELP)
    {
        // The window in use: the focus where it is the frame's, else the frame.
        HWND focus = ::GetFocus();
        AskWindowForHelp(focus != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus)) ? focus : m_hWnd);
    }
    else
        SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 0, 0); // the help file's contents
}

void CSevaMainFrame::AskWindowForHelp(HWND window)
{
    HELPINFO help = {};
    help.cbSize = sizeof help;
    help.iContextType = HELPINFO_WINDOW;
    help.iCtrlId = ::GetDlgCtrlID(window);
    help.hItemHandle = window;
    help.dwContextId = ::GetWindowContextHelpId(window);
    ::SendMessageA(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
}

namespace
{
// The deepest enabled, visible child of the window at a point of its client area.
HWND DeepestChildAt(HWND window, POINT client)
{
    for (;;)
    {
        HWND child = ::ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (child == nullptr || child == window)
            return window;
        ::MapWindowPoints(window, child, &client, 1);
        window = child;
    }
}
} // namespace

void CSevaMainFrame::RunContextHelpMode()
{
    ::SetCapture(m_hWnd);
    ::SetCursor(::LoadCursorA(nullptr, IDC_HELP));
    MSG message = {};
    while (::GetCapture() == m_hWnd && ::GetMessageA(&message, nullptr, 0, 0))
    {
        if (message.message == WM_LBUTTONDOWN)
        {
            POINT point = {static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
            ::MapWindowPoints(message.hwnd, m_hWnd, &point, 1);
            ::ReleaseCapture();
            AskWindowForHelp(DeepestChildAt(m_hWnd, point));
            return;
        }
        if ((message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) || message.message == WM_RBUTTONDOWN)
            break;
        // The mode swallows the other input; everything else runs as usual.
        const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                           (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
        if (!input)
            ::DispatchMessageA(&message);
    }
    if (message.message == WM_QUIT)
        ::PostQuitMessage(static_cast<int>(message.wParam));
    ::ReleaseCapture();
}
