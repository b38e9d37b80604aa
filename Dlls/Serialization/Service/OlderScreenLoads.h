// The screen loads (1026 and its quiet form) of an older format's serializer. An older screen names its
// parts' device addresses itself, and the conversion's screen step reads it with no scope of its own:
// the device manager registers an address it does not hold yet only inside scope 1 (reading), 2 or 4.
// So a load holds scope 1 exactly once: a library screen's bracket is that scope, and any other
// screen's load holds it around the reading.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace OlderScreenLoads
{
LRESULT LoadScreen(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);      // 1026
LRESULT LoadScreenQuiet(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // the quiet load
} // namespace OlderScreenLoads
