// Help for a dialog or a sheet's page: the hub shows the help of the window's context id.
#pragma once
#include <windows.h>

// Sends WM_HUB_SHOW_HELP (wParam 1) with a HELPINFO of the window: its control id, its handle, its
// help context id and the position (0, 0).
void ShowHelpForWindow(HWND window);
// The same with the given help context id in place of the window's own (a button names its dialog's).
void ShowHelpForWindow(HWND window, DWORD contextId);
