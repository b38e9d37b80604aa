#include "CListView.h"

IMPLEMENT_DYNCREATE(CListView, CView)

BEGIN_MESSAGE_MAP(CListView, CView)
    ON_WM_CREATE()
    ON_WM_NCDESTROY()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CListView::~CListView()
{
    m_listCtrl.m_hWnd = nullptr; // the window is the view's
}

BOOL CListView::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.lpszClass = WC_LISTVIEWA;
    return CView::PreCreateWindow(cs);
}

int CListView::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_listCtrl.m_hWnd = m_hWnd;
    return 0;
}

void CListView::OnNcDestroy()
{
    m_listCtrl.m_hWnd = nullptr;
    CView::OnNcDestroy();
}

void CListView::OnPaint()
{
    Default();
}
