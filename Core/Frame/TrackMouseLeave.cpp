#include "Frame/TrackMouseLeave.h"

namespace
{
constexpr UINT kSmallestRequest = 16;
constexpr UINT kPeriod = 100;

// Leaving is the cursor outside the client area, or over another window covering it.
void CALLBACK MouseLeaveTimer(HWND window, UINT, UINT_PTR timerId, DWORD)
{
    RECT client = {0, 0, 0, 0};
    ::GetClientRect(window, &client);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    if (::PtInRect(&client, cursor) && ::WindowFromPoint(cursor) == window)
        return;
    ::KillTimer(window, timerId);
    ::PostMessageA(window, WM_MOUSELEAVE, 0, 0);
}
} // namespace

UINT_PTR TrackMouseLeave(TRACKMOUSEEVENT* request)
{
    if (request == nullptr || request->cbSize < kSmallestRequest || !::IsWindow(request->hwndTrack) ||
        (request->dwFlags & TME_LEAVE) == 0)
        return 0;
    return ::SetTimer(request->hwndTrack, request->dwFlags, kPeriod, &MouseLeaveTimer);
}
