// The libraries' messages to each other: straight to a framework window of the sending thread, through
// the system to any other window (another thread's, one without a framework object) and for the
// system's own and registered messages, which a hook of the thread then sees.
#include "CWnd.h"
#include "ComponentMessage.h"
#include "TestWindowClass.h"
#include <gtest/gtest.h>
#include <map>

namespace
{
const UINT WM_TEST_ASK = WM_USER + 40;
const UINT WM_TEST_REGISTERED_ASK = ::RegisterWindowMessageA("VQ.ComponentMessageTest.Ask");
const RECT kNoRect = {0, 0, 0, 0};

class CAnsweringWnd : public CWnd
{
public:
    DWORD m_answeredOn = 0;
    UINT m_currentMessage = 0;

protected:
    afx_msg LRESULT OnAsk(WPARAM wParam, LPARAM lParam)
    {
        m_answeredOn = ::GetCurrentThreadId();
        const MSG* current = GetCurrentMessage();
        m_currentMessage = current != nullptr ? current->message : 0;
        return static_cast<LRESULT>(wParam + lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnsweringWnd, CWnd)
ON_MESSAGE(WM_TEST_ASK, OnAsk)
ON_REGISTERED_MESSAGE(WM_TEST_REGISTERED_ASK, OnAsk)
END_MESSAGE_MAP()

bool CreateHidden(CWnd& wnd)
{
    return wnd.Create(nullptr, "ask", WS_CHILD, kNoRect, CWnd::GetDesktopWindow(), 1) != FALSE;
}

// The messages the system called a window procedure with on this thread, by number.
std::map<UINT, int> g_systemCalls;

LRESULT CALLBACK CountSystemCall(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        ++g_systemCalls[reinterpret_cast<CWPSTRUCT*>(lParam)->message];
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

class SystemCallCount
{
public:
    SystemCallCount() : m_hook(::SetWindowsHookExA(WH_CALLWNDPROC, CountSystemCall, nullptr, ::GetCurrentThreadId()))
    {
        g_systemCalls.clear();
    }
    ~SystemCallCount() { ::UnhookWindowsHookEx(m_hook); }
    bool Installed() const { return m_hook != nullptr; }
    int Of(UINT message) const { return g_systemCalls.count(message) != 0 ? g_systemCalls.at(message) : 0; }

private:
    HHOOK m_hook;
};

LRESULT CALLBACK DoublingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_TEST_ASK ? static_cast<LRESULT>(wParam * 2) : ::DefWindowProcA(window, message, wParam, lParam);
}

// A framework window made and served by a thread of its own until the thread is asked to end.
struct OtherThreadWindow
{
    CAnsweringWnd wnd;
    HANDLE ready = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD threadId = 0;

    static DWORD WINAPI Run(LPVOID parameter)
    {
        auto* self = static_cast<OtherThreadWindow*>(parameter);
        MSG message;
        ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue, before anyone posts
        const bool created = CreateHidden(self->wnd);
        ::SetEvent(self->ready);
        while (created && ::GetMessageA(&message, nullptr, 0, 0) > 0)
            ::DispatchMessageA(&message);
        self->wnd.DestroyWindow();
        return 0;
    }
};
} // namespace

TEST(ComponentMessage, AFrameworkWindowOfTheSendingThreadIsCalledWithoutTheSystem)
{
    CAnsweringWnd wnd;
    ASSERT_TRUE(CreateHidden(wnd));
    SystemCallCount calls;
    ASSERT_TRUE(calls.Installed());

    EXPECT_EQ(5, SendComponentMessage(wnd.m_hWnd, WM_TEST_ASK, 2, 3));
    EXPECT_EQ(::GetCurrentThreadId(), wnd.m_answeredOn);
    EXPECT_EQ(WM_TEST_ASK, wnd.m_currentMessage); // the handler sees its message as under the system's call
    EXPECT_EQ(0, calls.Of(WM_TEST_ASK));

    // The system's own and the registered messages still take the system's way, and the hook sees them.
    EXPECT_EQ(7, SendComponentMessage(wnd.m_hWnd, WM_TEST_REGISTERED_ASK, 3, 4));
    EXPECT_EQ(1, calls.Of(WM_TEST_REGISTERED_ASK));
    SendComponentMessage(wnd.m_hWnd, WM_NULL, 0, 0);
    EXPECT_EQ(1, calls.Of(WM_NULL));
    EXPECT_EQ(5, ::SendMessageA(wnd.m_hWnd, WM_TEST_ASK, 2, 3));
    EXPECT_EQ(1, calls.Of(WM_TEST_ASK));
}

TEST(ComponentMessage, OtherWindowsGetTheSystemsCall)
{
    // A window without a framework object answers through its own procedure.
    HWND plain = CreateTestWindow("ComponentMessagePlain", DoublingProcedure, HWND_MESSAGE, 0);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(42, SendComponentMessage(plain, WM_TEST_ASK, 21, 0));
    ::DestroyWindow(plain);
    EXPECT_EQ(0, SendComponentMessage(plain, WM_TEST_ASK, 21, 0)); // gone: the system answers 0
    EXPECT_EQ(0, SendComponentMessage(nullptr, WM_TEST_ASK, 21, 0));

    // A framework window of another thread answers on its own thread.
    OtherThreadWindow other;
    HANDLE thread = ::CreateThread(nullptr, 0, OtherThreadWindow::Run, &other, 0, &other.threadId);
    ASSERT_NE(nullptr, thread);
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(other.ready, 10000));
    ASSERT_NE(nullptr, other.wnd.m_hWnd);
    EXPECT_EQ(9, SendComponentMessage(other.wnd.m_hWnd, WM_TEST_ASK, 4, 5));
    EXPECT_EQ(other.threadId, other.wnd.m_answeredOn);
    ::PostThreadMessageA(other.threadId, WM_QUIT, 0, 0);
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 10000));
    ::CloseHandle(thread);
    ::CloseHandle(other.ready);
}
