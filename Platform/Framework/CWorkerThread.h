// A worker thread that stops on request: its function waits on the stop request where it would
// sleep, so a stop is seen within one wait, and it is never killed from outside. The owner's stop
// (and the destructor) waits for the thread while handling the messages that other threads send to
// the owner's windows, so a worker inside a SendMessage to one of them is answered and can end.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

class FRAMEWORK_API CWorkerThread
{
public:
    typedef UINT (*AFX_WORKERPROC)(CWorkerThread& thread, LPVOID pParam);

    CWorkerThread();
    ~CWorkerThread(); // stops and joins a thread still running
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // Starts the function on a new thread; FALSE when one runs already or it cannot be made.
    BOOL Start(AFX_WORKERPROC pfnProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL);
    // For the thread: waits up to the time for the stop request; TRUE once it is made.
    BOOL WaitForStop(DWORD dwMilliseconds) const;
    BOOL IsStopRequested() const;
    // For the owner: asks the thread to stop and waits until it has ended, sent messages handled.
    void StopAndJoin();
    BOOL IsRunning() const;

private:
    static unsigned __stdcall Entry(void* pThread);

    HANDLE m_hStop;
    HANDLE m_hThread = nullptr;
    AFX_WORKERPROC m_pfnProc = nullptr;
    LPVOID m_pParam = nullptr;
};

// Waits for the handle up to the time, handling meanwhile the messages other threads send to this
// thread's windows (posted messages stay queued); answers as WaitForSingleObject does.
FRAMEWORK_API DWORD AfxWaitHandlingSentMessages(HANDLE hObject, DWORD dwMilliseconds);
