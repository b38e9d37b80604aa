// The stoppable worker thread: a stop ends a long wait of the thread, and the owner's stop waits
// while answering the messages the thread sends to the owner's windows.
#include <gtest/gtest.h>

#include "CWorkerThread.h"

namespace
{
struct SendingWork
{
    HWND window;
    int answered = 0;
    BOOL stoppedInWait = FALSE;
};

LRESULT CALLBACK AnswerFortyTwo(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_USER ? 42 : ::DefWindowProcA(hWnd, message, wParam, lParam);
}

// Sends to the owner's window until told to stop; each wait between sends is a minute long.
UINT SendUntilStopped(CWorkerThread& thread, LPVOID pParam)
{
    auto* work = static_cast<SendingWork*>(pParam);
    while (!thread.IsStopRequested())
    {
        if (::SendMessageA(work->window, WM_USER, 0, 0) == 42)
            ++work->answered;
        work->stoppedInWait = thread.WaitForStop(work->answered >= 3 ? 60000 : 0);
    }
    ::SendMessageA(work->window, WM_USER, 0, 0); // one more on the way out: the owner is joining
    return 0;
}
} // namespace

TEST(CWorkerThread, StopEndsALongWaitAndTheJoinAnswersSentMessages)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = AnswerFortyTwo;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "WorkerThreadTestWindow";
    ::RegisterClassA(&windowClass);
    HWND window = ::CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    SendingWork work;
    work.window = window;
    {
        CWorkerThread thread;
        ASSERT_TRUE(thread.Start(&SendUntilStopped, &work));
        EXPECT_FALSE(thread.Start(&SendUntilStopped, &work)) << "one thread at a time";
        while (work.answered < 3)
            AfxWaitHandlingSentMessages(::GetCurrentThread(), 10); // answers the thread's sends
        thread.StopAndJoin();
        EXPECT_FALSE(thread.IsRunning());
        EXPECT_TRUE(work.stoppedInWait) << "the minute's wait ended with the stop";
    }
    EXPECT_GE(work.answered, 3);
    ::DestroyWindow(window);
}
