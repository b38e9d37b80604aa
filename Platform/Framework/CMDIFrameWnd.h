// The main frame of a multiple-document interface: it makes the system's MDI client window
// ("MDICLIENT") as its pane and leaves unhandled messages to DefFrameProc. Children are
// CMDIChildWnd frames inside the client; the MDI system keys (Ctrl+F4, Ctrl+F6) work through
// TranslateMDISysAccel. The client gets no window menu to list the children in.
#pragma once
#include "CFrameWnd.h"

class CMDIChildWnd;

class FRAMEWORK_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    // construction
    CMDIFrameWnd() = default;

    // attributes
    // The active child frame; *pbMaximized tells whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    CFrameWnd* GetActiveFrame() override; // the active child, else this frame

    // operations
    void MDIActivate(CWnd* pWndActivate);

    // overridables
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND m_hWndMDIClient = nullptr;

protected:
    BOOL OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext) override;
};
