/*
 * Serves cached global blocks as an OLE data object and acts as the drop source for its own drags.
 * CacheGlobalData fills the cache, Find picks an entry for a request, and GetData hands out a
 * copy, so the cached block stays with the source. DoDragDrop first waits for a real drag and then
 * enters the OLE loop, which calls back into QueryContinueDrag and GiveFeedback. The reference
 * count starts at the creator's one, and SetClipboard gives that one up.
 */
#include "COleDataSource.h"

#include <shlobj.h>

#include "GlobalBlock.h"
#include "OleInit.h"

namespace
{
// Waits while the left button stays down inside the rectangle: whether the cursor left it.
bool CursorLeavesWithButtonDown(const RECT& start)
{
    for (;;)
    {
        // The high bit tells that the button is down now.
        if ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0)
            return false;
        POINT cursor;
        GetCursorPos(&cursor);
        if (!PtInRect(&start, cursor))
            return true;
        // A release stays queued for the window that was clicked; stale moves are dropped.
        MSG msg;
        // The button may have gone up and down again between two polls; the queued release still
        // shows that the click ended. PM_NOREMOVE leaves it for its window.
        if (PeekMessageA(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE))
            return false;
        while (PeekMessageA(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE))
        {
        }
        // Yields between polls so that the wait does not take up a processor.
        Sleep(10);
    }
}
} // namespace

COleDataSource::~COleDataSource()
{
    Empty();
}

// Clipboard format and aspect together identify an entry, so one clipboard format can be cached
// once per aspect. A given format replaces clipFormat altogether.
void COleDataSource::CacheGlobalData(CLIPFORMAT clipFormat, HGLOBAL block, LPFORMATETC format)
{
    FORMATETC cached = {clipFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    if (format != nullptr)
        cached = *format;
    for (CachedFormat& entry : m_cache)
        if (entry.format.cfFormat == cached.cfFormat && entry.format.dwAspect == cached.dwAspect)
        {
            GlobalFree(entry.block);
            entry.block = block;
            return;
        }
    m_cache.push_back({cached, block});
}

void COleDataSource::Empty()
{
    for (CachedFormat& entry : m_cache)
        GlobalFree(entry.block);
    m_cache.clear();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD allowedEffects, LPCRECT startRect)
{
    RECT start;
    if (startRect != nullptr)
        start = *startRect;
    else
    {
        // Without a rectangle, the platform's drag distance around the cursor: a click is no drag.
        POINT cursor;
        GetCursorPos(&cursor);
        // PtInRect leaves out the right and bottom edges, hence the + 1. With a drag width of 4
        // and the cursor at x = 100 the rectangle runs from 96 to 105, and x from 96 to 104 counts
        // as inside.
        SetRect(&start, cursor.x - GetSystemMetrics(SM_CXDRAG), cursor.y - GetSystemMetrics(SM_CYDRAG),
                cursor.x + GetSystemMetrics(SM_CXDRAG) + 1, cursor.y + GetSystemMetrics(SM_CYDRAG) + 1);
    }
    if (!CursorLeavesWithButtonDown(start))
        return DROPEFFECT_NONE;
    DWORD effect = DROPEFFECT_NONE;
    if (!AfxOleInit())
        return DROPEFFECT_NONE;
    HRESULT result = ::DoDragDrop(this, this, allowedEffects, &effect);
    // A cancelled or failed drag reports no effect, whatever the loop left in the variable.
    return result == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

BOOL COleDataSource::SetClipboard()
{
    if (!AfxOleInit() || FAILED(OleSetClipboard(this)))
        return FALSE;
    // OLE has taken its own reference by now, so dropping the creator's leaves the clipboard to
    // decide the source's lifetime. On failure this is not reached and the caller still owns the
    // source.
    Release();
    return TRUE;
}

// Aspects are bit flags, so one shared bit is enough here, while the cache compares them for
// equality. A request that does not accept global memory finds nothing.
const COleDataSource::CachedFormat* COleDataSource::Find(const FORMATETC& format) const
{
    for (const CachedFormat& entry : m_cache)
        if (entry.format.cfFormat == format.cfFormat && (entry.format.dwAspect & format.dwAspect) != 0 &&
            (format.tymed & TYMED_HGLOBAL) != 0)
            return &entry;
    return nullptr;
}

STDMETHODIMP COleDataSource::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject))
        *object = static_cast<IDataObject*>(this);
    else if (IsEqualIID(iid, IID_IDropSource))
        *object = static_cast<IDropSource*>(this);
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) COleDataSource::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

STDMETHODIMP_(ULONG) COleDataSource::Release()
{
    // The count is kept in a local because the member is gone once the object deletes itself.
    LONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

STDMETHODIMP COleDataSource::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (format == nullptr || medium == nullptr)
        return E_INVALIDARG;
    const CachedFormat* entry = Find(*format);
    if (entry == nullptr)
        return DV_E_FORMATETC;
    HGLOBAL copy = AfxCopyGlobalBlock(entry->block);
    if (copy == nullptr)
        return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = copy;
    // A null pUnkForRelease makes the receiver the owner of the copy, which it must free.
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

STDMETHODIMP COleDataSource::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return E_NOTIMPL;
}

STDMETHODIMP COleDataSource::QueryGetData(FORMATETC* format)
{
    if (format == nullptr)
        return E_INVALIDARG;
    return Find(*format) != nullptr ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP COleDataSource::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out)
{
    if (in == nullptr || out == nullptr)
        return E_INVALIDARG;
    *out = *in;
    // The data does not depend on a target device, so the canonical format is the same one without
    // it.
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP COleDataSource::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

STDMETHODIMP COleDataSource::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator)
{
    if (enumerator == nullptr)
        return E_INVALIDARG;
    *enumerator = nullptr;
    // SetData is not supported, so there are no formats to list for the other direction.
    if (direction != DATADIR_GET)
        return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    for (const CachedFormat& entry : m_cache)
        formats.push_back(entry.format);
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), enumerator);
}

STDMETHODIMP COleDataSource::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    // Escape is tested first, so it cancels even when the buttons have been released by the same
    // call.
    if (escapePressed)
        return DRAGDROP_S_CANCEL;
    // The drop waits until both left and right are up: with MK_RBUTTON still set the drag goes on.
    if ((keyState & (MK_LBUTTON | MK_RBUTTON)) == 0)
        return DRAGDROP_S_DROP;
    return S_OK;
}

STDMETHODIMP COleDataSource::GiveFeedback(DWORD)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}
