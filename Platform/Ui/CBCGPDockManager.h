// The docking mode of the process's frames (smart docking and its theme are kept; panes dock where
// the frame lays them out) and the layout refresh a frame asks of its dock manager.
#pragma once
#include <windows.h>

class CBCGPMDIFrameWnd;

class CBCGPDockManager
{
public:
    explicit CBCGPDockManager(CBCGPMDIFrameWnd& frame) : m_frame(frame) {}

    static void SetDockMode(DWORD mode, int theme = 0);
    static DWORD GetDockMode() { return s_dockMode; }
    // The frame's docking layout is laid out again.
    void RecalcLayout(BOOL notify = TRUE);

private:
    CBCGPMDIFrameWnd& m_frame;
    static DWORD s_dockMode;
};
