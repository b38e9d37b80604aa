#include "CWinThread.h"

#include "CToolBar.h"
#include "CWinApp.h"
#include "CWnd.h"
#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

namespace
{
thread_local CWinThread* t_pThread = nullptr;

// Handed to a new thread, which signals hReady once its message queue exists and then waits
// for hGo; the creator's stack holds it only until hReady.
struct ThreadStartup
{
    CWinThread* pThread;
    HANDLE hReady;
    HANDLE hGo; // closed by the new thread
};
} // namespace

CWinThread* AfxGetThread()
{
    if (t_pThread != nullptr)
        return t_pThread;
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_nThreadID == ::GetCurrentThreadId())
        return pApp;
    return nullptr;
}

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread != nullptr)
        ::CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (m_hThread != nullptr)
        return FALSE;
    ThreadStartup startup = {this, ::CreateEventA(nullptr, TRUE, FALSE, nullptr),
                             ::CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    unsigned threadId = 0;
    HANDLE hThread = nullptr;
    if (startup.hReady != nullptr && startup.hGo != nullptr)
        hThread = reinterpret_cast<HANDLE>(
            _beginthreadex(lpSecurityAttrs, nStackSize, ThreadEntry, &startup, CREATE_SUSPENDED, &threadId));
    if (hThread == nullptr)
    {
        if (startup.hReady != nullptr)
            ::CloseHandle(startup.hReady);
        if (startup.hGo != nullptr)
            ::CloseHandle(startup.hGo);
        return FALSE;
    }
    m_hThread = hThread;
    m_nThreadID = threadId;
    ::ResumeThread(hThread);
    ::WaitForSingleObject(startup.hReady, INFINITE);
    ::CloseHandle(startup.hReady);
    // A suspended start stops the thread before it runs any code of ours, its queue made.
    if (dwCreateFlags & CREATE_SUSPENDED)
        ::SuspendThread(hThread);
    ::SetEvent(startup.hGo);
    return TRUE;
}

unsigned __stdcall CWinThread::ThreadEntry(void* pStartup)
{
    ThreadStartup* pStart = static_cast<ThreadStartup*>(pStartup);
    CWinThread* pThread = pStart->pThread;
    HANDLE hGo = pStart->hGo;
    t_pThread = pThread;
    MSG msg;
    ::PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE); // makes the message queue
    ::SetEvent(pStart->hReady);
    ::WaitForSingleObject(hGo, INFINITE);
    ::CloseHandle(hGo);
    return pThread->RunThread();
}

UINT CWinThread::RunThread()
{
    UINT nResult;
    if (m_pfnThreadProc != nullptr)
        nResult = m_pfnThreadProc(m_pThreadParams);
    else if (!InitInstance())
        nResult = static_cast<UINT>(ExitInstance());
    else
        nResult = static_cast<UINT>(Run());
    CWnd::DeleteTempMap();
    t_pThread = nullptr;
    if (m_bAutoDelete)
        delete this;
    return nResult;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_nThreadID != 0 && ::PostThreadMessageA(m_nThreadID, message, wParam, lParam);
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;)
    {
        while (bIdle && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        BOOL bGot = ::GetMessageA(&m_msgCur, nullptr, 0, 0);
        if (bGot == 0 || bGot == -1)
            return ExitInstance();
        if (!PreTranslateMessage(&m_msgCur))
        {
            ::TranslateMessage(&m_msgCur);
            ::DispatchMessageA(&m_msgCur);
        }
        bIdle = TRUE;
        lIdleCount = 0;
    }
}

int CWinThread::ExitInstance()
{
    return m_msgCur.message == WM_QUIT ? static_cast<int>(m_msgCur.wParam) : 0;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount == 0 && m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
    {
        ::SendMessageA(m_pMainWnd->GetSafeHwnd(), WM_IDLEUPDATECMDUI, TRUE, 0);
        CToolBar::UpdateBarsOf(m_pMainWnd->GetSafeHwnd(), TRUE);
    }
    CWnd::DeleteTempMap();
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == nullptr)
        return DispatchThreadMessage(pMsg);
    // The window and its parents may each take the message (accelerators, tooltips, dialogs).
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}

BOOL CWinThread::DispatchThreadMessage(MSG* pMsg)
{
    const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), pMsg->message, 0, 0);
    if (pEntry == nullptr || pEntry->nSig != AfxSig_thread)
        return FALSE;
    AfxDispatchEntry(this, *pEntry, 0, pMsg->wParam, pMsg->lParam, nullptr);
    return TRUE;
}

static CWinThread* StartThread(CWinThread* pThread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                               LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        delete pThread;
        return nullptr;
    }
    pThread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pThread->ResumeThread();
    return pThread;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (pfnThreadProc == nullptr)
        return nullptr;
    return StartThread(new CWinThread(pfnThreadProc, pParam), nPriority, nStackSize, dwCreateFlags,
                       lpSecurityAttrs);
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (pThreadClass == nullptr || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        return nullptr;
    CObject* pObject = pThreadClass->CreateObject();
    if (pObject == nullptr)
        return nullptr;
    return StartThread(static_cast<CWinThread*>(pObject), nPriority, nStackSize, dwCreateFlags,
                       lpSecurityAttrs);
}
