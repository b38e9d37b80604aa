#include "CWnd.h"
#include "ComponentMessage.h"
#include "CException.h"
#include "CWinApp.h"
#include "CommonControls.h"
#include "MessageBox.h"
#include "Module.h"
#include "SpinLock.h"
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace
{
const char kDefaultClassName[] = "VQFrameworkWnd";

// Each window's object, and the thread the window belongs to (it never changes).
struct PermanentEntry
{
    CWnd* wnd;
    DWORD threadId;
};

// Windows of every library and thread, so a message finds its object wherever it was made.
// Never freed: windows may still be destroyed while the process shuts down. Read for every
// message; written only when a window is attached or detached.
struct PermanentMap
{
    SpinLock lock;
    std::unordered_map<HWND, PermanentEntry> windows;
};

PermanentMap& Permanent()
{
    static PermanentMap* pMap = new PermanentMap;
    return *pMap;
}

// Wrappers of windows without an object, per thread; they never own their window. Only
// trivially destructible thread-locals here: a thread-local with a destructor, once touched by
// a worker thread, keeps the process from exiting under Wine. Framework threads free their map
// when they end (CWinThread), the main thread when WinMain returns.
typedef std::unordered_map<HWND, CWnd*> TempMap;
thread_local TempMap* t_pTempMap = nullptr;
thread_local CWnd* t_pWndInit = nullptr; // the object whose window is being created
thread_local HHOOK t_hCreateHook = nullptr;

// The message each thread's window procedure handles lives on the stack of that call; the thread
// finds it through a Win32 thread slot of the framework's own, which costs a read of the thread's
// block, where the compiler's thread_local takes a locked look-up of the threads runtime at every
// use. Without a free slot the thread_local serves.
thread_local const MSG* t_pCurrentMsgWithoutSlot = nullptr;
const MSG kNoMessage = {};

DWORD CurrentMessageSlot()
{
    static const DWORD slot = ::TlsAlloc();
    return slot;
}

const MSG* CurrentMessage()
{
    const DWORD slot = CurrentMessageSlot();
    if (slot == TLS_OUT_OF_INDEXES)
        return t_pCurrentMsgWithoutSlot;
    const DWORD error = ::GetLastError(); // kept for the sender: reading a slot clears it
    const MSG* pMsg = static_cast<const MSG*>(::TlsGetValue(slot));
    ::SetLastError(error);
    return pMsg;
}

void SetCurrentMessage(const MSG* pMsg)
{
    const DWORD slot = CurrentMessageSlot();
    if (slot == TLS_OUT_OF_INDEXES)
        t_pCurrentMsgWithoutSlot = pMsg;
    else
        ::TlsSetValue(slot, const_cast<MSG*>(pMsg));
}

// The thread's current message for one call of a window procedure; the one before comes back
// however the call ends, so the slot never names a message whose frame is gone.
class CurrentMessageScope
{
public:
    explicit CurrentMessageScope(const MSG& current) : m_previous(CurrentMessage())
    {
        SetCurrentMessage(&current);
    }
    ~CurrentMessageScope() { SetCurrentMessage(m_previous); }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    const MSG* m_previous;
};

// The object's procedure with the message as the thread's current one.
LRESULT CallObjectProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG current = {hWnd, message, wParam, lParam, 0, {0, 0}};
    CurrentMessageScope scope(current);
    LRESULT lResult = 0;
    try
    {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    }
    catch (CException* e)
    {
        // A framework exception cannot unwind through the system's frames: report it here.
        e->ReportError();
        e->Delete();
    }
    return lResult;
}
} // namespace

LRESULT CALLBACK CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);

    LRESULT lResult = CallObjectProc(pWnd, hWnd, message, wParam, lParam);

    // The handler may have deleted the object; look the window up again instead of using it.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
        pWnd->FinishNcDestroy();
    return lResult;
}

CWnd::~CWnd()
{
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
    {
        // The derived parts are gone: the last messages reach CWnd's own map only. A window of
        // another thread cannot be destroyed from here and is left without its object.
        ::DestroyWindow(m_hWnd);
        Detach();
    }
}

