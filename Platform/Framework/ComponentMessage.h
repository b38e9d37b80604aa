// How the libraries send each other their messages.
#pragma once

#include "FrameworkApi.h"
#include <windows.h>

// SendMessageA for the messages the libraries send each other (WM_USER up to the registered range): a
// window of the framework on the calling thread has its procedure called as the system would call it,
// without the system's message call around it; any other window, and any other message, goes through
// the system.
FRAMEWORK_API LRESULT SendComponentMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
