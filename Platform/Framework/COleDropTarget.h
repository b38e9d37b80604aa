// A window's part in OLE drag and drop: registered for a window, it hands every drag over that
// window to its own overridables, which by default pass it to the window when it is a view
// (CView::OnDragEnter ... OnDropEx). Points arrive in the window's client coordinates. Its owner
// keeps it (usually as a member); it revokes itself when it goes.
#pragma once
#include "COleDataObject.h"
#include "COleDataSource.h"
#include "CPoint.h"

class CWnd;

class FRAMEWORK_API COleDropTarget : public IDropTarget
{
public:
    // construction
    COleDropTarget() = default;
    virtual ~COleDropTarget(); // revokes a registration
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // operations
    // FALSE for no window, a second registration, or when the platform refuses (OLE not
    // initialised on the thread).
    BOOL Register(CWnd* wnd);
    void Revoke();
    HWND GetRegisteredWindow() const { return m_hWnd; }

    // overridables
    virtual DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual void OnDragLeave(CWnd* wnd);
    virtual BOOL OnDrop(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropEffect, CPoint point);
    // (DROPEFFECT)-1 when the window leaves the drop to OnDrop.
    virtual DROPEFFECT OnDropEx(CWnd* wnd, COleDataObject* dataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);

    // IUnknown: the owner keeps the object; references only count.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDropTarget
    STDMETHODIMP DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) override;
    STDMETHODIMP DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    STDMETHODIMP DragLeave() override;
    STDMETHODIMP Drop(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    CWnd* Window() const;
    CPoint ClientPoint(POINTL point) const;

    HWND m_hWnd = nullptr;
    COleDataObject m_dataObject; // the data of the drag in progress
    LONG m_references = 0;
};
