#include "Frame/CViewPaneBar.h"

#include "CRuntimeClass.h"
#include "CView.h"

namespace
{
// The view object of a dynamically creatable window class of that name; null when there is none.
CWnd* NewViewOfClass(const char* viewClassName)
{
    CRuntimeClass* viewClass = CRuntimeClass::FromName(viewClassName);
    if (viewClass == nullptr || !viewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        return nullptr;
    return static_cast<CWnd*>(viewClass->CreateObject());
}
} // namespace

BEGIN_MESSAGE_MAP(CViewPaneBar, CBCGPDockingControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CViewPaneBar::CViewPaneBar(const char* viewClassName) : m_pView(NewViewOfClass(viewClassName)) {}

CViewPaneBar::~CViewPaneBar()
{
    if (!m_bViewWindowMade)
        delete m_pView;
}

int CViewPaneBar::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CBCGPDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The pane is made whatever becomes of its view.
    if (m_pView != nullptr)
        m_bViewWindowMade = m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                            CRect(0, 0, 300, 300), this, AFX_IDW_PANE_FIRST, m_pContext);
    return 0;
}

void CViewPaneBar::OnSize(UINT nType, int cx, int cy)
{
    CBCGPDockingControlBar::OnSize(nType, cx, cy);
    if (m_bViewWindowMade && m_pView->GetSafeHwnd() != nullptr)
        m_pView->SetWindowPos(nullptr, kViewInset, kViewInset, cx - 2 * kViewInset, cy - 2 * kViewInset,
                              SWP_NOACTIVATE | SWP_NOZORDER);
}

void CViewPaneBar::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hDC = ::BeginPaint(m_hWnd, &paint);
    if (m_bViewWindowMade && m_pView->GetSafeHwnd() != nullptr)
    {
        CRect frame;
        m_pView->GetWindowRect(&frame);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&frame), 2);
        frame.InflateRect(kViewInset, kViewInset);
        ::FrameRect(hDC, &frame, ::GetSysColorBrush(COLOR_BTNSHADOW));
    }
    ::EndPaint(m_hWnd, &paint);
}
