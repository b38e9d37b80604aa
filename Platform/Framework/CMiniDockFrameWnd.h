// The small frame a floating control bar sits in: a captioned tool window owned by the docking frame,
// holding one floating dock bar (AFX_IDW_DOCKBAR_FLOAT) that fills it and holds the bar.
#pragma once
#include "CDockBar.h"

class CFrameWnd;

class FRAMEWORK_API CMiniDockFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();

    // A hidden frame owned by the docking frame; its dock bar takes the bar style's orientation.
    virtual BOOL Create(CFrameWnd* dockSite, DWORD barStyle);
    CDockBar& GetDockBar() { return m_wndDockBar; }
    CFrameWnd* GetDockSite() const { return m_pDockSite; }
    // Sizes the frame around the bar and puts the dock bar and the bar in its client area.
    void RecalcLayout();

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClose();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    CDockBar m_wndDockBar;
    CFrameWnd* m_pDockSite = nullptr;
};
