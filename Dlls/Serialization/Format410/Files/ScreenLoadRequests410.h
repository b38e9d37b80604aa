// The format-4.10 screen loads (1026 and its quiet form). A 4.10 screen names its parts' device
// addresses itself, which the device manager does not hold before the screen is read: the load runs
// inside the device manager's reading scope, so that the addresses are registered, not refused.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT LoadScreen(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);      // 1026
LRESULT LoadScreenQuiet(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // the quiet load
} // namespace ser410
