// The format-4.10 script files: the binary code file of the later format, byte for byte, but for a
// script's text, stored as written without the current names of renamed tags, and its used addresses,
// stored as the device manager gives them; and "Script.dat" with its count under "SC", the n-th section
// the n-th script's.
#pragma once
#include <windows.h>

#include "CString.h"

class CSerializerWnd;
class ScriptItemList;
struct ScriptDataLayout;
struct StoredScriptRules;

namespace ser410
{
LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1061
LRESULT SaveScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1062
// The same code file with "Script.dat" in another format's keys.
LRESULT LoadScriptFileIn(const ScriptDataLayout& layout, CSerializerWnd& window, WPARAM wParam,
                         LPARAM lParam);
LRESULT SaveScriptFileIn(const ScriptDataLayout& layout, WPARAM wParam, LPARAM lParam);
// The code file read by another format's rules.
LRESULT LoadScriptFileBy(const StoredScriptRules& rules, const ScriptDataLayout& layout, CSerializerWnd& window,
                         WPARAM wParam, LPARAM lParam);
// The code file a load reads: the request's folder (the open project's without one), or the open
// library's while a library screen is open.
CString ScriptCodePathToLoad(CSerializerWnd& window, WPARAM wParam);
// Writes the list into the code file as a save does, sorting it by number (1 for no list); 0 when it
// could not be written.
LRESULT SaveScriptCode(const CString& path, ScriptItemList* scripts);
} // namespace ser410
