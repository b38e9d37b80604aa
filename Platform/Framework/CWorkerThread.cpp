#include "CWorkerThread.h"

#include <process.h>

DWORD AfxWaitHandlingSentMessages(HANDLE hObject, DWORD dwMilliseconds)
{
    const DWORD start = ::GetTickCount();
    for (;;)
    {
        DWORD remaining = INFINITE;
        if (dwMilliseconds != INFINITE)
        {
            const DWORD elapsed = ::GetTickCount() - start;
            remaining = elapsed >= dwMilliseconds ? 0 : dwMilliseconds - elapsed;
        }
        const DWORD result = ::MsgWaitForMultipleObjects(1, &hObject, FALSE, remaining, QS_SENDMESSAGE);
        if (result != WAIT_OBJECT_0 + 1)
            return result;
        // Peeking delivers the sent messages; nothing is taken from the queue.
        MSG msg;
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

CWorkerThread::CWorkerThread() : m_hStop(::CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
}

CWorkerThread::~CWorkerThread()
{
    StopAndJoin();
    if (m_hStop != nullptr)
        ::CloseHandle(m_hStop);
}

BOOL CWorkerThread::Start(AFX_WORKERPROC pfnProc, LPVOID pParam, int nPriority)
{
    if (m_hThread != nullptr || pfnProc == nullptr || m_hStop == nullptr)
        return FALSE;
    ::ResetEvent(m_hStop);
    m_pfnProc = pfnProc;
    m_pParam = pParam;
    unsigned id = 0;
    m_hThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &Entry, this, CREATE_SUSPENDED, &id));
    if (m_hThread == nullptr)
        return FALSE;
    ::SetThreadPriority(m_hThread, nPriority);
    ::ResumeThread(m_hThread);
    return TRUE;
}

unsigned __stdcall CWorkerThread::Entry(void* pThread)
{
    auto* self = static_cast<CWorkerThread*>(pThread);
    return self->m_pfnProc(*self, self->m_pParam);
}

BOOL CWorkerThread::WaitForStop(DWORD dwMilliseconds) const
{
    return ::WaitForSingleObject(m_hStop, dwMilliseconds) == WAIT_OBJECT_0;
}

BOOL CWorkerThread::IsStopRequested() const
{
    return WaitForStop(0);
}

void CWorkerThread::StopAndJoin()
{
    if (m_hThread == nullptr)
        return;
    ::SetEvent(m_hStop);
    AfxWaitHandlingSentMessages(m_hThread, INFINITE);
    ::CloseHandle(m_hThread);
    m_hThread = nullptr;
}

BOOL CWorkerThread::IsRunning() const
{
    return m_hThread != nullptr && ::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}
