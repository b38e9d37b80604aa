// The window classes of the test programs' own stand-in windows: registered once per process under
// the test's name, so that every test (and every instance of a stand-in) can ask again.
#pragma once
#include <windows.h>

// Registers the class (a second call with the same name keeps the first) and answers its name.
const char* RegisterTestWindowClass(const char* name, WNDPROC procedure);
// A hidden window of the class: top level by default, message-only with HWND_MESSAGE as parent.
HWND CreateTestWindow(const char* name, WNDPROC procedure, HWND parent = nullptr,
                      DWORD style = WS_OVERLAPPED);
