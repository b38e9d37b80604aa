// The format-4.10 font-bitmap request: the later formats' renderer, with no empty line drawn after a
// closing line break.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT BuildFontBitmaps(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1096
} // namespace ser410
