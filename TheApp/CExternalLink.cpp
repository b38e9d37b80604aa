#include "CExternalLink.h"

CExternalLink::CExternalLink() {}

CExternalLink::~CExternalLink() {}

void CExternalLink::Attach(HWND hubWindow, HubHost* host)
{
    m_hubWindow = hubWindow;
    m_host = host;
}

BOOL CExternalLink::HandleMessage(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}
