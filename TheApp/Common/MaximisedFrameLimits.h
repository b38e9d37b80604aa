// Where a main frame goes when it is maximised: its monitor's work area, borders included. The system
// would push the borders past the screen's edges, and where they are not cut off there (the frame is
// placed inside the screen) its caption buttons end up off the screen.
#pragma once
#include <windows.h>

inline void FitMaximisedToWorkArea(HWND frame, MINMAXINFO* limits)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (limits == nullptr || !::GetMonitorInfoA(::MonitorFromWindow(frame, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    limits->ptMaxPosition = {monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top};
    limits->ptMaxSize = {monitor.rcWork.right - monitor.rcWork.left, monitor.rcWork.bottom - monitor.rcWork.top};
}
