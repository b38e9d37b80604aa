#include "TestWindowClass.h"

const char* RegisterTestWindowClass(const char* name, WNDPROC procedure)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
    return name;
}

HWND CreateTestWindow(const char* name, WNDPROC procedure, HWND parent, DWORD style)
{
    RegisterTestWindowClass(name, procedure);
    // A message-only window has no size; a top-level one gets a small one, as a real window has.
    int size = parent == HWND_MESSAGE ? 0 : 10;
    return CreateWindowA(name, "", style, 0, 0, size, size, parent, nullptr, GetModuleHandleA(nullptr),
                         nullptr);
}
