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

// The creator does not wait for the thread to run: posts made before its queue exists are held.
BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (m_hThread != nullptr)
        return FALSE;
    m_bHoldingPosts = true;
    unsigned threadId = 0;
    HANDLE hThread = reinterpret_cast<HANDLE>(
        _beginthreadex(lpSecurityAttrs, nStackSize, ThreadEntry, this, CREATE_SUSPENDED, &threadId));
    if (hThread == nullptr)
    {
        m_bHoldingPosts = false;
        return FALSE;
    }
    m_hThread = hThread;
    m_nThreadID = threadId;
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread(hThread);
    return TRUE;
}

unsigned __stdcall CWinThread::ThreadEntry(void* pThread)
{
    CWinThread* pSelf = static_cast<CWinThread*>(pThread);
    t_pThread = pSelf;
    pSelf->MakeQueueAndReleaseHeldPosts();
    return pSelf->RunThread();
}

// Posts held until now go first, in the order they came; later ones wait for the lock and then
// go to the queue directly, so none overtakes a held one.
void CWinThread::MakeQueueAndReleaseHeldPosts()
{
    MSG msg;
    ::PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE); // makes the message queue
    ::AcquireSRWLockExclusive(&m_heldLock);
    for (const MSG& held : m_heldPosts)
        ::PostThreadMessageA(::GetCurrentThreadId(), held.message, held.wParam, held.lParam);
    m_heldPosts.clear();
    m_heldPosts.shrink_to_fit();
    m_bHoldingPosts = false;
    ::ReleaseSRWLockExclusive(&m_heldLock);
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
    if (m_bHoldingPosts && HoldEarlyPost(message, wParam, lParam))
        return TRUE;
    return m_nThreadID != 0 && ::PostThreadMessageA(m_nThreadID, message, wParam, lParam);
}

// FALSE when the thread made its queue meanwhile: the caller posts directly.
BOOL CWinThread::HoldEarlyPost(UINT message, WPARAM wParam, LPARAM lParam)
{
    ::AcquireSRWLockExclusive(&m_heldLock);
    const bool holding = m_bHoldingPosts;
    if (holding)
        m_heldPosts.push_back(MSG{nullptr, message, wParam, lParam, 0, {0, 0}});
    ::ReleaseSRWLockExclusive(&m_heldLock);
    return holding ? TRUE : FALSE;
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
        const bool startsIdle = IsIdleMessage(m_msgCur) != FALSE;
        if (!PreTranslateMessage(&m_msgCur))
        {
            ::TranslateMessage(&m_msgCur);
            ::DispatchMessageA(&m_msgCur);
        }
        // A paint brought up to date what an idle pass changed; another pass after it would change
        // and paint again without end.
        if (startsIdle)
        {
            bIdle = TRUE;
            lIdleCount = 0;
        }
    }
}

BOOL CWinThread::IsIdleMessage(const MSG& message)
{
    constexpr UINT kCaretBlinkTimer = 0x0118;
    if (message.message == WM_PAINT || message.message == kCaretBlinkTimer)
        return FALSE;
    if (message.message != WM_MOUSEMOVE && message.message != WM_NCMOUSEMOVE)
        return TRUE;
    const bool repeated = message.message == m_lastMouseMessage && message.pt.x == m_lastMousePoint.x &&
                          message.pt.y == m_lastMousePoint.y;
    m_lastMouseMessage = message.message;
    m_lastMousePoint = message.pt;
    return repeated ? FALSE : TRUE;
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
