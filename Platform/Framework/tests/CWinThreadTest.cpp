// Threads and the application object: worker functions, thread message maps on a thread's own
// loop, suspended starts, self-deleting thread objects, window messages on a worker's loop,
// sends from a worker to the main thread's windows, and AfxWinMain running an application.
#include "CWinApp.h"
#include "CWnd.h"
#include "MessagePump.h"
#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <vector>

namespace
{
const UINT WM_TEST_RECORD = WM_APP + 1;
const UINT WM_TEST_QUIT = WM_APP + 2;
const UINT WM_TEST_WINDOW = WM_APP + 3;

DWORD WaitAndExitCode(HANDLE hThread)
{
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(hThread, 5000));
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeThread(hThread, &code);
    return code;
}

struct WorkerSeen
{
    LPVOID param = nullptr;
    DWORD threadId = 0;
    CWinThread* current = nullptr;
};

UINT RecordingWorker(LPVOID pParam)
{
    WorkerSeen* pSeen = static_cast<WorkerSeen*>(pParam);
    pSeen->param = pParam;
    pSeen->threadId = ::GetCurrentThreadId();
    pSeen->current = AfxGetThread();
    return 17;
}
} // namespace

TEST(CWinThread, AWorkerFunctionRunsOnItsOwnThreadAtTheGivenPriority)
{
    WorkerSeen seen;
    CWinThread* pThread = AfxBeginThread(RecordingWorker, &seen, THREAD_PRIORITY_LOWEST, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(pThread != nullptr);
    pThread->m_bAutoDelete = FALSE;
    EXPECT_EQ(THREAD_PRIORITY_LOWEST, pThread->GetThreadPriority());
    EXPECT_EQ(nullptr, seen.param); // held until resumed
    pThread->ResumeThread();
    EXPECT_EQ(17u, WaitAndExitCode(pThread->m_hThread));
    EXPECT_EQ(&seen, seen.param);
    EXPECT_EQ(pThread->m_nThreadID, seen.threadId);
    EXPECT_NE(::GetCurrentThreadId(), seen.threadId);
    EXPECT_EQ(pThread, seen.current);
    delete pThread;
    EXPECT_EQ(nullptr, AfxBeginThread(static_cast<AFX_THREADPROC>(nullptr), nullptr));
}

namespace
{
// A thread class whose base map handles the quit request: maps chain for threads too.
class CBaseTestThread : public CWinThread
{
protected:
    afx_msg void OnQuitRequest(WPARAM wParam, LPARAM) { ::PostQuitMessage(static_cast<int>(wParam)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTestThread, CWinThread)
ON_THREAD_MESSAGE(WM_TEST_QUIT, OnQuitRequest)
END_MESSAGE_MAP()

class CTestThread : public CBaseTestThread
{
    DECLARE_DYNCREATE(CTestThread)
public:
    std::vector<std::string> m_records; // read after the thread ended
    bool m_ranLoop = false;

protected:
    BOOL InitInstance() override { return TRUE; }
    int Run() override
    {
        m_ranLoop = true;
        return CBaseTestThread::Run();
    }
    afx_msg void OnRecord(WPARAM wParam, LPARAM lParam)
    {
        m_records.push_back(std::to_string(wParam) + "," + std::to_string(lParam) + "," +
                            std::to_string(::GetCurrentThreadId() == m_nThreadID));
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CTestThread, CWinThread)

BEGIN_MESSAGE_MAP(CTestThread, CBaseTestThread)
ON_THREAD_MESSAGE(WM_TEST_RECORD, OnRecord)
END_MESSAGE_MAP()
} // namespace

TEST(CWinThread, ThreadMessagesReachTheThreadsMapOnItsOwnLoop)
{
    CWinThread* pThread =
        AfxBeginThread(RUNTIME_CLASS(CTestThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(pThread != nullptr);
    pThread->m_bAutoDelete = FALSE;
    // Posted while the thread is still suspended, before it has a queue: held, nothing is lost.
    EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_RECORD, 1, 2));
    pThread->ResumeThread();
    EXPECT_TRUE(pThread->PostThreadMessage(WM_APP + 50, 0, 0)); // no handler: ignored
    EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_RECORD, 3, -4));
    EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_QUIT, 9, 0));
    EXPECT_EQ(9u, WaitAndExitCode(pThread->m_hThread)); // WM_QUIT's code through ExitInstance

    CTestThread* pTestThread = static_cast<CTestThread*>(pThread);
    EXPECT_TRUE(pTestThread->m_ranLoop);
    EXPECT_EQ((std::vector<std::string>{"1,2,1", "3,-4,1"}), pTestThread->m_records);
    delete pThread;
}

