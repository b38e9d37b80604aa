// The format-2.60 script files: format 2.70's, but a load first compiles the stored scripts once, and
// where one of them now uses another number of valid addresses than its file holds (a device changed
// since), writes the code file again from them before reading it into the caller's list.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser260
{
LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1061
} // namespace ser260
