#include "ChildWindowPlacement.h"

bool PlaceChildWindow(HWND window, const RECT& place)
{
    RECT current = {};
    ::GetWindowRect(window, &current);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&current), 2);
    if (::EqualRect(&current, &place))
        return false;
    ::SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}
