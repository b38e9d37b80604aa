#include "WindowText.h"

#include <string>

void AfxSetWindowText(HWND hWnd, LPCSTR text)
{
    const char* wanted = text != nullptr ? text : "";
    const int length = lstrlenA(wanted);
    if (::GetWindowTextLengthA(hWnd) == length)
    {
        std::string current(static_cast<size_t>(length) + 1, '\0');
        if (::GetWindowTextA(hWnd, &current[0], length + 1) == length && lstrcmpA(current.c_str(), wanted) == 0)
            return;
    }
    ::SetWindowTextA(hWnd, wanted);
}
