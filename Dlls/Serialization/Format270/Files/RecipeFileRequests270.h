// The format-2.70 recipe file (1054, 1055): the 4.10 file in the profile's recipe layout; a request
// without its recipe record answers 0.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser270
{
LRESULT SaveRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1054
LRESULT LoadRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1055
} // namespace ser270
