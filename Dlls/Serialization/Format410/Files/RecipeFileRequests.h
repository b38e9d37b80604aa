// The format-4.10 recipe requests: the later format's recipe file with the 4.10 channel layout (the
// hexadecimal switch and the channel's name), and its recipe data files, always numbered. The value
// lists of 1052 and 1053 are the later format's as they stand.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT SaveRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1054
LRESULT LoadRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);  // 1055
LRESULT SaveRecipeBlock(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1056
LRESULT LoadRecipeBlock(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1057
} // namespace ser410
