// A top-level frame window loaded from a resource id: its title from the string of that id, its
// menu, icon and accelerators from the resources of that id where they exist. Commands the frame's
// own map leaves go to the application object. A frame deletes itself after its window is gone; the
// application's main frame ends the message loop when it goes.
#pragma once

#include "CWnd.h"

// Frame style bit: the title names the open document (stripped before the window is created).
#define FWS_ADDTOTITLE 0x00008000L

class FRAMEWORK_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    // construction
    CFrameWnd() = default;
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, void* pContext = nullptr);

    // attributes
    UINT GetResourceId() const { return m_nIDResource; }

    // operations
    void SetIcon(HICON hIcon, BOOL bBigIcon);
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    void DragAcceptFiles(BOOL bAccept = TRUE);

    // overridables
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

protected:
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDResource = 0;
    HACCEL m_hAccelTable = nullptr;
};
