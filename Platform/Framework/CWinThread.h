// A thread of the process with its own message loop and message map: thread messages (posted
// with no window) go to its ON_THREAD_MESSAGE handlers, window messages through
// PreTranslateMessage and DispatchMessage. AfxBeginThread starts a worker from a controlling
// function or a user-interface thread from a run-time class without waiting for it to run:
// PostThreadMessage works at once, holding what arrives before the thread has made its message
// queue; the thread hands the held messages to its queue, in order, before running any of its code.
#pragma once
#include "CCmdTarget.h"
#include <atomic>
#include <vector>

class CWnd;

// Sent to the main window when the thread's queue runs empty: its bars update their items' states.
#define WM_IDLEUPDATECMDUI 0x0363

typedef UINT (*AFX_THREADPROC)(LPVOID);

class FRAMEWORK_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    // construction
    CWinThread(); // a thread of a derived class, which overrides InitInstance
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override; // closes the thread handle
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Starts the thread; with CREATE_SUSPENDED it waits for ResumeThread before running at all.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                      LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

    // attributes
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    CWnd* m_pMainWnd = nullptr; // its destruction ends the thread's message loop
    BOOL m_bAutoDelete = TRUE;  // the object deletes itself when its thread ends

    // operations
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    int GetThreadPriority() const { return ::GetThreadPriority(m_hThread); }
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }

    // overridables
    virtual BOOL InitInstance();      // FALSE ends the thread (through ExitInstance) without a loop
    virtual int Run();                // the message loop, until WM_QUIT; answers ExitInstance
    virtual int ExitInstance();       // the thread's exit code: WM_QUIT's wParam by default
    // TRUE asks for more idle time. The first call of an idle time asks the main window and the tool
    // bars among its descendants to update their command states (WM_IDLEUPDATECMDUI); every call
    // frees the temporary wrappers.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // FALSE for a message after which the states need no new idle pass: a paint, the caret's blink
    // timer, a mouse move that stayed where the last one was.
    BOOL IsIdleMessage(const MSG& message);

protected:
    MSG m_msgCur = {}; // the message the loop handles, WM_QUIT after it ends
    // The last mouse move the loop saw, so that a repeated one does not ask for an idle pass.
    POINT m_lastMousePoint = {-1, -1};
    UINT m_lastMouseMessage = 0;

    DECLARE_MESSAGE_MAP()

private:
    static unsigned __stdcall ThreadEntry(void* pThread);
    BOOL HoldEarlyPost(UINT message, WPARAM wParam, LPARAM lParam);
    void MakeQueueAndReleaseHeldPosts();
    BOOL DispatchThreadMessage(MSG* pMsg);
    UINT RunThread();

    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
    // Set from the start until the thread has made its queue; m_heldPosts is guarded by m_heldLock.
    std::atomic<bool> m_bHoldingPosts{false};
    SRWLOCK m_heldLock = SRWLOCK_INIT;
    std::vector<MSG> m_heldPosts;
};

// The thread object of the calling thread (the application object on the main thread), or null.
FRAMEWORK_API CWinThread* AfxGetThread();

FRAMEWORK_API CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                                         int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                                         DWORD dwCreateFlags = 0,
                                         LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
// Creates the thread object by its run-time class, which must derive from CWinThread.
FRAMEWORK_API CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                         UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                         LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
