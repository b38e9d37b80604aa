// The format-2.70 script files: the binary code file of format 4.10 and "Script.dat" in the later
// formats' keys (the count "SC" in section "SSG"), each section the script of its place in the list.
// A loaded text takes the later formats' names: every "TN" becomes "TC", or, in a text without one,
// every "CN" becomes "CC". Format 3.10 reads its scripts with the same worker, and 2.60 after its check
// of the stored addresses.
#pragma once
#include <windows.h>

#include "Records/SideFileRecords/CStoredScript.h"

class CSerializerWnd;

namespace ser270
{
// A loaded text takes the later formats' names of the timers or, without one, of the counters.
StoredScriptRules ScriptLoadRules();
LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1061
LRESULT SaveScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1062
} // namespace ser270
