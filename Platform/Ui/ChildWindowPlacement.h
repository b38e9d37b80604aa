// Moves a child window to a rectangle of its parent's client area unless it lies there already: a
// window set where it is still costs the display server a round of position messages, and a layout
// that runs on every document window opened would repaint every pane for nothing.
#pragma once

#include <windows.h>

// True when the window had to move or change its size.
bool PlaceChildWindow(HWND window, const RECT& place);