TEST(CWinThread, ANotRuntimeCreatableOrForeignClassStartsNothing)
{
    EXPECT_EQ(nullptr, AfxBeginThread(RUNTIME_CLASS(CWinThread))); // not creatable by class
    EXPECT_EQ(nullptr, AfxBeginThread(RUNTIME_CLASS(CWnd)));       // no thread class
}

namespace
{
std::atomic<bool> s_refusingThreadDeleted{false};
std::atomic<bool> s_refusingThreadRan{false};

// Refuses to start: ExitInstance gives the exit code, and the object deletes itself.
class CRefusingThread : public CWinThread
{
    DECLARE_DYNCREATE(CRefusingThread)
public:
    ~CRefusingThread() override { s_refusingThreadDeleted = true; }

protected:
    BOOL InitInstance() override { return FALSE; }
    int Run() override
    {
        s_refusingThreadRan = true;
        return 0;
    }
    int ExitInstance() override { return 5; }
};

IMPLEMENT_DYNCREATE(CRefusingThread, CWinThread)
} // namespace

TEST(CWinThread, AFailedInitInstanceEndsTheThreadAndDeletesItsObject)
{
    CWinThread* pThread =
        AfxBeginThread(RUNTIME_CLASS(CRefusingThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(pThread != nullptr);
    HANDLE hThread = nullptr;
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread,
                                  0, FALSE, DUPLICATE_SAME_ACCESS));
    pThread->ResumeThread();
    EXPECT_EQ(5u, WaitAndExitCode(hThread));
    ::CloseHandle(hThread);
    EXPECT_TRUE(s_refusingThreadDeleted);
    EXPECT_FALSE(s_refusingThreadRan);
}

namespace
{
std::atomic<HWND> s_workerWindow{nullptr};
std::atomic<DWORD> s_workerWindowThread{0};
std::atomic<int> s_workerPreTranslated{0};

class CWorkerWnd : public CWnd
{
protected:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_TEST_WINDOW)
            ++s_workerPreTranslated;
        return pMsg->message == WM_TEST_WINDOW && pMsg->wParam == 0; // takes the first one
    }
    afx_msg LRESULT OnTestWindow(WPARAM, LPARAM)
    {
        s_workerWindowThread = ::GetCurrentThreadId();
        return 0;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWorkerWnd, CWnd)
ON_MESSAGE(WM_TEST_WINDOW, OnTestWindow)
END_MESSAGE_MAP()

// A user-interface thread: its main window's messages run on its loop, and closing the window
// ends the loop.
class CWindowThread : public CWinThread
{
    DECLARE_DYNCREATE(CWindowThread)
protected:
    BOOL InitInstance() override
    {
        CWnd* pWnd = new CWorkerWnd;
        if (!pWnd->CreateEx(0, nullptr, "worker", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr))
            return FALSE;
        m_pMainWnd = pWnd;
        s_workerWindow = pWnd->m_hWnd;
        return TRUE;
    }
};

IMPLEMENT_DYNCREATE(CWindowThread, CWinThread)
} // namespace

