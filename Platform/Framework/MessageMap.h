// Message maps: the table of a class's message handlers and the macros that build it. Each
// entry holds the message, the notification code, an id range, a signature tag and a pointer to
// member; a class's map names its base class's map, and dispatch searches derived to base.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>
#include <atomic>
#include <cstdint>

class CCmdTarget;
class CCmdUI;
class CDC;
class CWnd;
class CWinThread;

#define afx_msg

// Command codes passed to CCmdTarget::OnCmdMsg besides the control notification codes.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

typedef void (CCmdTarget::*AFX_PMSG)();

// How a handler is called: the dispatcher casts the entry's pointer back to this signature.
enum AfxSig : UINT
{
    AfxSig_end = 0,
    AfxSig_lwl,         // LRESULT (CWnd::*)(WPARAM, LPARAM): ON_MESSAGE, ON_REGISTERED_MESSAGE
    AfxSig_thread,      // void (CWinThread::*)(WPARAM, LPARAM): ON_THREAD_MESSAGE
    AfxSig_cmd,         // void (CCmdTarget::*)(): ON_COMMAND
    AfxSig_cmdRange,    // void (CCmdTarget::*)(UINT): ON_COMMAND_RANGE, ON_COMMAND_ID
    AfxSig_cmdUI,       // void (CCmdTarget::*)(CCmdUI*): ON_UPDATE_COMMAND_UI(_RANGE)
    AfxSig_notify,      // void (CCmdTarget::*)(NMHDR*, LRESULT*): ON_NOTIFY
    AfxSig_create,      // int (CWnd::*)(LPCREATESTRUCT)
    AfxSig_v,           // void (CWnd::*)()
    AfxSig_timer,       // void (CWnd::*)(UINT_PTR)
    AfxSig_size,        // void (CWnd::*)(UINT, int, int)
    AfxSig_copyData,    // BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*)
    AfxSig_eraseBkgnd,  // BOOL (CWnd::*)(CDC*)
    AfxSig_showWindow,  // void (CWnd::*)(BOOL, UINT)
    AfxSig_mouse,       // void (CWnd::*)(UINT, CPoint)
    AfxSig_key,         // void (CWnd::*)(UINT, UINT, UINT)
    AfxSig_focus,       // void (CWnd::*)(CWnd*)
    AfxSig_contextMenu, // void (CWnd::*)(CWnd*, CPoint)
    AfxSig_bcmd,        // BOOL (CCmdTarget::*)(): ON_CONTROL_REFLECT_EX
    AfxSig_measureItem, // void (CWnd::*)(LPMEASUREITEMSTRUCT): ON_WM_MEASUREITEM_REFLECT
    AfxSig_scroll,      // void (CWnd::*)(UINT, UINT, CWnd*): ON_WM_HSCROLL
    AfxSig_windowPos,   // void (CWnd::*)(WINDOWPOS*): ON_WM_WINDOWPOSCHANGING
    AfxSig_bnotify,     // BOOL (CCmdTarget::*)(NMHDR*, LRESULT*): ON_NOTIFY_REFLECT_EX
    AfxSig_drawItem,    // void (CWnd::*)(int, LPDRAWITEMSTRUCT): ON_WM_DRAWITEM
};

// A notice a control sent its parent comes back to the control itself under this base first
// (reflection), so a control class handles its own notifications.
#define WM_REFLECT_BASE 0xBC00

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage; // WM_COMMAND and WM_NOTIFY for commands and notifications
    UINT nCode;    // CN_COMMAND, CN_UPDATE_COMMAND_UI or a notification code
    UINT nID;      // first and last command or control id
    UINT nLastID;
    AfxSig nSig;
    AFX_PMSG pfn;
    const UINT* pnRegisteredMessage; // ON_REGISTERED_MESSAGE: read at dispatch, not at build
};

// What a map's chain answered for window messages, so that a message handled a hundred thousand
// times is not searched for each time. It sits beside its map in the map's own library, and goes
// when that library is unloaded. A slot holds the entry found for a message or, for a message the
// chain does not handle, the message's number (entries lie far above every number kept here).
struct AFX_MSGMAP_CACHE
{
    static constexpr UINT kSlots = 64;
    std::atomic<uintptr_t> slots[kSlots];
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)(); // a function, so maps chain across libraries
    const AFX_MSGMAP_ENTRY* lpEntries;
    AFX_MSGMAP_CACHE* pCache; // null: every look-up searches the chain
};

// The extra data of a WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg instead of calling the handler: tells whether a command has one.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// Framework internals: the search over a map chain and the one dispatcher of every signature.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);
LRESULT AfxDispatchEntry(CCmdTarget* pTarget, const AFX_MSGMAP_ENTRY& entry, UINT nID, WPARAM wParam,
                         LPARAM lParam, void* pExtra);
// Set by the device-context class so that WM_ERASEBKGND handlers receive a CDC; null until then.
extern CDC* (*afxDCFromHandle)(HDC hDC);

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                                         \
        typedef baseClass TheBaseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

// clang-format off
#define END_MESSAGE_MAP()                                                                                    \
            {0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};                                                     \
        static AFX_MSGMAP_CACHE messageCache;                                                                \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0],          \
                                              &messageCache};                                                \
        return &messageMap;                                                                                  \
    }

// Handlers are named by their bare member name: ON_MESSAGE(WM_X, OnX).
#define VQ_MSG_ENTRY(msg, code, id, lastId, sig, type, memberFxn)                                            \
    {msg, code, id, lastId, sig,                                                                             \
     reinterpret_cast<AFX_PMSG>(static_cast<type>(&ThisClass::memberFxn)), nullptr},

