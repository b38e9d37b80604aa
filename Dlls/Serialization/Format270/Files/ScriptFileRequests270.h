// The format-2.70 script files: the binary code file of format 4.10 and "Script.dat" in the later
// formats' keys (the count "SC" in section "SSG"), each section the script of its place in the list.
// A loaded text takes the later formats' names: every "TN" becomes "TC", or, in a text without one,
// every "CN" becomes "CC". Formats 2.60 and 3.10 read their scripts with the same worker.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser270
{
LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1061
LRESULT SaveScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1062
} // namespace ser270
