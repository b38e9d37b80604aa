// The format-4.10 screen list requests: "Screens.dat" as the later format keeps it, without the video
// count of a screen and without a stored index for the part types the format does not have.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT SaveScreensFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1040
LRESULT LoadScreensFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1041
} // namespace ser410
