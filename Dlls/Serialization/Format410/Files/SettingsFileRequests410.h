// The format-4.10 side-file requests of this format's own layouts: the font download image with its
// fifteen slots (1029).
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT WriteFontDownloadFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1029
} // namespace ser410
