#include "MessageMap.h"
#include "CCmdUI.h"
#include "CWinThread.h"
#include "CWnd.h"
#include <windowsx.h>

CDC* (*afxDCFromHandle)(HDC hDC) = nullptr;

// RegisterWindowMessage answers numbers from here on.
static constexpr UINT kFirstRegisteredMessage = 0xC000;

static bool EntryMatches(const AFX_MSGMAP_ENTRY& entry, UINT nMessage, UINT nCode, UINT nID)
{
    UINT nEntryMessage = entry.pnRegisteredMessage != nullptr ? *entry.pnRegisteredMessage : entry.nMessage;
    return nEntryMessage == nMessage && entry.nCode == nCode && nID >= entry.nID && nID <= entry.nLastID;
}

// The first entry of the chain that takes the message. The answer may change later only where a
// registered message's number, read at each search, holds a number that is not a registered one.
static const AFX_MSGMAP_ENTRY* SearchChain(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID,
                                           bool& bLasting)
{
    bLasting = true;
    for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry)
        {
            if (pEntry->pnRegisteredMessage != nullptr && *pEntry->pnRegisteredMessage != 0 &&
                *pEntry->pnRegisteredMessage < kFirstRegisteredMessage)
                bLasting = false;
            if (EntryMatches(*pEntry, nMessage, nCode, nID))
                return pEntry;
        }
    }
    return nullptr;
}

// Window and thread messages below the registered ones are answered from the map's cache; a slot
// shared with another message is searched again and then holds the later one.
static const AFX_MSGMAP_ENTRY* FindThroughCache(const AFX_MSGMAP& map, UINT nMessage)
{
    std::atomic<uintptr_t>& slot = map.pCache->slots[nMessage % AFX_MSGMAP_CACHE::kSlots];
    const uintptr_t held = slot.load(std::memory_order_relaxed);
    if (held == nMessage)
        return nullptr;
    if (held >= kFirstRegisteredMessage)
    {
        const AFX_MSGMAP_ENTRY* pEntry = reinterpret_cast<const AFX_MSGMAP_ENTRY*>(held);
        if (pEntry->nMessage == nMessage)
            return pEntry;
    }
    bool bLasting = false;
    const AFX_MSGMAP_ENTRY* pEntry = SearchChain(&map, nMessage, 0, 0, bLasting);
    const uintptr_t answer = pEntry != nullptr ? reinterpret_cast<uintptr_t>(pEntry) : nMessage;
    if (bLasting && (pEntry == nullptr || answer >= kFirstRegisteredMessage))
        slot.store(answer, std::memory_order_relaxed);
    return pEntry;
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID)
{
    if (pMap != nullptr && pMap->pCache != nullptr && nCode == 0 && nID == 0 && nMessage != 0 &&
        nMessage < kFirstRegisteredMessage)
        return FindThroughCache(*pMap, nMessage);
    bool bLasting = false;
    return SearchChain(pMap, nMessage, nCode, nID, bLasting);
}

