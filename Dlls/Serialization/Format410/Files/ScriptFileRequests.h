// The format-4.10 script files: the binary code file of the later format, byte for byte, but for a
// script's text, stored as written without the current names of renamed tags, and its used addresses,
// stored as the device manager gives them; and "Script.dat" with its count under "SC", each section
// finding its script by the stored number.
#pragma once
#include <windows.h>

class CSerializerWnd;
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
} // namespace ser410
