// What the dispatcher needs of the device browser (codes 53 and 115): a modeless dialog on template
// 149 that takes the active window and the address-browse request, and runs a modal loop of its own
// when the caller waits for a picked address. The browser itself derives from it.
#pragma once
#include <windows.h>

#include "Frame/CBaseDlg.h"

// The framework's idle message of a modal loop: the window updates its controls' states.
constexpr UINT WM_KICKIDLE = 0x036A;

class CDeviceBrowserBase : public CBaseDlg
{
public:
    static constexpr UINT IDD = 149;

    CDeviceBrowserBase() : CBaseDlg(IDD, nullptr) {}

    // The window that was active when the browser was asked for, and the request (DeviceBrowserRequest).
    virtual void SetRequest(HWND activeWindow, void* request) = 0;
    // Pumps the thread's messages until EndModalLoop; answers the value it ended with, -1 when the
    // thread is told to quit (the quit message is posted again for the outer loop). While the queue is
    // empty the window gets WM_KICKIDLE and its parent WM_ENTERIDLE. A loop that runs already answers -1.
    virtual int RunModalLoop();
    virtual BOOL ContinueModal() { return m_modalRunning; }
    // Keeps the result and wakes the loop; nothing happens while no loop runs.
    virtual void EndModalLoop(int result);
    bool ModalLoopRuns() const { return m_modalRunning != FALSE; }

private:
    BOOL m_modalRunning = FALSE;
    int m_modalResult = -1;
};

// Makes a new browser object without a window; null while this build has no browser.
typedef CDeviceBrowserBase* (*DeviceBrowserFactory)();
