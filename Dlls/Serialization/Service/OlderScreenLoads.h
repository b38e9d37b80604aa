// The screen loads (1026 and its quiet form) of an older format's serializer. An older screen names its
// parts' device addresses itself, which the device manager does not hold before the screen is read
// during a conversion: the load runs inside the device manager's reading scope, so that the addresses
// are registered, not refused.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace OlderScreenLoads
{
LRESULT LoadScreen(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);      // 1026
LRESULT LoadScreenQuiet(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // the quiet load
} // namespace OlderScreenLoads
