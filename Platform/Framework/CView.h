// A child window of a frame that shows one document. Its frame creates it from a
// CCreateContext (the context's view class, the pane id, the frame's client area), and it joins
// the context's document on WM_CREATE. Painting goes to OnDraw between BeginPaint and EndPaint.
// A view deletes itself once its window is gone, leaving its document.
#pragma once
#include "CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class COleDataObject;
class CPrintInfo;

// The id of a frame's main pane: its view, or an MDI frame's client window.
#define AFX_IDW_PANE_FIRST 0xE900

// The platform's print commands, which a view that prints gives to its print handlers.
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;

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
    // Commands reach the view's own map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // printing (CViewPrinting.cpp): a view prints what it prepares. A run prepares, begins, prints
    // each page with OnPrint on a context scaled so that a view's pixel comes out at its size on the
    // screen, and ends; a preview draws the first page into the preview window instead.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo); // FALSE: the view has nothing to print
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo); // OnDraw
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The printer's context into the run: for a direct run or a preview the printer the application
    // keeps (the system's default until a print setup or print dialog chose one), else the print
    // dialog's choice, which the application then keeps. FALSE when the dialog is cancelled or the
    // printer cannot be opened (a message says so).
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The page of the run drawn on a context: the scale, the printable area, OnPrint.
    void PrintPage(HDC hDC, CPrintInfo& info);
    // The print commands' handlers, for a printing view's message map.
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintDirect();
    afx_msg void OnFilePrintPreview();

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
    void RunPrint(BOOL bDirect);

    CDocument* m_pDocument = nullptr; // set and cleared by the document's Add/RemoveView
    BOOL m_bCreating = FALSE;
};
