// The format-2.70 communication settings requests: the file is read (1077) and written (1078) in the
// 2.70 layout of the profile; the write answers 1 also when the file could not be written, after the
// worker has shown its message and kept the old file, as the project manager of this format expects.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser270
{
LRESULT WriteCommSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1078
} // namespace ser270
