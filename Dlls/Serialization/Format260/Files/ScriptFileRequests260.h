// The format-2.60 script files: format 2.70's code file and "Script.dat" (each section the script of
// its place in the list), a loaded script's text taking the names the later formats give ("TN" as
// "TC", or, without one, "CN" as "CC"). The function catalog is read as in format 2.70.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser260
{
LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1061
} // namespace ser260
