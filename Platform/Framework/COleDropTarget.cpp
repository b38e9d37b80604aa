/*
 * Receives OLE drags for one registered window and forwards them to its view. The COM methods keep
 * the dragged object in m_dataObject from DragEnter to DragLeave or Drop, turn the screen point
 * into client coordinates and call the matching virtual handler. The default handlers pass the
 * call to the window if it is a CView and otherwise refuse it. Register must succeed before drags
 * arrive, and Revoke ends the registration.
 */
#include "COleDropTarget.h"

#include "CView.h"
#include "OleInit.h"

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* wnd)
{
    // One target serves one window at a time; Revoke must come before another Register.
    if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr || m_hWnd != nullptr)
        return FALSE;
    if (!AfxOleInit() || FAILED(RegisterDragDrop(wnd->GetSafeHwnd(), this)))
        return FALSE;
    // Set only after success, because a non-null handle is what tells Revoke that there is a
    // registration to undo.
    m_hWnd = wnd->GetSafeHwnd();
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd == nullptr)
        return;
    RevokeDragDrop(m_hWnd);
    m_hWnd = nullptr;
    // Lets go of an object still held if the registration ends in the middle of a drag.
    m_dataObject.Release();
}

CWnd* COleDropTarget::Window() const
{
    return CWnd::FromHandle(m_hWnd);
}

CPoint COleDropTarget::ClientPoint(POINTL point) const
{
    POINT client = {point.x, point.y};
    ScreenToClient(m_hWnd, &client);
    return CPoint(client.x, client.y);
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point)
{
    // The cast gives null for a null window as well as for one that is not a view, so both answer
    // with no effect.
    auto* view = dynamic_cast<CView*>(wnd);
    return view != nullptr ? view->OnDragEnter(dataObject, keyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point)
{
    auto* view = dynamic_cast<CView*>(wnd);
    return view != nullptr ? view->OnDragOver(dataObject, keyState, point) : DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd* wnd)
{
    if (auto* view = dynamic_cast<CView*>(wnd))
        view->OnDragLeave();
}

BOOL COleDropTarget::OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point)
{
    auto* view = dynamic_cast<CView*>(wnd);
    return view != nullptr && view->OnDrop(dataObject, dropEffect, point);
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropDefault,
                                    DROPEFFECT dropList, CPoint point)
{
    auto* view = dynamic_cast<CView*>(wnd);
    // -1 means "not handled" and sends Drop on to OnDrop; DROPEFFECT_NONE would instead be taken
    // as a final answer.
    return view != nullptr ? view->OnDropEx(dataObject, dropDefault, dropList, point)
                           : static_cast<DROPEFFECT>(-1);
}

STDMETHODIMP COleDropTarget::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDropTarget))
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) COleDropTarget::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

STDMETHODIMP_(ULONG) COleDropTarget::Release()
{
    // Reaching zero deletes nothing: the target lives as long as its owner keeps it, whatever
    // references OLE holds.
    return static_cast<ULONG>(InterlockedDecrement(&m_references));
}

STDMETHODIMP COleDropTarget::DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect)
{
    if (effect == nullptr)
        return E_INVALIDARG;
    // The caller lends its pointer, while the wrapper is attached with autoRelease; this extra
    // reference is the one it later releases.
    if (dataObject != nullptr)
        dataObject->AddRef();
    m_dataObject.Attach(dataObject, TRUE);
    *effect = OnDragEnter(Window(), &m_dataObject, keyState, ClientPoint(point));
    return S_OK;
}

STDMETHODIMP COleDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    if (effect == nullptr)
        return E_INVALIDARG;
    *effect = OnDragOver(Window(), &m_dataObject, keyState, ClientPoint(point));
    return S_OK;
}

STDMETHODIMP COleDropTarget::DragLeave()
{
    OnDragLeave(Window());
    m_dataObject.Release();
    return S_OK;
}

STDMETHODIMP COleDropTarget::Drop(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect)
{
    if (effect == nullptr)
        return E_INVALIDARG;
    if (dataObject != nullptr)
        dataObject->AddRef();
    // Replaces the object kept since DragEnter, whose reference Attach releases.
    m_dataObject.Attach(dataObject, TRUE);
    CWnd* wnd = Window();
    CPoint client = ClientPoint(point);
    // The effect the target would show at the drop point is the drop's default.
    DROPEFFECT dropDefault = OnDragOver(wnd, &m_dataObject, keyState, client);
    // On entry *effect holds the effects the source allows, passed here as the drop list. If the
    // default is DROPEFFECT_COPY and OnDropEx answers -1, OnDrop decides between DROPEFFECT_COPY
    // and DROPEFFECT_NONE; any other answer goes back to the source as it is.
    DROPEFFECT answer = OnDropEx(wnd, &m_dataObject, dropDefault, *effect, client);
    if (answer == static_cast<DROPEFFECT>(-1))
        answer = OnDrop(wnd, &m_dataObject, dropDefault, client) ? dropDefault : DROPEFFECT_NONE;
    *effect = answer;
    // The handlers have finished with the data by now; a handler that needs it longer must take
    // its own copy or reference.
    m_dataObject.Release();
    return S_OK;
}