LPCSTR CWnd::GetDefaultClassName()
{
    static const bool registered = []
    {
        WNDCLASSA wc = {};
        wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
        wc.lpfnWndProc = AfxWndProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        wc.lpszClassName = kDefaultClassName;
        return ::RegisterClassA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered ? kDefaultClassName : nullptr;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext)
{
    // The context reaches WM_CREATE as the creation parameter, where views read their document.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    HWND hWndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, hWndParent,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != nullptr)
        return FALSE;
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName != nullptr ? lpszClassName : GetDefaultClassName();
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (cs.lpszClass == nullptr || !PreCreateWindow(cs))
        return FALSE;

    // The hook attaches the window before its first message, so WM_NCCREATE and WM_CREATE
    // reach the map. Nested creations on this thread share one hook.
    CWnd* pOuterInit = t_pWndInit;
    bool ownsHook = t_hCreateHook == nullptr;
    if (ownsHook)
        t_hCreateHook = ::SetWindowsHookExA(WH_CBT, CbtFilterHook, nullptr, ::GetCurrentThreadId());
    t_pWndInit = this;
    AfxEnsureWindowClass(cs.hInstance, cs.lpszClass);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    t_pWndInit = pOuterInit;
    if (ownsHook)
    {
        ::UnhookWindowsHookEx(t_hCreateHook);
        t_hCreateHook = nullptr;
    }
    // A window refused by its WM_CREATE is already destroyed and detached, and PostNcDestroy
    // may have deleted this object: do not touch it then.
    if (hWnd == nullptr)
        return FALSE;
    if (m_hWnd == nullptr)
        AttachCreated(hWnd); // another hook kept ours from seeing the creation
    return TRUE;
}

LRESULT CALLBACK CWnd::CbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && t_pWndInit != nullptr)
    {
        CWnd* pWnd = t_pWndInit;
        t_pWndInit = nullptr; // only the window of this Create, not those its handlers make
        pWnd->AttachCreated(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void CWnd::AttachCreated(HWND hWnd)
{
    Attach(hWnd);
    WNDPROC pfnOld = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    if (pfnOld != AfxWndProc)
    {
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
        m_pfnSuper = pfnOld;
    }
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (hWnd == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWnd) != nullptr)
        return FALSE;
    AttachCreated(hWnd);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // Our procedure detaches the object at WM_NCDESTROY, and PostNcDestroy may delete it: do
    // not touch it after destroying its window.
    return ::DestroyWindow(m_hWnd);
}

void CWnd::FinishNcDestroy()
{
    if (m_pfnSuper != nullptr)
    {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    // The end of a thread's main window ends the thread's message loop.
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr && pThread->m_pMainWnd == this)
    {
        pThread->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    Detach();
    PostNcDestroy();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    PermanentMap& map = Permanent();
    map.lock.LockShared();
    auto found = map.windows.find(hWnd);
    CWnd* pWnd = found != map.windows.end() ? found->second.wnd : nullptr;
    map.lock.UnlockShared();
    return pWnd;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    if (t_pTempMap == nullptr)
        t_pTempMap = new TempMap;
    CWnd*& pTemp = (*t_pTempMap)[hWnd];
    if (pTemp == nullptr)
    {
        pTemp = new CWnd;
        pTemp->m_hWnd = hWnd;
    }
    return pTemp;
}

void CWnd::DeleteTempMap()
{
    TempMap* pMap = t_pTempMap;
    t_pTempMap = nullptr;
    if (pMap == nullptr)
        return;
    for (auto& entry : *pMap)
    {
        entry.second->m_hWnd = nullptr; // a wrapper never destroys its window
        delete entry.second;
    }
    delete pMap;
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == nullptr || m_hWnd != nullptr)
        return FALSE;
    PermanentMap& map = Permanent();
    map.lock.Lock();
    const PermanentEntry entry = {this, ::GetWindowThreadProcessId(hWndNew, nullptr)};
    bool inserted = map.windows.emplace(hWndNew, entry).second;
    map.lock.Unlock();
    if (inserted)
        m_hWnd = hWndNew;
    return inserted;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr)
    {
        PermanentMap& map = Permanent();
        map.lock.Lock();
        auto found = map.windows.find(hWnd);
        if (found != map.windows.end() && found->second.wnd == this)
            map.windows.erase(found);
        map.lock.Unlock();
    }
    m_hWnd = nullptr;
    return hWnd;
}

HWND CWnd::GetSafeHwnd() const
{
    // Called on null pointers by design; read through a volatile so the check is not folded away.
    const CWnd* volatile self = this;
    return self != nullptr ? self->m_hWnd : nullptr;
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    int nLength = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(nLength), nLength + 1);
    rString.ReleaseBuffer();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == nullptr)
        return WindowProc(message, wParam, lParam);
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null window would post to the thread's queue instead.
    return m_hWnd != nullptr && ::PostMessageA(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return m_hWnd != nullptr ? ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               bRepaint);
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType, 0);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& /*cs*/)
{
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG* /*pMsg*/)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (ReflectToChild(message, wParam, lParam, &lResult))
    {
        if (pResult != nullptr)
            *pResult = lResult;
        return TRUE;
    }
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        lResult = 1;
    }
    else if (message == WM_NOTIFY)
    {
        if (lParam == 0 || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
    }
    else
    {
        const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0);
        if (pEntry == nullptr || pEntry->nSig == AfxSig_thread)
            return FALSE;
        lResult = AfxDispatchEntry(this, *pEntry, 0, wParam, lParam, nullptr);
    }
    if (pResult != nullptr)
        *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menus and accelerators send no control handle: both are plain commands.
    UINT nID = LOWORD(wParam);
    int nCode = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    AFX_NOTIFY notify = {pResult, pNMHDR};
    int nCode = static_cast<int>(MAKELONG(static_cast<WORD>(pNMHDR->code), WM_NOTIFY));
    return OnCmdMsg(static_cast<UINT>(pNMHDR->idFrom), nCode, &notify, nullptr);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == nullptr)
        return 0;
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CWnd::PostNcDestroy() {}

