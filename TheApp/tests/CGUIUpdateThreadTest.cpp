// The GUI update thread against windows in SLOT_CORE and SLOT_ONLINE of a slot table of the test:
// the ticks arrive about a second apart on the windows' own thread, the core's without an online
// window, and nothing reaches a slot while it is empty.
#include "CGUIUpdateThread.h"
#include "Contracts/GuiTick/GuiTickMessages.h"
#include "SlotTableProcess.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
class CTickWnd : public CWnd
{
public:
    CTickWnd() { CreateEx(0, nullptr, "Ticks", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr); }
    std::vector<DWORD> m_ticks;
    bool m_onOwnThread = true;

protected:
    afx_msg LRESULT OnTick(WPARAM, LPARAM)
    {
        m_ticks.push_back(::GetTickCount());
        m_onOwnThread =
            m_onOwnThread && ::GetWindowThreadProcessId(m_hWnd, nullptr) == ::GetCurrentThreadId();
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTickWnd, CWnd)
ON_MESSAGE(WM_CORE_GUI_TICK, OnTick)
ON_MESSAGE(WM_ONLINE_GUI_TICK, OnTick)
END_MESSAGE_MAP()

// Runs this thread's messages, the ticks sent from the update thread among them.
template <typename Condition> bool PumpUntil(Condition done, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    while (!done())
    {
        if (::GetTickCount() - start > timeoutMs)
            return false;
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
} // namespace

TEST(CGUIUpdateThread, TicksTheCoreEverySecondAndTheOnlineWindowOnlyWhileItIsThere)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    CTickWnd core;
    CTickWnd online;
    process.Table().RegisterSlot(SLOT_CORE, core.GetSafeHwnd());

    CWinThread* thread = AfxBeginThread(RUNTIME_CLASS(CGUIUpdateThread), THREAD_PRIORITY_LOWEST);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->m_bAutoDelete);
    EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_LOWEST);
    HANDLE threadHandle = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), thread->m_hThread, ::GetCurrentProcess(), &threadHandle,
                      SYNCHRONIZE, FALSE, 0);
    const DWORD threadId = thread->m_nThreadID;

    // No online window yet: the core is ticked all the same.
    ASSERT_TRUE(PumpUntil([&] { return core.m_ticks.size() >= 1; }, 2000));
    process.Table().RegisterSlot(SLOT_ONLINE, online.GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return core.m_ticks.size() >= 3; }, 4000));
    EXPECT_GE(online.m_ticks.size(), 1u);

    // A core being replaced: its slot is empty, so it hears nothing while the online window goes on.
    process.Table().UnregisterSlot(core.GetSafeHwnd());
    const size_t coreTicks = core.m_ticks.size();
    const size_t onlineTicks = online.m_ticks.size();
    ASSERT_TRUE(PumpUntil([&] { return online.m_ticks.size() >= onlineTicks + 2; }, 4000));
    EXPECT_EQ(core.m_ticks.size(), coreTicks);

    for (size_t i = 1; i < core.m_ticks.size(); ++i)
    {
        DWORD gap = core.m_ticks[i] - core.m_ticks[i - 1];
        EXPECT_GE(gap, 950u) << "tick " << i;
        EXPECT_LE(gap, 1500u) << "tick " << i;
    }
    EXPECT_TRUE(core.m_onOwnThread);
    EXPECT_TRUE(online.m_onOwnThread);

    // The program never stops it; the test does, so that later tests' slots hear nothing.
    ::PostThreadMessageA(threadId, WM_QUIT, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return ::WaitForSingleObject(threadHandle, 0) == WAIT_OBJECT_0; }, 3000));
    ::CloseHandle(threadHandle);
}
