#include "CBCGPDockManager.h"

#include "CBCGPMDIFrameWnd.h"

DWORD CBCGPDockManager::s_dockMode = 0;

void CBCGPDockManager::SetDockMode(DWORD mode, int)
{
    s_dockMode = mode;
}

void CBCGPDockManager::RecalcLayout(BOOL notify)
{
    m_frame.RecalcLayout(notify);
}