namespace
{
// The control a notice to its parent comes from, null when the message is no control's notice.
HWND NoticeSender(HWND hWndParent, UINT message, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return lParam != 0 ? reinterpret_cast<NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_DRAWITEM:
    {
        auto* pDraw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        return pDraw != nullptr && pDraw->CtlType != ODT_MENU ? pDraw->hwndItem : nullptr;
    }
    case WM_MEASUREITEM:
    {
        auto* pMeasure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        return pMeasure != nullptr && pMeasure->CtlType != ODT_MENU ? ::GetDlgItem(hWndParent, pMeasure->CtlID)
                                                                     : nullptr;
    }
    case WM_COMPAREITEM:
        return lParam != 0 ? reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_DELETEITEM:
        return lParam != 0 ? reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return reinterpret_cast<HWND>(lParam);
    default:
        return nullptr;
    }
}
} // namespace

BOOL CWnd::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HWND hWndChild = NoticeSender(m_hWnd, message, lParam);
    if (hWndChild == nullptr || hWndChild == m_hWnd)
        return FALSE;
    CWnd* pChild = FromHandlePermanent(hWndChild);
    return pChild != nullptr && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    UINT nCode = 0;
    if (message == WM_COMMAND)
        nCode = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        nCode = static_cast<WORD>(reinterpret_cast<NMHDR*>(lParam)->code);
    const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + message, nCode, 0);
    if (pEntry == nullptr)
        return FALSE;
    if (pEntry->nSig == AfxSig_bcmd)
        return static_cast<BOOL>(AfxDispatchEntry(this, *pEntry, 0, wParam, lParam, nullptr));
    LRESULT lResult = 0;
    AFX_NOTIFY notify = {&lResult, reinterpret_cast<NMHDR*>(lParam)};
    LRESULT lAnswer = AfxDispatchEntry(this, *pEntry, 0, wParam, lParam, &notify);
    if (pEntry->nSig == AfxSig_bnotify)
    {
        // FALSE: not handled here, so the parent's own handling runs too.
        *pResult = lResult;
        return lAnswer != 0;
    }
    *pResult = pEntry->nSig == AfxSig_notify ? lResult : lAnswer;
    return TRUE;
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter != nullptr ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy,
                          nFlags);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == nullptr)
        return nullptr;
    if (m_pfnSuper != nullptr)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = GetStyle();
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(dwNewStyle));
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(dwNewStyle));
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

const MSG* CWnd::GetCurrentMessage()
{
    const MSG* pMsg = CurrentMessage();
    return pMsg != nullptr ? pMsg : &kNoMessage;
}

LRESULT CWnd::Default()
{
    const MSG& msg = *GetCurrentMessage();
    if (m_hWnd == nullptr || msg.hwnd != m_hWnd)
        return 0;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT)
{
    Default();
}

int CWnd::OnCreate(LPCREATESTRUCTA)
{
    return static_cast<int>(Default());
}

void CWnd::OnNcDestroy()
{
    Default();
    // Done here for a derived handler that calls its base; AfxWndProc finds it already done.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        FinishNcDestroy();
}

BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*)
{
    return static_cast<BOOL>(Default());
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CWnd*)
{
    Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*)
{
    Default();
}

namespace
{
// The window's framework object when the window belongs to the given thread, else null.
CWnd* FrameworkWindowOfThread(HWND hWnd, DWORD threadId)
{
    PermanentMap& map = Permanent();
    map.lock.LockShared();
    auto found = map.windows.find(hWnd);
    CWnd* pWnd =
        found != map.windows.end() && found->second.threadId == threadId ? found->second.wnd : nullptr;
    map.lock.UnlockShared();
    return pWnd;
}
} // namespace

// The system's call of a window procedure on the sender's own thread costs more than most handlers it
// reaches (into the system and back for every message, several calls each way). A window of another
// thread still gets the system's call, which hands the message over to that thread, and so do the
// system's own messages, which hooks may watch. The framework keeps AfxWndProc in front of every window
// it attaches, so the call here is the one the system would make; the libraries' service windows, which
// these messages go to, are not subclassed by anyone else.
// None of these messages is WM_NCDESTROY, so the object's procedure is all of AfxWndProc's work.
LRESULT SendComponentMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER && message < 0xC000 && hWnd != nullptr)
    {
        if (CWnd* pWnd = FrameworkWindowOfThread(hWnd, ::GetCurrentThreadId()))
            return CallObjectProc(pWnd, hWnd, message, wParam, lParam);
    }
    return ::SendMessageA(hWnd, message, wParam, lParam);
}
