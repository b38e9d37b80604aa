#include "CControlBar.h"

#include "CDockBar.h"
#include "CDockContext.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar()
{
    if (m_pDockBar != nullptr)
        m_pDockBar->RemoveControlBar(this);
    delete m_pDockContext;
}

BOOL CControlBar::IsFloating() const
{
    return m_pDockBar != nullptr && m_pDockBar->IsFloatingDockBar();
}

void CControlBar::EnableDocking(DWORD dockStyle)
{
    m_dwDockStyle = dockStyle;
    if (m_pDockContext == nullptr)
        m_pDockContext = new CDockContext(this);
}

void CControlBar::SetDockContext(CDockContext* context)
{
    if (context == m_pDockContext)
        return;
    delete m_pDockContext;
    m_pDockContext = context;
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    CRect window;
    if (m_hWnd != nullptr)
        GetWindowRect(&window);
    CSize size(window.Width(), window.Height());
    if (stretch && horz)
        size.cx = 32767;
    else if (stretch)
        size.cy = 32767;
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD mode)
{
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

CSize CControlBar::GetPlacementSize()
{
    return CalcFixedLayout(FALSE, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
}

void CControlBar::SetPlacementSize(CSize size)
{
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}
