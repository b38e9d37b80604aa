/*
 * Turns a view into a tree-view control by replacing the window class before creation and handing
 * painting back to the control.
 */
#include "CTreeView.h"

IMPLEMENT_DYNCREATE(CTreeView, CView)

BEGIN_MESSAGE_MAP(CTreeView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CTreeView::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.lpszClass = WC_TREEVIEWA;
    return CView::PreCreateWindow(cs);
}

void CTreeView::OnPaint()
{
    // Without this entry CView::OnPaint would run, validate the window and call an empty OnDraw,
    // leaving the tree blank.
    Default();
}
