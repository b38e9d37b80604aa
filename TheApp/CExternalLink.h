// The hub's end of the link with the two outside programs: the external tag editor (SLOT_TAG_EDITOR)
// and the launching program (SLOT_LAUNCHER). Their window messages carry no data; the parameters
// travel in the parameter files beside them (ParameterFile). Also the hub's tag-file services.
//
// The hub owns one as its member and, once its window exists (CHubWnd::Initialize), calls
// Attach(its window handle, the HubHost of the application). CHubWnd::OnWndMsg offers every message
// to HandleMessage first; on TRUE the message is answered with *result and goes no further.
#pragma once
#include <windows.h>

#include "CString.h"

class HubHost;

class CExternalLink
{
public:
    // Construction. The destructor tells a tag editor this link started to close.
    CExternalLink();
    ~CExternalLink();
    CExternalLink(const CExternalLink&) = delete;
    CExternalLink& operator=(const CExternalLink&) = delete;
    void Attach(HWND hubWindow, HubHost* host);

    // Operations
    // TRUE when the message is one of the link's; its answer is then in *result.
    BOOL HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

private:
    HWND m_hubWindow = nullptr;
    HubHost* m_host = nullptr;
};
