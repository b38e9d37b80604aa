#include "CDockContext.h"

CDockContext::CDockContext(CControlBar* bar)
    : m_pBar(bar), m_pDockSite(bar != nullptr ? bar->GetDockingFrame() : nullptr)
{
}

BOOL CDockContext::StartDrag(CPoint)
{
    return FALSE;
}

BOOL CDockContext::StartResize(int, CPoint)
{
    return FALSE;
}

void CDockContext::ToggleDocking() {}

void CDockContext::InitLoop()
{
    m_dwDockStyle = m_pBar->GetDockStyle();
    m_dwStyle = m_pBar->GetBarStyle();
    m_dwOverDockStyle = 0;
    m_bFlip = FALSE;
    m_bForceFrame = FALSE;
    if (m_pDockSite == nullptr)
        m_pDockSite = m_pBar->GetDockingFrame();
}

void CDockContext::CancelLoop()
{
    if (::GetCapture() == m_pBar->GetSafeHwnd())
        ::ReleaseCapture();
    m_bDragging = FALSE;
}

void CDockContext::OnKey(int key, BOOL down)
{
    if (key == VK_CONTROL)
        m_bForceFrame = down;
    else if (key == VK_SHIFT)
        m_bFlip = down;
}
