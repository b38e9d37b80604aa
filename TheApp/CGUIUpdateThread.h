// The worker thread that drives the editor's periodic refresh: once a cycle it sends the update
// tick to the online window and to the core, sleeps a second and posts itself the next cycle.
// Started by run-time class at the lowest priority; it deletes itself when its thread ends.
#pragma once
#include "CWinThread.h"

// Posted by the thread to its own queue; wParam and lParam 0.
constexpr UINT WM_GUI_UPDATE_TICK = 2024;

class CGUIUpdateThread : public CWinThread
{
    DECLARE_DYNCREATE(CGUIUpdateThread)
public:
    // construction
    CGUIUpdateThread();

    // The pause after the two sends of a cycle.
    static constexpr DWORD kPeriodMs = 1000;

    // overridables
    BOOL InitInstance() override; // posts the first tick

protected:
    afx_msg void OnGuiUpdateTick(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
