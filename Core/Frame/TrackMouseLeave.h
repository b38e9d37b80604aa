// Mouse-leave tracking driven by a timer: the window hears WM_MOUSELEAVE once the cursor is no longer
// over its client area, or over a window that lies above it. Only leave tracking is offered; a window
// that wants the next notification asks again.
#pragma once
#include <windows.h>

// Starts a 100 ms timer on the request's window, with the request's flags as its id, and answers that
// id; 0 (nothing started) unless the request's size is at least 16, its window exists and its flags
// hold TME_LEAVE.
UINT_PTR TrackMouseLeave(TRACKMOUSEEVENT* request);
