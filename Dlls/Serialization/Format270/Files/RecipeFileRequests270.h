// The format-2.70 recipe file (1054, 1055): the 4.10 file in the profile's recipe layout; a request
// without its recipe record answers 0. The recipe data files of the blocks (1057): the 4.10 files; with
// wParam 43 only the blocks of numbered data files (file mode 1) are read, the others left as they are.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser270
{
LRESULT SaveRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);   // 1054
LRESULT LoadRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);   // 1055
LRESULT LoadRecipeBlocks(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1057

constexpr WPARAM kNumberedBlocksOnly = 43;
} // namespace ser270
