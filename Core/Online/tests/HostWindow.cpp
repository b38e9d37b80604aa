#include "HostWindow.h"

#include "CCmdUI.h"
#include "fixtures/OnlineFixture.h"

BEGIN_MESSAGE_MAP(HostWindow, CWnd)
    ON_COMMAND_RANGE(ID_FIXTURE_SHOW_HEX, ID_FIXTURE_SHOW_COMMENT, OnMenuCommand)
    ON_UPDATE_COMMAND_UI(ID_FIXTURE_SHOW_BINARY, OnUpdateBinary)
END_MESSAGE_MAP()

HostWindow::HostWindow(std::set<UINT> recorded) : m_recorded(std::move(recorded)) {}

HostWindow::~HostWindow()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL HostWindow::CreateHost(int width, int height)
{
    return CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, width, height, nullptr,
                    nullptr);
}

int HostWindow::Count(UINT message) const
{
    int count = 0;
    for (const Notice& notice : m_notices)
        count += notice.message == message ? 1 : 0;
    return count;
}

LRESULT HostWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_recorded.count(message) != 0)
    {
        m_notices.push_back({message, wParam, lParam});
        return m_script ? m_script(message, wParam, lParam) : 0;
    }
    if (message == WM_INITMENUPOPUP)
    {
        HMENU popup = reinterpret_cast<HMENU>(wParam);
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
            if ((::GetMenuState(popup, i, MF_BYPOSITION) & MF_GRAYED) != 0)
                m_grayedAtOpen.push_back(::GetMenuItemID(popup, i));
    }
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU)
    {
        HWND menuWindow = reinterpret_cast<HWND>(lParam);
        for (UINT key : m_menuKeys)
            ::PostMessageA(menuWindow, WM_KEYDOWN, key, 0);
        if (m_menuKeys.empty())
            ::EndMenu();
        m_menuKeys.clear();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void HostWindow::OnMenuCommand(UINT id)
{
    m_commands.push_back(id);
}

void HostWindow::OnUpdateBinary(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void PumpMessages()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        // The window and its parents may take the message first, as the program's message loop lets them.
        bool taken = false;
        for (HWND window = message.hwnd; window != nullptr && !taken; window = ::GetParent(window))
        {
            CWnd* pWnd = CWnd::FromHandlePermanent(window);
            taken = pWnd != nullptr && pWnd->PreTranslateMessage(&message);
        }
        if (taken)
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}