namespace
{
template <typename Signature> Signature As(AFX_PMSG pfn)
{
    return reinterpret_cast<Signature>(pfn);
}

CPoint PointOf(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

LRESULT DispatchWindowEntry(CWnd* pWnd, const AFX_MSGMAP_ENTRY& entry, WPARAM wParam, LPARAM lParam)
{
    switch (entry.nSig)
    {
    case AfxSig_lwl:
        return (pWnd->*As<LRESULT (CWnd::*)(WPARAM, LPARAM)>(entry.pfn))(wParam, lParam);
    case AfxSig_create:
        return (pWnd->*As<int (CWnd::*)(LPCREATESTRUCTA)>(entry.pfn))(
            reinterpret_cast<LPCREATESTRUCTA>(lParam));
    case AfxSig_v:
        (pWnd->*As<void (CWnd::*)()>(entry.pfn))();
        return 0;
    case AfxSig_timer:
        (pWnd->*As<void (CWnd::*)(UINT_PTR)>(entry.pfn))(static_cast<UINT_PTR>(wParam));
        return 0;
    case AfxSig_size:
        (pWnd->*As<void (CWnd::*)(UINT, int, int)>(entry.pfn))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                               HIWORD(lParam));
        return 0;
    case AfxSig_copyData:
        return (pWnd->*As<BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*)>(entry.pfn))(
            CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), reinterpret_cast<COPYDATASTRUCT*>(lParam));
    case AfxSig_eraseBkgnd:
    {
        HDC hDC = reinterpret_cast<HDC>(wParam);
        CDC* pDC = afxDCFromHandle != nullptr ? afxDCFromHandle(hDC) : nullptr;
        return (pWnd->*As<BOOL (CWnd::*)(CDC*)>(entry.pfn))(pDC);
    }
    case AfxSig_showWindow:
        (pWnd->*As<void (CWnd::*)(BOOL, UINT)>(entry.pfn))(static_cast<BOOL>(wParam),
                                                           static_cast<UINT>(lParam));
        return 0;
    case AfxSig_mouse:
        (pWnd->*As<void (CWnd::*)(UINT, CPoint)>(entry.pfn))(static_cast<UINT>(wParam), PointOf(lParam));
        return 0;
    case AfxSig_key:
        (pWnd->*As<void (CWnd::*)(UINT, UINT, UINT)>(entry.pfn))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                 HIWORD(lParam));
        return 0;
    case AfxSig_focus:
        (pWnd->*As<void (CWnd::*)(CWnd*)>(entry.pfn))(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return 0;
    case AfxSig_contextMenu:
        (pWnd->*As<void (CWnd::*)(CWnd*, CPoint)>(entry.pfn))(
            CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), PointOf(lParam));
        return 0;
    case AfxSig_measureItem:
        (pWnd->*As<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(entry.pfn))(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    case AfxSig_scroll:
        (pWnd->*As<void (CWnd::*)(UINT, UINT, CWnd*)>(entry.pfn))(
            LOWORD(wParam), HIWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
        return 0;
    case AfxSig_windowPos:
        (pWnd->*As<void (CWnd::*)(WINDOWPOS*)>(entry.pfn))(reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case AfxSig_drawItem:
        (pWnd->*As<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(entry.pfn))(static_cast<int>(wParam),
                                                                     reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    default:
        return 0;
    }
}
} // namespace

LRESULT AfxDispatchEntry(CCmdTarget* pTarget, const AFX_MSGMAP_ENTRY& entry, UINT nID, WPARAM wParam,
                         LPARAM lParam, void* pExtra)
{
    switch (entry.nSig)
    {
    case AfxSig_end:
        return 0;
    case AfxSig_cmd:
        (pTarget->*entry.pfn)();
        return 0;
    case AfxSig_bcmd:
        return (pTarget->*As<BOOL (CCmdTarget::*)()>(entry.pfn))();
    case AfxSig_cmdRange:
        (pTarget->*As<void (CCmdTarget::*)(UINT)>(entry.pfn))(nID);
        return 0;
    case AfxSig_cmdUI:
        (pTarget->*As<void (CCmdTarget::*)(CCmdUI*)>(entry.pfn))(static_cast<CCmdUI*>(pExtra));
        return 0;
    case AfxSig_notify:
    {
        AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
        (pTarget->*As<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(entry.pfn))(pNotify->pNMHDR, pNotify->pResult);
        return 0;
    }
    case AfxSig_bnotify:
    {
        AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
        return (pTarget->*As<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(entry.pfn))(pNotify->pNMHDR, pNotify->pResult);
    }
    case AfxSig_thread:
        (static_cast<CWinThread*>(pTarget)->*As<void (CWinThread::*)(WPARAM, LPARAM)>(entry.pfn))(wParam,
                                                                                                  lParam);
        return 0;
    default:
        return DispatchWindowEntry(static_cast<CWnd*>(pTarget), entry, wParam, lParam);
    }
}