TEST(CWinThread, AWorkersWindowRunsOnItsLoopAndClosingItEndsTheLoop)
{
    CWinThread* pThread =
        AfxBeginThread(RUNTIME_CLASS(CWindowThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(pThread != nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    DWORD start = ::GetTickCount();
    while (s_workerWindow == nullptr && ::GetTickCount() - start < 3000)
        ::Sleep(5);
    HWND hWnd = s_workerWindow;
    ASSERT_TRUE(hWnd != nullptr);

    ::PostMessageA(hWnd, WM_TEST_WINDOW, 0, 0); // taken by PreTranslateMessage
    ::PostMessageA(hWnd, WM_TEST_WINDOW, 1, 0);
    ::PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, WaitAndExitCode(pThread->m_hThread));
    EXPECT_EQ(2, s_workerPreTranslated);
    EXPECT_EQ(pThread->m_nThreadID, s_workerWindowThread);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(nullptr, pThread->m_pMainWnd);
    delete pThread;
}

namespace
{
// The events of one idle test in their order, written on the worker's thread.
std::vector<std::string> s_idleEvents;
std::atomic<bool> s_idlePainted{false};
std::atomic<HWND> s_idleWindow{nullptr};

class CIdlePaintWnd : public CWnd
{
protected:
    afx_msg void OnPaint()
    {
        PAINTSTRUCT paint;
        ::BeginPaint(m_hWnd, &paint);
        ::EndPaint(m_hWnd, &paint);
        s_idleEvents.push_back("paint");
        s_idlePainted = true;
    }
    afx_msg LRESULT OnRecord(WPARAM, LPARAM)
    {
        s_idleEvents.push_back("message");
        return 0;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdlePaintWnd, CWnd)
ON_WM_PAINT()
ON_MESSAGE(WM_TEST_RECORD, OnRecord)
END_MESSAGE_MAP()

// Its first idle pass changes what its window shows, as a bar's state update does; the second ends
// the loop.
class CIdlePaintThread : public CWinThread
{
    DECLARE_DYNCREATE(CIdlePaintThread)
protected:
    BOOL InitInstance() override
    {
        CWnd* pWnd = new CIdlePaintWnd;
        if (!pWnd->CreateEx(0, nullptr, "idle", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr))
            return FALSE;
        ::ValidateRect(pWnd->m_hWnd, nullptr);
        m_pMainWnd = pWnd;
        s_idleWindow = pWnd->m_hWnd;
        return TRUE;
    }
    BOOL OnIdle(LONG lCount) override
    {
        CWinThread::OnIdle(lCount);
        s_idleEvents.push_back("idle");
        if (s_idleEvents.size() == 1)
            ::InvalidateRect(m_pMainWnd->m_hWnd, nullptr, FALSE);
        else
            ::PostQuitMessage(0);
        return FALSE;
    }
};

IMPLEMENT_DYNCREATE(CIdlePaintThread, CWinThread)
} // namespace

// A paint brings the window up to date after an idle pass: the loop waits for the next message
// before it runs another pass, instead of a pass and a paint taking turns for ever.
TEST(CWinThread, APaintStartsNoIdlePassAMessageDoes)
{
    s_idleEvents.clear();
    CWinThread* pThread =
        AfxBeginThread(RUNTIME_CLASS(CIdlePaintThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(pThread != nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    const DWORD start = ::GetTickCount();
    while (!s_idlePainted && ::GetTickCount() - start < 3000)
        ::Sleep(2);
    ASSERT_TRUE(s_idlePainted);
    // A loop that ran a pass after the paint would do so at once: a moment is time enough to see it.
    ::Sleep(20);
    ::PostMessageA(s_idleWindow, WM_TEST_RECORD, 0, 0);
    EXPECT_EQ(0u, WaitAndExitCode(pThread->m_hThread));
    EXPECT_EQ((std::vector<std::string>{"idle", "paint", "message", "idle"}), s_idleEvents);
    delete pThread;
}

namespace
{
class CTickWnd : public CWnd
{
public:
    std::atomic<int> m_ticks{0};
    std::atomic<DWORD> m_handlerThread{0};

protected:
    afx_msg LRESULT OnTick(WPARAM, LPARAM)
    {
        m_handlerThread = ::GetCurrentThreadId();
        return ++m_ticks;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTickWnd, CWnd)
ON_MESSAGE(WM_TEST_RECORD, OnTick)
END_MESSAGE_MAP()

struct TickRequest
{
    HWND hWnd;
    LRESULT lastAnswer;
};

UINT SendTicks(LPVOID pParam)
{
    TickRequest* pRequest = static_cast<TickRequest*>(pParam);
    for (int i = 0; i < 3; ++i)
        pRequest->lastAnswer = ::SendMessageA(pRequest->hWnd, WM_TEST_RECORD, 0, 0);
    return 0;
}
} // namespace

TEST(CWinThread, SendsFromAWorkerRunOnTheWindowsThreadAndAnswer)
{
    CTickWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "tick", WS_CHILD, RECT{0, 0, 0, 0}, CWnd::GetDesktopWindow(), 1));
    TickRequest request = {wnd.m_hWnd, 0};
    CWinThread* pThread = AfxBeginThread(SendTicks, &request, THREAD_PRIORITY_LOWEST, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(pThread != nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    EXPECT_TRUE(PumpUntil([&] { return ::WaitForSingleObject(pThread->m_hThread, 0) == WAIT_OBJECT_0; }));
    EXPECT_EQ(3, wnd.m_ticks);
    EXPECT_EQ(3, request.lastAnswer);
    EXPECT_EQ(::GetCurrentThreadId(), wnd.m_handlerThread);
    delete pThread;
}

namespace
{
const UINT WM_TEST_APP_START = WM_APP + 20;

// An application as the program defines one: InitInstance makes the main window and posts
// itself a thread message; that handler closes the main window, which ends Run.
class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp("Test Application") {}
    BOOL m_initResult = TRUE;
    std::string m_cmdLineSeen;
    bool m_startHandled = false;
    bool m_mainWndWasCurrent = false;
    bool m_threadWasApp = false;

protected:
    BOOL InitInstance() override
    {
        m_cmdLineSeen = m_lpCmdLine;
        m_threadWasApp = AfxGetThread() == this && AfxGetApp() == this;
        CWnd* pMainWnd = new CMainWnd;
        if (!pMainWnd->CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr))
            return FALSE;
        m_pMainWnd = pMainWnd;
        PostThreadMessage(WM_TEST_APP_START, 0, 0);
        return m_initResult;
    }
    int ExitInstance() override { return CWinApp::ExitInstance() + 40; }
    afx_msg void OnStart(WPARAM, LPARAM)
    {
        m_startHandled = true;
        m_mainWndWasCurrent = AfxGetMainWnd() == m_pMainWnd && m_pMainWnd != nullptr;
        m_pMainWnd->PostMessage(WM_CLOSE);
    }
    DECLARE_MESSAGE_MAP()

private:
    class CMainWnd : public CWnd
    {
        void PostNcDestroy() override { delete this; }
    };
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_THREAD_MESSAGE(WM_TEST_APP_START, OnStart)
END_MESSAGE_MAP()
} // namespace

TEST(CWinApp, WinMainRunsTheApplicationUntilItsMainWindowCloses)
{
    char cmdLine[] = "project.vqp /SHOW:True";
    {
        CTestApp app;
        EXPECT_STREQ("Test Application", app.m_pszAppName);
        EXPECT_EQ(40, AfxWinMain(::GetModuleHandleA(nullptr), nullptr, cmdLine, SW_SHOW));
        EXPECT_EQ(cmdLine, app.m_cmdLineSeen);
        EXPECT_EQ(SW_SHOW, app.m_nCmdShow);
        EXPECT_TRUE(app.m_threadWasApp);
        EXPECT_TRUE(app.m_startHandled);
        EXPECT_TRUE(app.m_mainWndWasCurrent);
        EXPECT_EQ(nullptr, app.m_pMainWnd);
        EXPECT_EQ(nullptr, AfxGetMainWnd());
    }
    EXPECT_EQ(nullptr, AfxGetApp());
    EXPECT_EQ(-1, AfxWinMain(::GetModuleHandleA(nullptr), nullptr, cmdLine, SW_SHOW)); // no application
}

TEST(CWinApp, AFailedInitInstanceDestroysTheMainWindowAndSkipsTheLoop)
{
    CTestApp app;
    app.m_initResult = FALSE;
    char cmdLine[] = "";
    EXPECT_EQ(40, AfxWinMain(::GetModuleHandleA(nullptr), nullptr, cmdLine, SW_HIDE));
    EXPECT_FALSE(app.m_startHandled);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    // Drop what the ended start left in the queue (the start message, the main window's quit).
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}

TEST(CWinApp, OnlyTheFirstObjectIsTheApplicationAndItsNameDefaultsToTheProgram)
{
    CWinApp first;
    CWinApp second("Second");
    EXPECT_EQ(&first, AfxGetApp());
    EXPECT_STREQ("FrameworkTests", first.m_pszAppName);
    first.SetRegistryKey("Korvane");
    EXPECT_STREQ("Korvane", first.m_pszRegistryKey);
    EXPECT_STREQ("FrameworkTests", first.m_pszProfileName);
}

// The print setup's dialog answered by the test: a chosen printer comes back in new blocks.
class CPrintSetupApp : public CWinApp
{
public:
    CPrintSetupApp() : CWinApp("Print Setup") {}
    INT_PTR DoPrintDialog(PRINTDLGA& dialog) override
    {
        m_shown.push_back(dialog);
        if (m_answer == IDOK)
        {
            dialog.hDevMode = ::GlobalAlloc(GMEM_MOVEABLE, 16);
            dialog.hDevNames = ::GlobalAlloc(GMEM_MOVEABLE, 16);
        }
        return m_answer;
    }
    std::vector<PRINTDLGA> m_shown;
    INT_PTR m_answer = IDOK;
};

TEST(CWinApp, PrintSetupKeepsTheChosenPrinterForTheNextTime)
{
    CPrintSetupApp app;
    app.OnFilePrintSetup();
    ASSERT_EQ(1u, app.m_shown.size());
    EXPECT_EQ(static_cast<DWORD>(PD_PRINTSETUP), app.m_shown[0].Flags & PD_PRINTSETUP);
    EXPECT_EQ(nullptr, app.m_shown[0].hDevMode);
    HGLOBAL chosenMode = app.m_hDevMode;
    HGLOBAL chosenNames = app.m_hDevNames;
    EXPECT_NE(nullptr, chosenMode);
    EXPECT_NE(nullptr, chosenNames);

    app.m_answer = IDCANCEL;
    app.OnFilePrintSetup();
    ASSERT_EQ(2u, app.m_shown.size());
    EXPECT_EQ(chosenMode, app.m_shown[1].hDevMode); // the dialog starts from the kept printer
    EXPECT_EQ(chosenNames, app.m_shown[1].hDevNames);
    EXPECT_EQ(chosenMode, app.m_hDevMode); // a cancelled setup keeps it
}

namespace
{
// The loader lock, which a new thread needs before it runs any code: held, it keeps a thread just
// started from making its message queue.
class CLoaderLockHold
{
public:
    CLoaderLockHold()
    {
        auto lock = reinterpret_cast<LONG(WINAPI*)(ULONG, ULONG*, ULONG_PTR*)>(
            ::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "LdrLockLoaderLock"));
        m_unlock = reinterpret_cast<LONG(WINAPI*)(ULONG, ULONG_PTR)>(
            ::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "LdrUnlockLoaderLock"));
        m_held = lock != nullptr && m_unlock != nullptr && lock(0, nullptr, &m_cookie) == 0;
    }
    ~CLoaderLockHold() { Release(); }
    CLoaderLockHold(const CLoaderLockHold&) = delete;
    CLoaderLockHold& operator=(const CLoaderLockHold&) = delete;
    bool IsHeld() const { return m_held; }
    void Release()
    {
        if (m_held)
            m_unlock(0, m_cookie);
        m_held = false;
    }

private:
    LONG(WINAPI* m_unlock)(ULONG, ULONG_PTR) = nullptr;
    ULONG_PTR m_cookie = 0;
    bool m_held = false;
};

std::vector<std::string> ExpectedRecords(int first, int count)
{
    std::vector<std::string> records;
    for (int i = first; i < first + count; ++i)
        records.push_back(std::to_string(i) + "," + std::to_string(-i) + ",1");
    return records;
}
} // namespace

// The start does not wait for the thread to make its queue: what is posted before it has one is held
// and reaches it first, in order, followed by what is posted once it runs.
TEST(CWinThread, AStartDoesNotWaitForTheThreadAndPostsBeforeItsQueueArriveInOrder)
{
    CLoaderLockHold loaderLock;
    ASSERT_TRUE(loaderLock.IsHeld());
    CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(CTestThread)); // returns although the thread cannot run
    ASSERT_TRUE(pThread != nullptr);
    pThread->m_bAutoDelete = FALSE;
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_RECORD, i, -i));
    CTestThread* pTestThread = static_cast<CTestThread*>(pThread);
    EXPECT_FALSE(pTestThread->m_ranLoop); // still not started: those posts were held
    loaderLock.Release();
    for (int i = 50; i < 100; ++i)
        EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_RECORD, i, -i));
    EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_QUIT, 3, 0));
    EXPECT_EQ(3u, WaitAndExitCode(pThread->m_hThread));
    EXPECT_EQ(ExpectedRecords(0, 100), pTestThread->m_records);
    delete pThread;
}

// Posting at once from another thread races the thread's own start; every message arrives, in order.
TEST(CWinThread, AThreadPostedToAtOnceReceivesEveryMessageInOrder)
{
    for (int round = 0; round < 5; ++round)
    {
        CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(CTestThread));
        ASSERT_TRUE(pThread != nullptr);
        pThread->m_bAutoDelete = FALSE;
        for (int i = 0; i < 200; ++i)
            EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_RECORD, i, -i));
        EXPECT_TRUE(pThread->PostThreadMessage(WM_TEST_QUIT, 0, 0));
        EXPECT_EQ(0u, WaitAndExitCode(pThread->m_hThread));
        EXPECT_EQ(ExpectedRecords(0, 200), static_cast<CTestThread*>(pThread)->m_records);
        delete pThread;
    }
}
