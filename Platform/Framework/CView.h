// A child window of a frame that shows one document. Its frame creates it from a
// CCreateContext (the context's view class, the pane id, the frame's client area), and it joins
// the context's document on WM_CREATE. Painting goes to OnDraw between BeginPaint and EndPaint.
// A view deletes itself once its window is gone, leaving its document.
#pragma once
#include "CWnd.h"

class CDocument;
class CFrameWnd;
class COleDataObject;

// The id of a frame's main pane: its view, or an MDI frame's client window.
#define AFX_IDW_PANE_FIRST 0xE900

class FRAMEWORK_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
    friend class CDocument;

public:
    // construction
    ~CView() override; // leaves its document
    // pContext (a CCreateContext) names the document to join. A failed creation leaves the
    // object to its creator to delete.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

    // attributes
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const; // the nearest frame window among its parents

    // overridables
    virtual void OnInitialUpdate(); // OnUpdate(nullptr, 0, nullptr)
    virtual void OnDraw(HDC hDC);   // draws nothing
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Drags over the view, from its drop target (points in client coordinates): by default the
    // view takes no drop (DROPEFFECT_NONE, FALSE), and OnDropEx answers (DWORD)-1 to leave the
    // drop to OnDrop.
    virtual DWORD OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DWORD dropEffect, CPoint point);
    virtual DWORD OnDropEx(COleDataObject* pDataObject, DWORD dropDefault, DWORD dropList, CPoint point);

protected:
    CView() = default;

    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint); // invalidates
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    // A press in the view makes it its frame's active view and gives it the keyboard focus, whatever
    // the press goes on to do (a tool's press starts no drag that would bring the focus along).
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CDocument* m_pDocument = nullptr; // set and cleared by the document's Add/RemoveView
    BOOL m_bCreating = FALSE;
};
