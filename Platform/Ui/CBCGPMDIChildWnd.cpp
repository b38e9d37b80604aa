#include "CBCGPMDIChildWnd.h"

#include "CBCGPMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CBCGPMDIChildWnd, CMDIChildWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPMDIChildWnd, CMDIChildWnd)
    ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivateNotice)
    ON_MESSAGE(WM_SETTEXT, OnSetTextNotice)
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

void CBCGPMDIChildWnd::TellFrame()
{
    HWND client = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    auto* frame = client != nullptr ? dynamic_cast<CBCGPMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(client)))
                                    : nullptr;
    if (frame != nullptr)
        frame->OnMDIChildrenChanged();
}

LRESULT CBCGPMDIChildWnd::OnMDIActivateNotice(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CMDIChildWnd::OnMDIActivate(wParam, lParam);
    TellFrame();
    return result;
}

LRESULT CBCGPMDIChildWnd::OnSetTextNotice(WPARAM, LPARAM)
{
    LRESULT result = Default();
    TellFrame();
    return result;
}

void CBCGPMDIChildWnd::OnDestroy()
{
    CMDIChildWnd::OnDestroy();
    TellFrame();
}
