// The symbol editor's entry: its main window of the class the picture browser closes, the symbol
// written where the picture manager picks it up, the copy announced to every top-level window with the
// registered message, and the window's end on WM_CLOSE as the program's end.
#include <windows.h>

#include "SymbolHandOver.h"

namespace
{
const char kZozeverWindowClass[] = "VorezuZozeverMainDlgClass";
const char kZozeverCopyMessage[] = "VorezuZozeverMsg_Copy";

LRESULT CALLBACK ZozeverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ZozeverWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kZozeverWindowClass;
    if (::RegisterClassA(&windowClass) == 0)
        return 1;
    HWND window = ::CreateWindowA(kZozeverWindowClass, "Symbol Editor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 320, 240, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    ::ShowWindow(window, show);
    if (SymbolHandOver::WriteSymbol(SymbolHandOver::PicturePath()))
        ::PostMessageA(HWND_BROADCAST, ::RegisterWindowMessageA(kZozeverCopyMessage), 0, 0);
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return 0;
}