#define ON_MESSAGE(message, memberFxn)                                                                       \
    VQ_MSG_ENTRY(message, 0, 0, 0, AfxSig_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn)

#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                   \
    {0, 0, 0, 0, AfxSig_lwl,                                                                                 \
     reinterpret_cast<AFX_PMSG>(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn)),      \
     &nMessageVariable},
// clang-format on

#define ON_THREAD_MESSAGE(message, memberFxn)                                                                \
    VQ_MSG_ENTRY(message, 0, 0, 0, AfxSig_thread, void (CWinThread::*)(WPARAM, LPARAM), memberFxn)

#define ON_COMMAND(id, memberFxn)                                                                            \
    VQ_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSig_cmd, void (CCmdTarget::*)(), memberFxn)

#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    VQ_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, AfxSig_cmdRange, void (CCmdTarget::*)(UINT), memberFxn)

// One command whose handler takes the command id, as a range handler does: the entry of a table
// of commands that one handler looks up by id.
#define ON_COMMAND_ID(id, memberFxn) ON_COMMAND_RANGE(id, id, memberFxn)

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    VQ_MSG_ENTRY(WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), id, id, AfxSig_cmdUI,                  \
                 void (CCmdTarget::*)(CCmdUI*), memberFxn)

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    VQ_MSG_ENTRY(WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), id, idLast, AfxSig_cmdUI,              \
                 void (CCmdTarget::*)(CCmdUI*), memberFxn)

// Notification codes are compared in their low word, as WM_NOTIFY routing packs them.
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                \
    VQ_MSG_ENTRY(WM_NOTIFY, static_cast<WORD>(wNotifyCode), id, id, AfxSig_notify,                           \
                 void (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)

#define VQ_WM_ENTRY(msg, sig, type, memberFxn) VQ_MSG_ENTRY(msg, 0, 0, 0, sig, type, memberFxn)

#define ON_WM_CREATE() VQ_WM_ENTRY(WM_CREATE, AfxSig_create, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() VQ_WM_ENTRY(WM_DESTROY, AfxSig_v, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() VQ_WM_ENTRY(WM_NCDESTROY, AfxSig_v, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() VQ_WM_ENTRY(WM_CLOSE, AfxSig_v, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() VQ_WM_ENTRY(WM_PAINT, AfxSig_v, void (CWnd::*)(), OnPaint)
#define ON_WM_TIMER() VQ_WM_ENTRY(WM_TIMER, AfxSig_timer, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_SIZE() VQ_WM_ENTRY(WM_SIZE, AfxSig_size, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_COPYDATA()                                                                                     \
    VQ_WM_ENTRY(WM_COPYDATA, AfxSig_copyData, BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*), OnCopyData)
#define ON_WM_ERASEBKGND() VQ_WM_ENTRY(WM_ERASEBKGND, AfxSig_eraseBkgnd, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SHOWWINDOW()                                                                                   \
    VQ_WM_ENTRY(WM_SHOWWINDOW, AfxSig_showWindow, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_LBUTTONDOWN()                                                                                  \
    VQ_WM_ENTRY(WM_LBUTTONDOWN, AfxSig_mouse, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() VQ_WM_ENTRY(WM_LBUTTONUP, AfxSig_mouse, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK()                                                                                \
    VQ_WM_ENTRY(WM_LBUTTONDBLCLK, AfxSig_mouse, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_MOUSEMOVE() VQ_WM_ENTRY(WM_MOUSEMOVE, AfxSig_mouse, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_KEYDOWN() VQ_WM_ENTRY(WM_KEYDOWN, AfxSig_key, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() VQ_WM_ENTRY(WM_KEYUP, AfxSig_key, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() VQ_WM_ENTRY(WM_CHAR, AfxSig_key, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SETFOCUS() VQ_WM_ENTRY(WM_SETFOCUS, AfxSig_focus, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() VQ_WM_ENTRY(WM_KILLFOCUS, AfxSig_focus, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_CONTEXTMENU()                                                                                  \
    VQ_WM_ENTRY(WM_CONTEXTMENU, AfxSig_contextMenu, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_RBUTTONDOWN()                                                                                  \
    VQ_WM_ENTRY(WM_RBUTTONDOWN, AfxSig_mouse, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_HSCROLL() VQ_WM_ENTRY(WM_HSCROLL, AfxSig_scroll, void (CWnd::*)(UINT, UINT, CWnd*), OnHScroll)
// The parent draws its owner-drawn controls that have no window object of their own.
#define ON_WM_DRAWITEM()                                                                                     \
    VQ_WM_ENTRY(WM_DRAWITEM, AfxSig_drawItem, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_WINDOWPOSCHANGING()                                                                            \
    VQ_WM_ENTRY(WM_WINDOWPOSCHANGING, AfxSig_windowPos, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanging)

// Reflected notices, handled by the control that sent them. A notify handler takes the notice (the
// parent does not see it); a command handler answers FALSE to let the parent have it as well.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                            \
    VQ_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(wNotifyCode), 0, 0, AfxSig_notify,           \
                 void (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)
// A reflected notice whose handler answers FALSE to let the parent have it as well.
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                         \
    VQ_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(wNotifyCode), 0, 0, AfxSig_bnotify,          \
                 BOOL (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                        \
    VQ_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, AfxSig_bcmd, BOOL (CCmdTarget::*)(),       \
                 memberFxn)
#define ON_WM_MEASUREITEM_REFLECT()                                                                          \
    VQ_WM_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, AfxSig_measureItem, void (CWnd::*)(LPMEASUREITEMSTRUCT),   \
                MeasureItem)
